#include "Utils/AppLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Platform/Ports/SettingsStore.h"

namespace quorvel {
namespace {

using nlohmann::json;
using Texts = std::vector<std::string>;

TEST(AppLanguageTest, RawValuesAndExactLookUp) {
    const std::vector<std::pair<AppLanguage, std::string>> table{
        {AppLanguage::English, "en"}, {AppLanguage::German, "de"}, {AppLanguage::Dutch, "nl"},
        {AppLanguage::Polish, "pl"},  {AppLanguage::Czech, "cs"},  {AppLanguage::French, "fr"}};
    ASSERT_EQ(allAppLanguages.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(allAppLanguages[i], table[i].first);
        EXPECT_EQ(rawValue(table[i].first), table[i].second);
        EXPECT_EQ(appLanguageFromRawValue(table[i].second), table[i].first);
    }
    for (const char* text : {"EN", "de-DE", "fr ", "", "eng"}) {
        EXPECT_EQ(appLanguageFromRawValue(text), std::nullopt) << text;
    }
    EXPECT_EQ(defaultLanguage(), AppLanguage::English);
    EXPECT_EQ(fallbackLanguages(), std::vector<AppLanguage>{AppLanguage::English});
}

TEST(AppLanguageTest, CurrentLanguageTable) {
    struct Case {
        std::optional<json> stored;
        Texts system;
        AppLanguage expected;
    };
    const std::vector<Case> cases{
        {json::array({"fr"}), {"pl"}, AppLanguage::French},
        {json::array({"fr-FR", "de"}), {"pl"}, AppLanguage::English},
        {json::array(), {"pl"}, AppLanguage::English},
        {json("fr"), {"pl"}, AppLanguage::English},
        {json::array({"fr", 1}), {}, AppLanguage::English},
        {std::nullopt, {"en"}, AppLanguage::English},
        {std::nullopt, {"pl", "en"}, AppLanguage::Polish},
        {std::nullopt, {"pl-PL"}, AppLanguage::English},
        {std::nullopt, {}, AppLanguage::English},
    };
    for (const auto& c : cases) {
        InMemorySettingsStore store;
        if (c.stored) {
            store.setValue("AppleLanguages", *c.stored);
        }
        EXPECT_EQ(currentLanguage(store, c.system), c.expected)
            << (c.stored ? c.stored->dump() : "<none>");
    }
}

TEST(AppLanguageTest, SetLanguageStoresOneCodeAndSynchronizes) {
    InMemorySettingsStore store;
    store.setValue("AppleLanguages", json::array({"de", "en"}));
    setLanguage(store, AppLanguage::Czech);
    EXPECT_EQ(store.value("AppleLanguages"), json::array({"cs"}));
    EXPECT_EQ(store.synchronizeCount(), 1);
    EXPECT_EQ(currentLanguage(store, {"en"}), AppLanguage::Czech);
}

TEST(AppLanguageTest, SystemLanguagesFromTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> environment;
        Texts expected;
    };
    const std::vector<Case> cases{
        {{{"LANGUAGE", "pl:en_GB:C"}, {"LANG", "de_DE.UTF-8"}}, {"pl", "en-GB"}},
        {{{"LANGUAGE", "C"}, {"LANG", "de_DE.UTF-8"}}, {"de-DE"}},
        {{{"LC_ALL", "fr_FR@euro"}, {"LANG", "de_DE"}}, {"fr-FR"}},
        {{{"LC_MESSAGES", "nl"}, {"LANG", "de_DE"}}, {"nl"}},
        {{{"LANG", "POSIX"}}, {}},
        {{{"LANG", "C.UTF-8"}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const auto environment = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(systemPreferredLanguages(environment), c.expected);
    }
}

}  // namespace
}  // namespace quorvel

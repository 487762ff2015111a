/*
 * Checks how the interface language is chosen, from the language codes through the stored setting
 * to the locale variables of the environment. The tables feed fixed variables and a fresh
 * in-memory store to each row, so neither the machine's locale nor an earlier row affects a
 * result. The last test joins the steps: the list made from the environment goes into
 * currentLanguage() together with the stored value.
 */
#include "Utils/AppLanguage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Ports/SettingsStore.h"

namespace quorvel {
namespace {

using nlohmann::json;
using Texts = std::vector<std::string>;
using Environment = std::map<std::string, std::string>;

// getenv over a fixed set of variables.
std::function<const char*(const char*)> environmentOf(const Environment& variables) {
    // Captures the map by reference and returns pointers into its strings, so the map must outlive
    // the function. An unset variable gives null, as getenv does.
    return [&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

TEST(AppLanguageTest, RawValuesAndExactLookUp) {
    const std::vector<std::pair<AppLanguage, std::string>> table{
        {AppLanguage::English, "en"}, {AppLanguage::German, "de"}, {AppLanguage::Dutch, "nl"},
        {AppLanguage::Polish, "pl"},  {AppLanguage::Czech, "cs"},  {AppLanguage::French, "fr"}};
    // Stops the test on a mismatch, since the loop uses the table's index on both lists. A new
    // language needs a row here, in the same order.
    ASSERT_EQ(allAppLanguages.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(allAppLanguages[i], table[i].first);
        EXPECT_EQ(rawValue(table[i].first), table[i].second);
        EXPECT_EQ(appLanguageFromRawValue(table[i].second), table[i].first);
    }
    // Other case, a region, a trailing space, empty text and a longer code are all refused: the
    // match is on the whole text.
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
    // A stored value shuts out the system list even when it is unusable: an empty array beside
    // "pl" gives English. Only the first entry decides, so "fr-FR" before "de" gives English, not
    // German. One entry that is not text spoils the whole array, as in "fr" with 1.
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

// The two stored codes are replaced, not extended, and one synchronize is expected. Reading back
// with "en" as the system language shows that the stored choice wins.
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
        Environment environment;
        Texts expected;
    };
    // A locale with a region gives the bare code first and then the dashed form, without repeats:
    // "de_DE:de:en" becomes de, de-DE, en. Encodings and "@" modifiers are cut off, and C and
    // POSIX give nothing. A LANGUAGE of just "C" falls through to LANG.
    const std::vector<Case> cases{
        {{{"LANGUAGE", "pl:en_GB:C"}, {"LANG", "de_DE.UTF-8"}}, {"pl", "en", "en-GB"}},
        {{{"LANGUAGE", "de_DE:de:en"}}, {"de", "de-DE", "en"}},
        {{{"LANGUAGE", "C"}, {"LANG", "de_DE.UTF-8"}}, {"de", "de-DE"}},
        {{{"LC_ALL", "fr_FR@euro"}, {"LANG", "de_DE"}}, {"fr", "fr-FR"}},
        {{{"LC_MESSAGES", "nl"}, {"LANG", "de_DE"}}, {"nl"}},
        {{{"LANG", "POSIX"}}, {}},
        {{{"LANG", "C.UTF-8"}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const auto environment = environmentOf(c.environment);
        EXPECT_EQ(systemPreferredLanguages(environment), c.expected);
    }
}

// A desktop in one of the six languages gets it without the user choosing it in the settings.
TEST(AppLanguageTest, TheDesktopsLocaleGivesTheInterfaceLanguage) {
    struct Case {
        Environment environment;
        std::optional<json> stored;
        AppLanguage expected;
    };
    // Regions without a translation of their own work through the bare code: "de_AT.UTF-8" is
    // offered as "de" too and gives German. An LC_ALL of "C" hides LANG, so that row ends in
    // English, unlike LANGUAGE set to "C" in the table above. The last row shows a stored "de"
    // beating a French desktop.
    const std::vector<Case> cases{
        {{{"LANG", "pl_PL.UTF-8"}}, std::nullopt, AppLanguage::Polish},
        {{{"LANG", "de_AT.UTF-8"}}, std::nullopt, AppLanguage::German},
        {{{"LANG", "nl_BE.UTF-8@euro"}}, std::nullopt, AppLanguage::Dutch},
        {{{"LANGUAGE", "cs_CZ:en"}, {"LANG", "en_US.UTF-8"}}, std::nullopt, AppLanguage::Czech},
        {{{"LC_MESSAGES", "fr_CA.UTF-8"}, {"LANG", "en_US.UTF-8"}},
         std::nullopt,
         AppLanguage::French},
        {{{"LANGUAGE", "en_GB:fr"}, {"LANG", "fr_FR.UTF-8"}}, std::nullopt, AppLanguage::English},
        {{{"LANG", "es_ES.UTF-8"}}, std::nullopt, AppLanguage::English},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, std::nullopt, AppLanguage::English},
        {{{"LANG", "fr_FR.UTF-8"}}, json::array({"de"}), AppLanguage::German},
    };
    for (const auto& c : cases) {
        const auto environment = environmentOf(c.environment);
        InMemorySettingsStore store;
        if (c.stored) {
            store.setValue("AppleLanguages", *c.stored);
        }
        // The message reads the first variable of the row, so every row must set at least one.
        EXPECT_EQ(currentLanguage(store, systemPreferredLanguages(environment)), c.expected)
            << c.environment.begin()->first << "=" << c.environment.begin()->second;
    }
}

}  // namespace
}  // namespace quorvel

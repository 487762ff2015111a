/*
 * Checks settings kept as JSON values in a store: how a key's text is built from its name, how
 * typed keys fall back to their defaults, and how two bridges keep whole models. Each test that
 * needs a store makes its own in memory, so no value carries over. The tests also use setValue and
 * value directly, going past the typed keys and bridges to plant unreadable values or see what was
 * really stored.
 */
#include "Utils/UserDefaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ports/SettingsStore.h"
#include "Utils/VersionUtils.h"

namespace quorvel {
namespace {

using nlohmann::json;

struct Model {
    std::string name;
    int level = 0;
};

// nlohmann::json finds this pair of functions by argument-dependent lookup, so they must stay in
// the namespace of Model.
void to_json(json& j, const Model& m) {
    j = json{{"name", m.name}, {"level", m.level}};
}
void from_json(const json& j, Model& m) {
    // at() throws for a missing key and get_to() for a wrong type; the bridges are expected to
    // turn both into std::nullopt.
    j.at("name").get_to(m.name);
    j.at("level").get_to(m.level);
}

bool operator==(const Model& a, const Model& b) {
    return a.name == b.name && a.level == b.level;
}

TEST(UserDefaultsTest, KeyNames) {
    EXPECT_EQ(userDefaultsKeyName("app_ui_mode", false), "_app_ui_mode_key");
    EXPECT_EQ(DefaultsKeys::app_auto_update.key(), "_app_auto_update_key");
    // With true the application's version becomes part of the key, so a value saved under one
    // version is not found under another.
    EXPECT_EQ(userDefaultsKeyName("x", true), "_" + VersionUtils::appVersion() + "_x_key");
}

TEST(UserDefaultsTest, FreshStoreReadsTheDefaults) {
    const InMemorySettingsStore store;
    EXPECT_EQ(DefaultsKeys::app_ui_mode.read(store), 1);
    EXPECT_FALSE(DefaultsKeys::app_auto_update.read(store));
    EXPECT_FALSE(DefaultsKeys::app_launch_on_restart.read(store));
}

TEST(UserDefaultsTest, WritesGoUnderTheKeyTextAndWrongTypesReadAsDefaults) {
    InMemorySettingsStore store;
    DefaultsKeys::app_auto_update.write(store, true);
    EXPECT_EQ(store.value("_app_auto_update_key"), json(true));
    EXPECT_EQ(store.value("app_auto_update"), std::nullopt);
    EXPECT_TRUE(DefaultsKeys::app_auto_update.read(store));

    // The library's own get<int>() would turn 2.5 into 2 and true into 1, and 5,000,000,000 does
    // not fit a 32-bit int. Reading the default, 1, for each shows that type and range are checked
    // first.
    const std::vector<json> notAnInt{
        "2", 2.5, true, nullptr, json::array({2}), json(5'000'000'000LL)};
    for (const json& stored : notAnInt) {
        store.setValue("_app_ui_mode_key", stored);
        EXPECT_EQ(DefaultsKeys::app_ui_mode.read(store), 1) << stored.dump();
    }
    store.setValue("_app_ui_mode_key", 2);
    EXPECT_EQ(DefaultsKeys::app_ui_mode.read(store), 2);
    // The number 1 does not pass for true; the key reads as its default.
    store.setValue("_app_launch_on_restart_key", 1);
    EXPECT_FALSE(DefaultsKeys::app_launch_on_restart.read(store));
}

TEST(UserDefaultsTest, ModelBridgeStoresJsonTextAndNeverThrows) {
    InMemorySettingsStore store;
    using Bridge = DefaultsModelBridge<Model>;
    Bridge::save(store, "model", Model{"gaming", 3});
    ASSERT_TRUE(store.value("model").has_value());
    EXPECT_TRUE(store.value("model")->is_string());
    EXPECT_EQ(Bridge::get(store, "model"), (Model{"gaming", 3}));

    // Saving std::nullopt removes the entry instead of storing a null.
    Bridge::save(store, "model", std::nullopt);
    EXPECT_EQ(store.value("model"), std::nullopt);
    EXPECT_EQ(Bridge::get(store, "model"), std::nullopt);

    // Three ways to fail: text that is not JSON, JSON whose name has the wrong type, and a stored
    // value that is not text.
    for (const json& unreadable : {json("{not json"), json(R"({"name": 1})"), json(7)}) {
        store.setValue("model", unreadable);
        EXPECT_EQ(Bridge::get(store, "model"), std::nullopt) << unreadable.dump();
    }
    // deserialize also takes a JSON object as it is, not only text.
    EXPECT_EQ(Bridge::deserialize(json{{"name", "a"}, {"level", 1}}), (Model{"a", 1}));
}

TEST(UserDefaultsTest, ArrayBridgeRejectsTheWholeArrayForOneBadElement) {
    InMemorySettingsStore store;
    using Bridge = DefaultsModelArrayBridge<Model>;
    const std::vector<Model> models{{"a", 1}, {"b", 2}};
    Bridge::save(store, "models", models);
    EXPECT_EQ(Bridge::get(store, "models"), models);
    // An empty array is a value of its own and must not read back as absent.
    Bridge::save(store, "models", std::vector<Model>{});
    EXPECT_EQ(Bridge::get(store, "models"), std::vector<Model>{});

    // The second element lacks its level, so the readable first one is refused with it.
    store.setValue("models", R"([{"name": "a", "level": 1}, {"name": "b"}])");
    EXPECT_EQ(Bridge::get(store, "models"), std::nullopt);
    // A lone object is not taken as an array of one.
    store.setValue("models", R"({"name": "a", "level": 1})");
    EXPECT_EQ(Bridge::get(store, "models"), std::nullopt);
    Bridge::save(store, "models", std::nullopt);
    EXPECT_EQ(store.value("models"), std::nullopt);
}

}  // namespace
}  // namespace quorvel

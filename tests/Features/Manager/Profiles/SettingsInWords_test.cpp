#include "Features/Manager/Profiles/SettingsInWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

// The log line of a quit that cannot store everything names what is lost as the user knows it,
// each group once, however many keys it holds.
TEST(SettingsInWordsTest, KeysAreNamedByWhatTheUserKnowsThemAs) {
    struct Case {
        std::vector<std::string> keys;
        std::string words;
    };
    std::vector<std::string> manyProfileKeys;
    for (int copy = 0; copy < 3000; ++copy) {
        manyProfileKeys.push_back("profiles_type_headset_corvane_v0_unreadable_" +
                                  std::to_string(copy));
    }
    manyProfileKeys.emplace_back("last_profile_id_type_headset_corvane_v0");
    const std::vector<Case> cases{
        {{}, ""},
        {manyProfileKeys, "the profiles of the headset corvane"},
        {{"AppleLanguages", "_app_auto_update_key", "_app_ui_mode_key",
          "profiles_type_mouse_tamber_v0", "macro_list_corvane_v0",
          "profiles_type_headset_rondel3_v0", "_app_launch_on_restart_key", "something_else"},
         "the profiles of the headset rondel3, the profiles of the mouse tamber, the macro list, "
         "the "
         "appearance, automatic updates, starting at login, the language, other settings"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settingsInWords(c.keys), c.words);
    }
}

}  // namespace
}  // namespace quorvel

/*
 * Turns a list of settings keys into one line of words for the log. Each key is mapped to a rank
 * and a group name, a sorted set merges the repeats, and the groups are joined with commas, so the
 * order of the keys given has no influence on the text.
 */
#include "Features/Manager/Profiles/SettingsInWords.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Utils/AppLanguage.h"
#include "Utils/UserDefaults.h"

namespace quorvel {
namespace {

constexpr std::string_view kProfilesPrefix = "profiles_type_";
constexpr std::string_view kCurrentProfilePrefix = "last_profile_id_type_";
constexpr std::string_view kVersionSuffix = "_v0";

// "headset_corvane_v0..." names the device line "headset corvane".
std::string deviceLine(std::string_view rest) {
    // Without the suffix, find gives npos and substr then takes the whole rest.
    const std::size_t version = rest.find(kVersionSuffix);
    std::string line(rest.substr(0, version));
    std::replace(line.begin(), line.end(), '_', ' ');
    return line;
}

// The group a key belongs to, with the rank that orders the groups.
std::pair<int, std::string> groupOf(std::string_view key) {
    if (key.starts_with(kProfilesPrefix)) {
        return {0, "the profiles of the " + deviceLine(key.substr(kProfilesPrefix.size()))};
    }
    // Same rank and same words as the profile list of the line, so both keys merge into one group.
    if (key.starts_with(kCurrentProfilePrefix)) {
        return {0, "the profiles of the " + deviceLine(key.substr(kCurrentProfilePrefix.size()))};
    }
    if (key.starts_with(KPX_MacroStore::storageKey)) {
        return {1, "the macro list"};
    }
    if (key == DefaultsKeys::app_ui_mode.key()) {
        return {2, "the appearance"};
    }
    if (key == DefaultsKeys::app_auto_update.key()) {
        return {3, "automatic updates"};
    }
    if (key == DefaultsKeys::app_launch_on_restart.key()) {
        return {4, "starting at login"};
    }
    if (key == appleLanguagesKey) {
        return {5, "the language"};
    }
    return {6, "other settings"};
}

}  // namespace

std::string settingsInWords(const std::vector<std::string>& keys) {
    // Pairs sort by rank first and by name second, which puts several device lines of rank 0 in
    // alphabetical order.
    std::set<std::pair<int, std::string>> groups;
    for (const std::string& key : keys) {
        groups.insert(groupOf(key));
    }
    std::string words;
    for (const auto& [rank, group] : groups) {
        words += words.empty() ? group : ", " + group;
    }
    return words;
}

}  // namespace quorvel

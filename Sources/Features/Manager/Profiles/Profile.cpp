/*
 * Holds the JSON helpers that encoding and checking profiles rely on, and the parts of Profile
 * that do not depend on a line's record type. Encoding starts from unknownMembers and uses
 * memberOf to hand nested records what was stored for them; holdsEverything then shows whether a
 * round trip lost anything. Both Profile constructors give the object a fresh id, which decoding
 * replaces when the stored object has a readable one.
 */
#include "Features/Manager/Profiles/Profile.h"

#include <algorithm>

#include "Features/Manager/Profiles/ProfileJson.h"
#include "Utils/Log.h"
#include "Utils/Uuid.h"

namespace quorvel {

namespace profile_json {
void reportUnreadableValue(std::string_view key, const nlohmann::json& value) {
    constexpr std::size_t shownLength = 120;
    std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > shownLength) {
        // The cut counts bytes of the dumped text: a value of 300 bytes is logged as its first 120
        // and three dots.
        shown.resize(shownLength);
        shown += "...";
    }
    logWarning("Stored profile value \"" + std::string(key) + "\" cannot be read (" + shown +
               "); the default stays");
}

bool holdsEverything(const nlohmann::json& original, const nlohmann::json& encoded) {
    if (!original.is_object() || !encoded.is_object()) {
        // Arrays are compared whole here: [1] against [1,2] is false, while {"a":1} against
        // {"a":1,"b":2} is true by the walk below.
        return original == encoded;
    }
    for (const auto& [key, value] : original.items()) {
        const auto found = encoded.find(key);
        if (found == encoded.end() || !holdsEverything(value, *found)) {
            return false;
        }
    }
    return true;
}

nlohmann::json unknownMembers(const nlohmann::json* stored,
                              std::span<const std::string_view> knownKeys) {
    nlohmann::json unknown = nlohmann::json::object();
    if (stored == nullptr || !stored->is_object()) {
        return unknown;
    }
    for (const auto& [key, value] : stored->items()) {
        if (std::find(knownKeys.begin(), knownKeys.end(), key) == knownKeys.end()) {
            unknown[key] = value;
        }
    }
    return unknown;
}

const nlohmann::json* memberOf(const nlohmann::json* object, std::string_view key) {
    if (object == nullptr || !object->is_object()) {
        return nullptr;
    }
    const auto found = object->find(key);
    return found == object->end() ? nullptr : &*found;
}
}  // namespace profile_json

std::vector<ProfileName> ProfileClass::defaultNames() const {
    std::vector<ProfileName> names;
    for (const ProfileNamePreset& preset : namePresets()) {
        names.push_back(makeName(std::string(preset.rawValue)));
    }
    return names;
}

Profile::Profile() : id(makeUuidString()) {}

Profile::Profile(DeviceType type, const ProfileName& name)
    : id(makeUuidString()), typeVal(type.description()) {
    setName(name);
}

std::string Profile::description() const {
    try {
        return toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception&) {
        // A record that cannot be turned into text gives an empty description, so callers need not
        // handle an exception.
        return {};
    }
}

}  // namespace quorvel

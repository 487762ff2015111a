#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"
#include "Features/Manager/Profiles/ProfileJson.h"
#include "Features/Manager/Profiles/ProfileName.h"
#include "Utils/DeviceType.h"

namespace quorvel {

namespace profile_name_presets {
// A tag of its own, so that the line's name class is a type of its own.
struct TamberHeadset : Headset {};
}  // namespace profile_name_presets

using HTB_ProfileName = LineProfileName<profile_name_presets::TamberHeadset>;

// The usage scenes under which the profile keeps its controls.
enum class HTB_UsageScene : std::uint8_t { gaming };

constexpr std::string_view rawValue(HTB_UsageScene) {
    return "gaming";
}

using HTB_ButtonControlsProfile = VolumeAndMainButtonControls<HeadsetSubtype::tamber>;

// The Tamber headset profile.
class HTB_Profile final : public HeadsetProfileRecord<HTB_Profile, HTB_ProfileName> {
  public:
    static constexpr std::string_view className = "HTB_Profile";
    static constexpr HeadsetSubtype line = HeadsetSubtype::tamber;

    HTB_Profile() : HeadsetProfileRecord(lineDefaults()) {}
    HTB_Profile(DeviceType type, const ProfileName& name)
        : HeadsetProfileRecord(type, name, lineDefaults()) {}

    // By usage-scene raw value; only "gaming" is read, a missing entry means the default controls.
    std::map<std::string, HTB_ButtonControlsProfile> controls;

    static auto jsonFields() {
        return headsetJsonFields(profile_json::field("controls", &HTB_Profile::controls));
    }

  private:
    static HeadsetProfileSettings lineDefaults() {
        return HeadsetProfileSettings::lineDefaults(15, 15, -7);
    }
};

// The "gaming" controls of the profile, or the line's defaults.
HTB_ButtonControlsProfile gamingControls(const HTB_Profile& profile);

}  // namespace quorvel

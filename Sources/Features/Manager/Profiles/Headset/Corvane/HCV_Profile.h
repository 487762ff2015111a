#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"
#include "Features/Manager/Profiles/ProfileJson.h"
#include "Features/Manager/Profiles/ProfileName.h"
#include "Utils/DeviceType.h"

namespace quorvel {

namespace profile_name_presets {
// A tag of its own, so that the line's name class is a type of its own.
struct CorvaneHeadset : Headset {};
}  // namespace profile_name_presets

using HCV_ProfileName = LineProfileName<profile_name_presets::CorvaneHeadset>;

// The Corvane touch button: key codes (HCV_CMDTouchControlKeyEnum) of the single, double and
// triple tap.
struct HCV_ButtonControlsProfile {
    std::int64_t tap1x = 1;
    std::int64_t tap2x = 2;
    std::int64_t tap3x = 3;

    static auto jsonFields() {
        using R = HCV_ButtonControlsProfile;
        return std::tuple{profile_json::field("tap1x", &R::tap1x),
                          profile_json::field("tap2x", &R::tap2x),
                          profile_json::field("tap3x", &R::tap3x)};
    }
    std::string description() const { return profile_json::text(*this); }
    friend bool operator==(const HCV_ButtonControlsProfile&,
                           const HCV_ButtonControlsProfile&) = default;
};

// The Corvane headset profile.
class HCV_Profile final : public HeadsetProfileRecord<HCV_Profile, HCV_ProfileName> {
  public:
    static constexpr std::string_view className = "HCV_Profile";
    static constexpr HeadsetSubtype line = HeadsetSubtype::corvane;

    HCV_Profile() : HeadsetProfileRecord(lineDefaults()) {}
    HCV_Profile(DeviceType type, const ProfileName& name)
        : HeadsetProfileRecord(type, name, lineDefaults()) {}

    // One record per touch-button position (the Corvane headset has one); empty sends no controls.
    std::vector<HCV_ButtonControlsProfile> controls;

    // The headset line of the profile's device type; none when it is not a headset.
    std::optional<HeadsetSubtype> headsetSubtype() const;

    static auto jsonFields() {
        return headsetJsonFields(profile_json::field("controls", &HCV_Profile::controls));
    }

  private:
    static HeadsetProfileSettings lineDefaults() {
        return HeadsetProfileSettings::lineDefaults(9, 255, -7);
    }
};

}  // namespace quorvel

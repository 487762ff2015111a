#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Device/Common/EnumCases.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"
#include "Features/Manager/Profiles/ProfileJson.h"
#include "Features/Manager/Profiles/ProfileName.h"
#include "Utils/DeviceType.h"

namespace quorvel {

namespace profile_name_presets {
// A tag of its own, so that the line's name class is a type of its own.
struct PallixHeadset : Headset {};
}  // namespace profile_name_presets

using HPX_ProfileName = LineProfileName<profile_name_presets::PallixHeadset>;

// The usage scenes under which the profile keeps its controls.
enum class HPX_UsageScene : std::uint8_t { gaming };

constexpr std::string_view rawValue(HPX_UsageScene) {
    return "gaming";
}

// Spatial-audio sound mode; the raw value is what HPX_SpatialAudioProfile.sound stores. The
// headset screens build their editors on it.
enum class HPX_DTSSoundModeEnum : int {
    Off = 0,
    gaming1 = 1,
    gaming2 = 2,
    gaming3 = 3,
    music = 4,
    moviesAndTV = 5,
    voice = 6,
};
constexpr auto allCasesOf(HPX_DTSSoundModeEnum) {
    using M = HPX_DTSSoundModeEnum;
    return std::array{M::Off,   M::gaming1,     M::gaming2, M::gaming3,
                      M::music, M::moviesAndTV, M::voice};
}

// Spatial-audio stereo mode; HPX_SpatialAudioProfile.stereo stores the raw value.
enum class HPX_DTSStereoModeEnum : int { Off = 0, front = 1, wide = 2, traditional = 3 };
constexpr auto allCasesOf(HPX_DTSStereoModeEnum) {
    using M = HPX_DTSStereoModeEnum;
    return std::array{M::Off, M::front, M::wide, M::traditional};
}

using HPX_ButtonControlsProfile = VolumeAndMainButtonControls<HeadsetSubtype::pallix>;

// Pallix spatial audio.
struct HPX_SpatialAudioProfile {
    bool isOn = false;
    // A raw value of HPX_DTSSoundModeEnum.
    std::int64_t sound = 0;
    // A raw value of HPX_DTSStereoModeEnum.
    std::int64_t stereo = 0;
    // One value per level slider, in slider order.
    std::vector<std::int64_t> levels = std::vector<std::int64_t>(9, 0);

    static auto jsonFields() {
        using R = HPX_SpatialAudioProfile;
        return std::tuple{
            profile_json::field("isOn", &R::isOn), profile_json::field("sound", &R::sound),
            profile_json::field("stereo", &R::stereo), profile_json::field("levels", &R::levels)};
    }
    friend bool operator==(const HPX_SpatialAudioProfile&,
                           const HPX_SpatialAudioProfile&) = default;
};

// The Pallix headset profile.
class HPX_Profile final : public HeadsetProfileRecord<HPX_Profile, HPX_ProfileName> {
  public:
    static constexpr std::string_view className = "HPX_Profile";
    static constexpr HeadsetSubtype line = HeadsetSubtype::pallix;

    HPX_Profile() : HeadsetProfileRecord(lineDefaults()) {}
    HPX_Profile(DeviceType type, const ProfileName& name)
        : HeadsetProfileRecord(type, name, lineDefaults()) {}

    // By usage-scene raw value; only "gaming" is read, a missing entry means the default controls.
    std::map<std::string, HPX_ButtonControlsProfile> controls;
    HPX_SpatialAudioProfile dts;

    static auto jsonFields() {
        return headsetJsonFields(profile_json::field("controls", &HPX_Profile::controls),
                                 profile_json::field("dts", &HPX_Profile::dts));
    }

  private:
    static HeadsetProfileSettings lineDefaults() {
        return HeadsetProfileSettings::lineDefaults(15, 15, 0);
    }
};

// The "gaming" controls of the profile, or the line's defaults.
HPX_ButtonControlsProfile gamingControls(const HPX_Profile& profile);

}  // namespace quorvel

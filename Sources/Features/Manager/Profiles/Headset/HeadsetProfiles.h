#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Features/Manager/Profiles/Profile.h"
#include "Features/Manager/Profiles/ProfileJson.h"
#include "Utils/DeviceType.h"

// Only what every headset line's profile shares lives here, so that a new line brings its record,
// name class and scenes in a folder of its own (HeadsetLineProfiles.h lists the lines).

namespace quorvel {

// The volume and main buttons of the Pallix and Tamber headsets in one usage scene: key codes of
// the line's touch-control key enumeration.
template <HeadsetSubtype Line>
struct VolumeAndMainButtonControls {
    std::int64_t volBtnTap1x = 0;
    std::int64_t volBtnTap2x = 0;
    std::int64_t volBtnTap3x = 0;
    std::int64_t volBtnPressHold = 0;
    std::int64_t mainBtnTap1x = 0;
    std::int64_t mainBtnTap2x = 0;
    std::int64_t mainBtnTap3x = 0;

    // The line's controls wherever a profile holds none for the scene (a new record each time).
    static VolumeAndMainButtonControls defaultControls() {
        return {.volBtnTap1x = 1,
                .volBtnTap2x = 5,
                .volBtnTap3x = 4,
                .volBtnPressHold = 0,
                .mainBtnTap1x = 0,
                .mainBtnTap2x = 2,
                .mainBtnTap3x = 3};
    }

    static auto jsonFields() {
        using R = VolumeAndMainButtonControls;
        return std::tuple{profile_json::field("volBtnTap1x", &R::volBtnTap1x),
                          profile_json::field("volBtnTap2x", &R::volBtnTap2x),
                          profile_json::field("volBtnTap3x", &R::volBtnTap3x),
                          profile_json::field("volBtnPressHold", &R::volBtnPressHold),
                          profile_json::field("mainBtnTap1x", &R::mainBtnTap1x),
                          profile_json::field("mainBtnTap2x", &R::mainBtnTap2x),
                          profile_json::field("mainBtnTap3x", &R::mainBtnTap3x)};
    }
    std::string description() const { return profile_json::text(*this); }
    friend bool operator==(const VolumeAndMainButtonControls&,
                           const VolumeAndMainButtonControls&) = default;
};

// The eight settings every headset line's profile holds, in their stored order; their defaults
// differ by line.
struct HeadsetProfileSettings {
    std::int64_t hearYourselfVolume = 0;
    std::int64_t micVolume = 0;
    // Kept and stored; nothing reads or changes it.
    std::int64_t systemVolume = 0;
    std::int64_t safeHearingLevel = 0;
    // The nine custom-EQ bands in slider units, in the order the custom-EQ command carries them.
    std::vector<std::int64_t> eqCustomData;
    // Voice EQ in slider units.
    std::int64_t bass = 0;
    std::int64_t mids = 0;
    std::int64_t highs = 0;

    // A line's defaults: its hear-yourself and microphone levels and the value of every custom-EQ
    // band.
    static HeadsetProfileSettings lineDefaults(std::int64_t hearYourselfVolume,
                                               std::int64_t micVolume, std::int64_t eqBand) {
        return {.hearYourselfVolume = hearYourselfVolume,
                .micVolume = micVolume,
                .eqCustomData = std::vector<std::int64_t>(9, eqBand)};
    }

    static auto jsonFields() {
        using R = HeadsetProfileSettings;
        return std::tuple{profile_json::field("hearYourselfVolume", &R::hearYourselfVolume),
                          profile_json::field("micVolume", &R::micVolume),
                          profile_json::field("systemVolume", &R::systemVolume),
                          profile_json::field("safeHearingLevel", &R::safeHearingLevel),
                          profile_json::field("eqCustomData", &R::eqCustomData),
                          profile_json::field("bass", &R::bass),
                          profile_json::field("mids", &R::mids),
                          profile_json::field("highs", &R::highs)};
    }
};

// A headset line's profile record: the stored profile, the common settings with the line's
// defaults, and the line's own fields.
template <typename Derived, typename Name>
class HeadsetProfileRecord : public ProfileRecord<Derived, Name>, public HeadsetProfileSettings {
  protected:
    explicit HeadsetProfileRecord(HeadsetProfileSettings defaults)
        : HeadsetProfileSettings(std::move(defaults)) {}
    HeadsetProfileRecord(DeviceType type, const ProfileName& name, HeadsetProfileSettings defaults)
        : ProfileRecord<Derived, Name>(type, name), HeadsetProfileSettings(std::move(defaults)) {}

    // The stored base fields, the common settings, then `ownFields`.
    template <typename... Fields>
    static auto headsetJsonFields(Fields... ownFields) {
        return std::tuple_cat(Profile::baseJsonFields(), HeadsetProfileSettings::jsonFields(),
                              std::tuple{ownFields...});
    }
};

// A scene's stored controls, or `defaults()` when the profile holds none for it.
template <typename Controls, typename Scene, typename Defaults>
Controls storedOrDefault(const std::map<std::string, Controls>& controls, Scene scene,
                         Defaults defaults) {
    const auto found = controls.find(std::string(rawValue(scene)));
    return found != controls.end() ? found->second : defaults();
}

}  // namespace quorvel

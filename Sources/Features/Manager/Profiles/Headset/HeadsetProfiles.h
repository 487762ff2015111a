#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Features/Manager/Profiles/Headset/HeadsetProfileEnums.h"
#include "Features/Manager/Profiles/Profile.h"
#include "Features/Manager/Profiles/ProfileJson.h"
#include "Utils/DeviceType.h"

namespace quorvel {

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

using HPX_ButtonControlsProfile = VolumeAndMainButtonControls<HeadsetSubtype::pallix>;
using HTB_ButtonControlsProfile = VolumeAndMainButtonControls<HeadsetSubtype::tamber>;

// The Rondel 3 buttons in one usage scene: key codes of HRD_CMDTouchControlKeyEnum.
struct HRD_ButtonControlsProfile {
    std::int64_t topBtnTap1x = 0;
    std::int64_t topBtnTap2x = 0;
    std::int64_t topBtnHold = 0;
    std::int64_t volRockerPlusTap1x = 0;
    std::int64_t volRockerPlusHold = 0;
    std::int64_t volRockerMinusTap1x = 0;
    std::int64_t volRockerMinusHold = 0;
    std::int64_t powerBtnTap1x = 0;
    std::int64_t powerBtnTap2x = 0;
    std::int64_t powerBtnHold = 0;

    // The controls of a scene wherever a profile holds none for it (a new record each time).
    static HRD_ButtonControlsProfile defaultControls(HRD_UsageScene scene);

    static auto jsonFields() {
        using R = HRD_ButtonControlsProfile;
        return std::tuple{profile_json::field("topBtnTap1x", &R::topBtnTap1x),
                          profile_json::field("topBtnTap2x", &R::topBtnTap2x),
                          profile_json::field("topBtnHold", &R::topBtnHold),
                          profile_json::field("volRockerPlusTap1x", &R::volRockerPlusTap1x),
                          profile_json::field("volRockerPlusHold", &R::volRockerPlusHold),
                          profile_json::field("volRockerMinusTap1x", &R::volRockerMinusTap1x),
                          profile_json::field("volRockerMinusHold", &R::volRockerMinusHold),
                          profile_json::field("powerBtnTap1x", &R::powerBtnTap1x),
                          profile_json::field("powerBtnTap2x", &R::powerBtnTap2x),
                          profile_json::field("powerBtnHold", &R::powerBtnHold)};
    }
    std::string description() const { return profile_json::text(*this); }
    friend bool operator==(const HRD_ButtonControlsProfile&,
                           const HRD_ButtonControlsProfile&) = default;
};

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

// The Corvane headset profile.
class HCV_Profile final : public HeadsetProfileRecord<HCV_Profile, HCV_ProfileName> {
  public:
    static constexpr std::string_view className = "HCV_Profile";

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

// The Pallix headset profile.
class HPX_Profile final : public HeadsetProfileRecord<HPX_Profile, HPX_ProfileName> {
  public:
    static constexpr std::string_view className = "HPX_Profile";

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

// The Tamber headset profile.
class HTB_Profile final : public HeadsetProfileRecord<HTB_Profile, HTB_ProfileName> {
  public:
    static constexpr std::string_view className = "HTB_Profile";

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

// The Rondel 3 headset profile.
class HRD_Profile final : public HeadsetProfileRecord<HRD_Profile, HRD_ProfileName> {
  public:
    static constexpr std::string_view className = "HRD_Profile";

    HRD_Profile() : HeadsetProfileRecord(lineDefaults()) {}
    HRD_Profile(DeviceType type, const ProfileName& name)
        : HeadsetProfileRecord(type, name, lineDefaults()) {}

    // Noise-cancelling level, a raw value of HRD_CMDEncLevelEnum; not part of the push.
    std::int64_t enc = 1;
    // By usage-scene raw value ("media", "call"); a missing scene means its default controls.
    std::map<std::string, HRD_ButtonControlsProfile> controls;

    // The controls of a scene: the stored entry or the scene's defaults.
    HRD_ButtonControlsProfile controlsFor(HRD_UsageScene scene) const;

    static auto jsonFields() {
        return headsetJsonFields(profile_json::field("enc", &HRD_Profile::enc),
                                 profile_json::field("controls", &HRD_Profile::controls));
    }

  private:
    static HeadsetProfileSettings lineDefaults() {
        return HeadsetProfileSettings::lineDefaults(9, 255, -7);
    }
};

// The "gaming" controls of a Pallix or Tamber profile, or the line's defaults.
HPX_ButtonControlsProfile gamingControls(const HPX_Profile& profile);
HTB_ButtonControlsProfile gamingControls(const HTB_Profile& profile);

}  // namespace quorvel

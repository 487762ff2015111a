#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "Device/Common/EnumCases.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"
#include "Features/Manager/Profiles/ProfileJson.h"
#include "Features/Manager/Profiles/ProfileName.h"
#include "Utils/DeviceType.h"

namespace quorvel {

namespace profile_name_presets {
// A tag of its own, so that the line's name class is a type of its own.
struct Rondel3Headset : Headset {};
}  // namespace profile_name_presets

using HRD_ProfileName = LineProfileName<profile_name_presets::Rondel3Headset>;

// The scenes under which the profile keeps its controls, in this order.
enum class HRD_UsageScene : std::uint8_t { media, call };

constexpr std::string_view rawValue(HRD_UsageScene scene) {
    return scene == HRD_UsageScene::media ? "media" : "call";
}
constexpr auto allCasesOf(HRD_UsageScene) {
    return std::array{HRD_UsageScene::media, HRD_UsageScene::call};
}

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

// The Rondel 3 headset profile.
class HRD_Profile final : public HeadsetProfileRecord<HRD_Profile, HRD_ProfileName> {
  public:
    static constexpr std::string_view className = "HRD_Profile";
    static constexpr HeadsetSubtype line = HeadsetSubtype::rondel3;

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

}  // namespace quorvel

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Features/Manager/Profiles/Mouse/MouseProfileEnums.h"
#include "Features/Manager/Profiles/Profile.h"
#include "Features/Manager/Profiles/ProfileJson.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// The scroll speed of a profile that has none stored.
inline constexpr std::int64_t kDefaultMouseWheelSpeed = 500;

// Function codes of the Tamber mouse's buttons (MTB_ButtonFuncsDefault, MTB_ButtonFuncsDPI).
struct MTB_ButtonFuncProfile {
    std::int64_t left = 0;
    std::int64_t right = 0;
    std::int64_t wheel = 0;
    std::int64_t dpi = 0;
    std::int64_t lf = 0;
    std::int64_t lr = 0;
    std::int64_t forward = 0;
    std::int64_t backward = 0;

    // Wherever a profile holds no "default" entry (a new record each time).
    static MTB_ButtonFuncProfile defaultFuncs() {
        return {.left = 1,
                .right = 2,
                .wheel = 3,
                .dpi = 100,
                .lf = 4,
                .lr = 5,
                .forward = 4,
                .backward = 5};
    }

    static auto jsonFields() {
        using R = MTB_ButtonFuncProfile;
        return std::tuple{profile_json::field("left", &R::left),
                          profile_json::field("right", &R::right),
                          profile_json::field("wheel", &R::wheel),
                          profile_json::field("dpi", &R::dpi),
                          profile_json::field("lf", &R::lf),
                          profile_json::field("lr", &R::lr),
                          profile_json::field("forward", &R::forward),
                          profile_json::field("backward", &R::backward)};
    }
    friend bool operator==(const MTB_ButtonFuncProfile&, const MTB_ButtonFuncProfile&) = default;
};

// Function codes of the Corvane mouse's buttons.
struct MCV_ButtonFuncProfile {
    std::int64_t left = 0;
    std::int64_t right = 0;
    std::int64_t wheel = 0;
    std::int64_t dpi = 0;
    std::int64_t lf = 0;
    std::int64_t lr = 0;

    // Wherever a profile holds no "default" entry (a new record each time).
    static MCV_ButtonFuncProfile defaultFuncs() {
        return {.left = 1, .right = 2, .wheel = 3, .dpi = 100, .lf = 4, .lr = 5};
    }

    static auto jsonFields() {
        using R = MCV_ButtonFuncProfile;
        return std::tuple{
            profile_json::field("left", &R::left),   profile_json::field("right", &R::right),
            profile_json::field("wheel", &R::wheel), profile_json::field("dpi", &R::dpi),
            profile_json::field("lf", &R::lf),       profile_json::field("lr", &R::lr)};
    }
    friend bool operator==(const MCV_ButtonFuncProfile&, const MCV_ButtonFuncProfile&) = default;
};

// A profile's button functions in a usage scene: the stored entry, else the line's defaults.
template <typename ButtonFuncs>
ButtonFuncs buttonFuncsIn(const std::map<std::string, ButtonFuncs>& btns, MTB_UsageScene scene) {
    const auto found = btns.find(std::string(rawValue(scene)));
    return found != btns.end() ? found->second : ButtonFuncs::defaultFuncs();
}

// DPI stages and polling rates. A record made without arguments holds empty lists and no current
// values; a new profile holds defaultProfile().
template <typename Line>
struct MouseDPIProfile {
    std::vector<std::int64_t> dpis;
    std::optional<std::int64_t> curDPI;
    // Polling rates in Hz.
    std::vector<std::int64_t> rates;
    std::optional<std::int64_t> curRate;

    static MouseDPIProfile defaultProfile() {
        return {.dpis = {800, 1600, 2400, 3200, 6400},
                .curDPI = 1600,
                .rates = {125, 250, 500, 1000},
                .curRate = 125};
    }

    static auto jsonFields() {
        using R = MouseDPIProfile;
        return std::tuple{
            profile_json::field("dpis", &R::dpis), profile_json::field("curDPI", &R::curDPI),
            profile_json::field("rates", &R::rates), profile_json::field("curRate", &R::curRate)};
    }
    friend bool operator==(const MouseDPIProfile&, const MouseDPIProfile&) = default;
};

namespace mouse_lines {
struct Tamber {};
struct Corvane {};
}  // namespace mouse_lines

using MTB_DPIProfile = MouseDPIProfile<mouse_lines::Tamber>;
using MCV_DPIProfile = MouseDPIProfile<mouse_lines::Corvane>;

// One colour, components 0 to 255.
struct MTB_LightColorData {
    std::int64_t r = 0;
    std::int64_t g = 0;
    std::int64_t b = 0;

    static auto jsonFields() {
        using R = MTB_LightColorData;
        return std::tuple{profile_json::field("r", &R::r), profile_json::field("g", &R::g),
                          profile_json::field("b", &R::b)};
    }
    friend bool operator==(const MTB_LightColorData&, const MTB_LightColorData&) = default;
};

// The settings of one light mode.
struct MTB_LightProfile {
    std::int64_t speed = 0;
    // 0 to 1. The stored key is spelled "brigthness"; stored profiles rely on it.
    double brigthness = 0.0;
    std::optional<MTB_LightColorData> color;

    static auto jsonFields() {
        using R = MTB_LightProfile;
        return std::tuple{profile_json::field("speed", &R::speed),
                          profile_json::field("brigthness", &R::brigthness),
                          profile_json::field("color", &R::color)};
    }
    friend bool operator==(const MTB_LightProfile&, const MTB_LightProfile&) = default;
};

// The Tamber mouse profile.
class MTB_Profile final : public ProfileRecord<MTB_Profile, MTB_ProfileName> {
  public:
    static constexpr std::string_view className = "MTB_Profile";

    MTB_Profile() = default;
    MTB_Profile(DeviceType type, const ProfileName& name) : ProfileRecord(type, name) {}

    // By usage-scene raw value; only "default" is used, a missing entry means defaultFuncs().
    std::map<std::string, MTB_ButtonFuncProfile> btns;
    MTB_ButtonFuncProfile buttonFuncsFor(MTB_UsageScene scene) const {
        return buttonFuncsIn(btns, scene);
    }
    MTB_DPIProfile dpi = MTB_DPIProfile::defaultProfile();
    // A raw value of MTB_LightMode.
    std::int64_t lightMode = 6;
    // By light-mode key (lightModeKey).
    std::map<std::string, MTB_LightProfile> lights;
    // One colour per DPI stage; empty stands for defaultDPIColors().
    std::vector<MTB_LightColorData> dpiColors;
    // The scroll speed chosen on the wheel page; a profile stored without it reads 500.
    std::int64_t wheelSpeed = kDefaultMouseWheelSpeed;

    // The five DPI stage colours shown while a profile holds none: each base colour's hue at full
    // saturation and brightness.
    static std::vector<MTB_LightColorData> defaultDPIColors();
    // The mouse line of the profile's device type; none when it is not a mouse.
    std::optional<MouseSubtype> mouseSubtype() const;

    static auto jsonFields() {
        using R = MTB_Profile;
        return std::tuple_cat(
            Profile::baseJsonFields(),
            std::tuple{profile_json::field("btns", &R::btns), profile_json::field("dpi", &R::dpi),
                       profile_json::field("lightMode", &R::lightMode),
                       profile_json::field("lights", &R::lights),
                       profile_json::field("dpiColors", &R::dpiColors),
                       profile_json::field("wheelSpeed", &R::wheelSpeed)});
    }
};

// The Corvane mouse profile.
class MCV_Profile final : public ProfileRecord<MCV_Profile, MCV_ProfileName> {
  public:
    static constexpr std::string_view className = "MCV_Profile";

    MCV_Profile() = default;
    MCV_Profile(DeviceType type, const ProfileName& name) : ProfileRecord(type, name) {}

    // By usage-scene raw value; only "default" is used, a missing entry means defaultFuncs().
    std::map<std::string, MCV_ButtonFuncProfile> btns;
    MCV_ButtonFuncProfile buttonFuncsFor(MCV_UsageScene scene) const {
        return buttonFuncsIn(btns, scene);
    }
    MCV_DPIProfile dpi = MCV_DPIProfile::defaultProfile();
    // The scroll speed chosen on the wheel page; a profile stored without it reads 500.
    std::int64_t wheelSpeed = kDefaultMouseWheelSpeed;

    std::optional<MouseSubtype> mouseSubtype() const;

    static auto jsonFields() {
        using R = MCV_Profile;
        return std::tuple_cat(
            Profile::baseJsonFields(),
            std::tuple{profile_json::field("btns", &R::btns), profile_json::field("dpi", &R::dpi),
                       profile_json::field("wheelSpeed", &R::wheelSpeed)});
    }
};

}  // namespace quorvel

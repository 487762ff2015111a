#pragma once

// The mouse-line values that the profile records key or store. The mouse screens build their
// editors on these.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Device/Common/EnumCases.h"

namespace quorvel {

// The usage scene under which the mouse profiles keep their button functions ("default").
enum class MTB_UsageScene : std::uint8_t { defaultScene };
using MCV_UsageScene = MTB_UsageScene;

constexpr std::string_view rawValue(MTB_UsageScene) {
    return "default";
}

// The mouse functions; the code a button field stores is the raw value.
enum class MTB_ButtonFuncsDefault : std::int64_t {
    disabled = 0,
    leftClick = 1,
    rightClick = 2,
    middleClick = 3,
    forward = 4,
    backward = 5,
    doubleClick = 6,
    scrollUp = 7,
    scrollDown = 8,
    rapidClicker = 9,
};
constexpr auto allCasesOf(MTB_ButtonFuncsDefault) {
    using F = MTB_ButtonFuncsDefault;
    return std::array{F::disabled, F::leftClick,   F::rightClick, F::middleClick, F::forward,
                      F::backward, F::doubleClick, F::scrollUp,   F::scrollDown,  F::rapidClicker};
}

// The DPI functions: code = 100 + case index.
enum class MTB_ButtonFuncsDPI : std::int64_t { cycle = 100, up = 101, down = 102, shift = 103 };
constexpr auto allCasesOf(MTB_ButtonFuncsDPI) {
    using F = MTB_ButtonFuncsDPI;
    return std::array{F::cycle, F::up, F::down, F::shift};
}

using MCV_ButtonFuncsDefault = MTB_ButtonFuncsDefault;
using MCV_ButtonFuncsDPI = MTB_ButtonFuncsDPI;

// The Tamber mouse's light modes; the raw value is MTB_Profile.lightMode, the key names the mode's
// entry in MTB_Profile.lights. 7 and more name no mode.
enum class MTB_LightMode : std::int64_t {
    dpiColor = 0,
    dpiBreathe = 1,
    colorRotation = 2,
    colorRotationBreathe = 3,
    solidColor = 4,
    colorBreathe = 5,
    off = 6,
};
constexpr auto allCasesOf(MTB_LightMode) {
    using M = MTB_LightMode;
    return std::array{
        M::dpiColor,     M::dpiBreathe, M::colorRotation, M::colorRotationBreathe, M::solidColor,
        M::colorBreathe, M::off};
}

// The stored keys: "colo_breathe" is spelled without the r; stored profiles rely on it.
constexpr std::string_view lightModeKey(MTB_LightMode mode) {
    switch (mode) {
        case MTB_LightMode::dpiColor:
            return "dpi_color";
        case MTB_LightMode::dpiBreathe:
            return "dpi_breathe";
        case MTB_LightMode::colorRotation:
            return "color_rotation";
        case MTB_LightMode::colorRotationBreathe:
            return "color_rotation_breathe";
        case MTB_LightMode::solidColor:
            return "solid_color";
        case MTB_LightMode::colorBreathe:
            return "colo_breathe";
        case MTB_LightMode::off:
            return "off";
    }
    return "off";
}

}  // namespace quorvel

#pragma once

// The headset-line values that the profile records key or store. The headset screens build their
// editors on these.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Device/Common/EnumCases.h"

namespace quorvel {

// The usage scenes under which the Pallix and Tamber profiles keep their controls.
enum class HPX_UsageScene : std::uint8_t { gaming };
enum class HTB_UsageScene : std::uint8_t { gaming };
// The Rondel 3 scenes, in this order.
enum class HRD_UsageScene : std::uint8_t { media, call };

constexpr std::string_view rawValue(HPX_UsageScene) {
    return "gaming";
}
constexpr std::string_view rawValue(HTB_UsageScene) {
    return "gaming";
}
constexpr std::string_view rawValue(HRD_UsageScene scene) {
    return scene == HRD_UsageScene::media ? "media" : "call";
}
constexpr auto allCasesOf(HRD_UsageScene) {
    return std::array{HRD_UsageScene::media, HRD_UsageScene::call};
}

// Spatial-audio sound mode of the Pallix line; the raw value is what HPX_SpatialAudioProfile.sound
// stores.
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

// Spatial-audio stereo mode of the Pallix line; HPX_SpatialAudioProfile.stereo stores the raw
// value.
enum class HPX_DTSStereoModeEnum : int { Off = 0, front = 1, wide = 2, traditional = 3 };
constexpr auto allCasesOf(HPX_DTSStereoModeEnum) {
    using M = HPX_DTSStereoModeEnum;
    return std::array{M::Off, M::front, M::wide, M::traditional};
}

}  // namespace quorvel

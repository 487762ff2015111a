/*
 * Works out the fallback DPI colours of one mouse profile and tells which mouse line a profile
 * belongs to. Each base colour is reduced to its hue, rebuilt at full saturation and brightness,
 * and then scaled to whole components from 0 to 255. Both profile classes get their line through
 * one shared helper.
 */
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {
namespace {

struct Rgb {
    double r;
    double g;
    double b;
};

// The hue (0 to 360 degrees) of a colour with components 0 to 1.
double hueOf(const Rgb& colour) {
    const double maximum = std::max({colour.r, colour.g, colour.b});
    const double minimum = std::min({colour.r, colour.g, colour.b});
    const double range = maximum - minimum;
    // A grey has no hue, and returning here also avoids a division by zero below.
    if (range <= 0.0) {
        return 0.0;
    }
    double hue = 0.0;
    if (maximum == colour.r) {
        // Negative when blue exceeds green; the return below then adds 360 to bring it into range.
        hue = 60.0 * std::fmod((colour.g - colour.b) / range, 6.0);
    } else if (maximum == colour.g) {
        hue = 60.0 * ((colour.b - colour.r) / range + 2.0);
    } else {
        hue = 60.0 * ((colour.r - colour.g) / range + 4.0);
    }
    return hue < 0.0 ? hue + 360.0 : hue;
}

// The colour of a hue at full saturation and brightness.
Rgb fullColourOf(double hue) {
    const double sector = hue / 60.0;
    // The remainder wraps a hue of 360 back to sector 0, which is red.
    const int index = static_cast<int>(std::floor(sector)) % 6;
    const double rising = sector - std::floor(sector);
    const double falling = 1.0 - rising;
    switch (index) {
        case 0:
            return {1.0, rising, 0.0};
        case 1:
            return {falling, 1.0, 0.0};
        case 2:
            return {0.0, 1.0, rising};
        case 3:
            return {0.0, falling, 1.0};
        case 4:
            return {rising, 0.0, 1.0};
        default:
            return {1.0, 0.0, falling};
    }
}

std::int64_t component(double value) {
    // The tiny allowance keeps exact fractions such as 78/255 from truncating one below.
    return static_cast<std::int64_t>(std::clamp(value * 255.0 + 1e-9, 0.0, 255.0));
}

}  // namespace

std::vector<MTB_LightColorData> MTB_Profile::defaultDPIColors() {
    constexpr std::array<std::array<int, 3>, 5> baseColours{
        {{0, 51, 255}, {51, 153, 255}, {255, 255, 102}, {255, 153, 51}, {255, 78, 0}}};
    std::vector<MTB_LightColorData> colours;
    for (const auto& [r, g, b] : baseColours) {
        // For {51, 153, 255} the hue is 60 * (4 - 0.5) = 210, so sector 3 with falling 0.5 gives
        // {0, 0.5, 1}, truncated to {0, 127, 255}.
        const Rgb full = fullColourOf(hueOf({r / 255.0, g / 255.0, b / 255.0}));
        colours.push_back({component(full.r), component(full.g), component(full.b)});
    }
    return colours;
}

namespace {
std::optional<MouseSubtype> mouseLineOf(const Profile& profile) {
    const std::optional<DeviceType> deviceType = profile.type();
    // A profile may have no device type, so presence is tested before the type is asked anything.
    if (!deviceType || !deviceType->isMouse()) {
        return std::nullopt;
    }
    return deviceType->mouseSubtype();
}
}  // namespace

std::optional<MouseSubtype> MTB_Profile::mouseSubtype() const {
    return mouseLineOf(*this);
}

std::optional<MouseSubtype> MCV_Profile::mouseSubtype() const {
    return mouseLineOf(*this);
}

}  // namespace quorvel

/*
 * Defines how each light mode behaves: its adjusters, default settings and title, and how stored
 * numbers and colours map to it. normalizeLightSettings() builds on these defaults to fill out a
 * stored profile, so a change in defaultLight() also changes what incomplete profiles receive.
 */
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightModes.h"

#include <algorithm>

#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/HueColors.h"
#include "Utils/Log.h"

namespace quorvel {

std::optional<MTB_LightMode> lightModeOf(std::int64_t rawValue) {
    // Compares against the listed modes instead of casting the number, so an unknown stored value
    // becomes nullopt and not an invalid enum value.
    for (const MTB_LightMode mode : allCasesOf(MTB_LightMode{})) {
        if (static_cast<std::int64_t>(mode) == rawValue) {
            return mode;
        }
    }
    return std::nullopt;
}

std::vector<MTB_LightAdjustContentType> adjustContentTypes(MTB_LightMode mode) {
    using T = MTB_LightAdjustContentType;
    // There is no default label, so a compiler can warn when a newly added mode is not handled;
    // off has no adjusters and leaves with an empty list.
    switch (mode) {
        case MTB_LightMode::dpiColor:
        case MTB_LightMode::dpiBreathe:
            return {T::brigthness, T::dpis, T::color};
        case MTB_LightMode::colorRotation:
        case MTB_LightMode::colorRotationBreathe:
            return {T::speed, T::brigthness};
        case MTB_LightMode::solidColor:
            return {T::brigthness, T::color};
        case MTB_LightMode::colorBreathe:
            return {T::speed, T::brigthness, T::color};
        case MTB_LightMode::off:
            break;
    }
    return {};
}

bool hasAdjuster(MTB_LightMode mode, MTB_LightAdjustContentType type) {
    // Asks the same list that adjustContentTypes() gives, so the two answers cannot disagree.
    const std::vector<MTB_LightAdjustContentType> types = adjustContentTypes(mode);
    return std::find(types.begin(), types.end(), type) != types.end();
}

MTB_LightProfile defaultLight(MTB_LightMode mode) {
    // Speed starts at 5 for the modes with a speed adjuster and at 0 for the rest. The two dpi
    // modes have a colour adjuster but carry no colour here, unlike solidColor and colorBreathe.
    switch (mode) {
        case MTB_LightMode::dpiColor:
        case MTB_LightMode::dpiBreathe:
            return {.speed = 0, .brigthness = 1, .color = std::nullopt};
        case MTB_LightMode::colorRotation:
        case MTB_LightMode::colorRotationBreathe:
            return {.speed = 5, .brigthness = 1, .color = std::nullopt};
        case MTB_LightMode::solidColor:
            return {.speed = 0, .brigthness = 1, .color = MTB_LightColorData{}};
        case MTB_LightMode::colorBreathe:
            return {.speed = 5, .brigthness = 1, .color = MTB_LightColorData{}};
        case MTB_LightMode::off:
            break;
    }
    return {.speed = 0, .brigthness = 0, .color = std::nullopt};
}

QString lightModeTitle(MTB_LightMode mode) {
    switch (mode) {
        case MTB_LightMode::dpiColor:
            return L("mtb_light_control_mode_dpi_color", "DPI Color");
        case MTB_LightMode::dpiBreathe:
            return L("mtb_light_control_mode_dpi_breathe", "Dpi Breathe");
        case MTB_LightMode::colorRotation:
            return L("mtb_light_control_mode_color_rotation", "Color Rotation");
        case MTB_LightMode::colorRotationBreathe:
            return L("mtb_light_control_mode_color_rotation_breathe", "Color Rotation Breathe");
        case MTB_LightMode::solidColor:
            return L("mtb_light_control_mode_solid_color", "Solid Color");
        case MTB_LightMode::colorBreathe:
            return L("mtb_light_control_mode_color_breathe", "Color Breathe");
        case MTB_LightMode::off:
            break;
    }
    return L("mtb_light_control_mode_off", "Off");
}

MTB_LightColorData lightColorData(const IndexedHueColor& color) {
    // The components are truncated by HSB::rgb(); index 0, for example, becomes (255, 0, 0).
    const auto [r, g, b] = color.hsb().rgb();
    logDebug("创建MTB_LightColorData: (" + std::to_string(r) + ", " + std::to_string(g) + ", " +
             std::to_string(b) + ")， From: " + color.description().toStdString());
    return {r, g, b};
}

bool normalizeLightSettings(std::map<std::string, MTB_LightProfile>& lights,
                            std::vector<MTB_LightColorData>& dpiColors, std::size_t stageCount) {
    // Starts empty and takes only keys of known modes, so entries under other keys are dropped. A
    // stored entry is kept as it is, without a check of its values.
    std::map<std::string, MTB_LightProfile> complete;
    for (const MTB_LightMode mode : allCasesOf(MTB_LightMode{})) {
        const std::string key(lightModeKey(mode));
        const auto stored = lights.find(key);
        complete.emplace(key, stored != lights.end() ? stored->second : defaultLight(mode));
    }
    std::vector<MTB_LightColorData> colors =
        dpiColors.empty() ? MTB_Profile::defaultDPIColors() : dpiColors;
    // The list only grows: with 6 stages and 4 stored colours two are appended, while colours
    // beyond the stage count are kept. An empty list has already been replaced by the defaults,
    // which are extended the same way if too short.
    if (colors.size() < stageCount) {
        colors.resize(stageCount, kNewStageLightColor);
    }
    // Must be worked out before the moves below, which overwrite the caller's values and empty the
    // local ones. The result tells the caller whether anything differed from what was stored.
    const bool changed = complete != lights || colors != dpiColors;
    lights = std::move(complete);
    dpiColors = std::move(colors);
    return changed;
}

}  // namespace quorvel

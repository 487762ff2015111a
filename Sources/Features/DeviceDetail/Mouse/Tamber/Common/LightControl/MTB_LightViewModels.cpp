/*
 * Gives the light-mode card and the light-effect card their reading and writing of the Tamber
 * profile's light settings. Both work on the one record held by the features view model, so the
 * mode chosen on one card decides which entry of the lights map the other edits. Getters return a
 * default or none when that view model cannot be reached. Setters change the record, directly or
 * through the cursor card, and then save the profile, except setDPIColor, which leaves saving to
 * its caller.
 */
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightViewModels.h"

#include "Features/DeviceDetail/Mouse/Common/MouseCursorViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/MTB_FeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightControlsView.h"
#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightEffectView.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// Stored components are 64-bit numbers, so they are clamped before being narrowed to int: 300
// becomes 255 and -5 becomes 0. QColor would turn invalid on a component outside 0 to 255.
QColor qColorOf(const MTB_LightColorData& color) {
    const auto component = [](std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, 255));
    };
    return QColor(component(color.r), component(color.g), component(color.b));
}

}  // namespace

// The cast gives null both for no view model and for one of another type, so callers need a single
// check.
std::shared_ptr<MTB_FeaturesViewModel> MTB_LightCardViewModel::tamberFeatures() const {
    return std::dynamic_pointer_cast<MTB_FeaturesViewModel>(mouseFeatures());
}

// The pointer is borrowed from the record's shared owner, which this method does not extend. Use
// it at once and do not keep it.
MTB_Profile* MTB_LightCardViewModel::tamberProfile() const {
    const auto features = tamberFeatures();
    return features ? features->record().get() : nullptr;
}

MTB_LightMode MTB_LightCardViewModel::lightMode() const {
    const MTB_Profile* profile = tamberProfile();
    return profile ? lightModeOf(profile->lightMode).value_or(MTB_LightMode::off)
                   : MTB_LightMode::off;
}

FeatureCardContentViewClass MTB_LightControlsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<MTB_LightControlsView>();
}

void MTB_LightControlsViewModel::setLightMode(MTB_LightMode mode) {
    const auto features = tamberFeatures();
    if (!features) {
        return;
    }
    // The mode is kept as its plain number, the form that lightModeOf turns back into a mode.
    features->record()->lightMode = static_cast<std::int64_t>(mode);
    features->saveProfile();
}

FeatureCardContentViewClass MTB_LightEffectViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<MTB_LightEffectView>();
}

std::vector<MTB_LightAdjustContentType> MTB_LightEffectViewModel::adjustContentTypes() const {
    // The namespace is needed: inside the class the bare name finds this member, which takes no
    // mode.
    return quorvel::adjustContentTypes(lightMode());
}

void MTB_LightEffectViewModel::normalize(std::map<std::string, MTB_LightProfile> lights,
                                         std::vector<MTB_LightColorData> dpiColors) {
    const auto features = tamberFeatures();
    if (!features) {
        return;
    }
    MTB_Profile& profile = *features->record();
    // The copies are completed before they replace the profile's own. Two colours for four stages,
    // for example, gain two new-stage colours here.
    normalizeLightSettings(lights, dpiColors, profile.dpi.dpis.size());
    profile.lights = std::move(lights);
    profile.dpiColors = std::move(dpiColors);
    features->saveProfile();
}

// The result points into the profile's map. A call to normalize replaces that map, so the pointer
// must not be held across one.
MTB_LightProfile* MTB_LightEffectViewModel::currentLight() const {
    MTB_Profile* profile = tamberProfile();
    if (profile == nullptr) {
        return nullptr;
    }
    const auto found = profile->lights.find(std::string(lightModeKey(lightMode())));
    // A missing entry is logged and not created, so the getters then give zero and the setters do
    // nothing.
    if (found == profile->lights.end()) {
        logError("没有正确的初始化数据", line().logTag());
        return nullptr;
    }
    return &found->second;
}

std::int64_t MTB_LightEffectViewModel::speed() const {
    const MTB_LightProfile* light = currentLight();
    return light ? light->speed : 0;
}

// The number is stored without a range check. The speed dots pass 1 up to the dot count.
void MTB_LightEffectViewModel::setSpeed(std::int64_t speed) {
    if (MTB_LightProfile* light = currentLight()) {
        light->speed = speed;
        tamberFeatures()->saveProfile();
    }
}

double MTB_LightEffectViewModel::brightness() const {
    const MTB_LightProfile* light = currentLight();
    return light ? light->brigthness : 0.0;
}

void MTB_LightEffectViewModel::setBrightness(double brightness) {
    if (MTB_LightProfile* light = currentLight()) {
        light->brigthness = brightness;
        tamberFeatures()->saveProfile();
    }
}

std::size_t MTB_LightEffectViewModel::dpiCount() const {
    const MTB_Profile* profile = tamberProfile();
    return profile ? profile->dpi.dpis.size() : 0;
}

std::optional<std::size_t> MTB_LightEffectViewModel::currentDPIIndex() const {
    const auto features = tamberFeatures();
    return features ? features->cursor()->curDPIIndex() : std::nullopt;
}

void MTB_LightEffectViewModel::setCurrentDPIIndex(std::size_t index) {
    const auto features = tamberFeatures();
    if (!features) {
        return;
    }
    features->cursor()->selectDPI(static_cast<std::ptrdiff_t>(index));
    features->saveProfile();
}

QColor MTB_LightEffectViewModel::dpiColor(std::size_t index) const {
    const MTB_Profile* profile = tamberProfile();
    if (profile == nullptr || index >= profile->dpiColors.size()) {
        return qColorOf(kNewStageLightColor);
    }
    return qColorOf(profile->dpiColors[index]);
}

void MTB_LightEffectViewModel::setDPIColor(const IndexedHueColor& color, std::size_t index) {
    MTB_Profile* profile = tamberProfile();
    if (profile != nullptr && index < profile->dpiColors.size()) {
        profile->dpiColors[index] = lightColorData(color);
    }
}

std::optional<IndexedHueColor> MTB_LightEffectViewModel::spectrumColor() const {
    const MTB_LightMode mode = lightMode();
    if (!hasAdjuster(mode, MTB_LightAdjustContentType::color)) {
        return std::nullopt;
    }
    // This test comes before the mode's own colour because in the modes with a DPI adjuster the
    // colour belongs to the current stage.
    if (hasAdjuster(mode, MTB_LightAdjustContentType::dpis)) {
        const std::optional<std::size_t> index = currentDPIIndex();
        if (!index) {
            logError("没有找到当前DPI？？？？", line().logTag());
            return std::nullopt;
        }
        const QColor color = dpiColor(*index);
        // The picker works with indexed hues, so a stored colour is shown as the nearest one.
        return IndexedHueColor::nearest(color.red(), color.green(), color.blue());
    }
    const MTB_LightProfile* light = currentLight();
    if (light == nullptr || !light->color) {
        return std::nullopt;
    }
    const MTB_LightColorData& stored = *light->color;
    logDebug("Profile保存的Color: (" + std::to_string(stored.r) + ", " + std::to_string(stored.g) +
                 ", " + std::to_string(stored.b) + ")",
             line().logTag());
    return IndexedHueColor::nearest(stored.r, stored.g, stored.b);
}

void MTB_LightEffectViewModel::setSpectrumColor(const std::optional<IndexedHueColor>& color) {
    const MTB_LightMode mode = lightMode();
    const auto features = tamberFeatures();
    if (!features || !hasAdjuster(mode, MTB_LightAdjustContentType::color)) {
        return;
    }
    // A colour of none passes both branches, and the profile is then saved with its colours
    // unchanged.
    if (color && hasAdjuster(mode, MTB_LightAdjustContentType::dpis)) {
        const std::optional<std::size_t> index = currentDPIIndex();
        if (!index) {
            logError("没有找到当前DPI？？？？", line().logTag());
            return;
        }
        setDPIColor(*color, *index);
    } else if (color) {
        if (MTB_LightProfile* light = currentLight()) {
            light->color = lightColorData(*color);
        }
    }
    // This one save serves both branches, as neither setDPIColor nor the write to the mode's
    // colour stores anything.
    features->saveProfile();
}

void MTB_LightEffectViewModel::resetLights() {
    const auto features = tamberFeatures();
    if (!features) {
        return;
    }
    const auto controls = features->lightControls();
    controls->setLightMode(MTB_LightMode::dpiBreathe);
    MouseFeaturesViewModel::refreshCard(*controls);
    // Empty collections make normalizeLightSettings fill in every mode's defaults and the default
    // stage colours. It comes after the mode change and saves a second time, so the stored profile
    // holds both.
    normalize({}, {});
}

}  // namespace quorvel

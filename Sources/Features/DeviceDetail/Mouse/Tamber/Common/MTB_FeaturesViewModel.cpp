/*
 * Sets up the Tamber mouse's view model over its data and profile, and keeps the light settings
 * fitting the DPI stages. The two light cards are made on first request and then shared, so a
 * later refresh reaches the same card that a page shows. Stage edits rearrange the colour list,
 * while repairProfile completes whatever a loaded profile lacks.
 */
#include "Features/DeviceDetail/Mouse/Tamber/Common/MTB_FeaturesViewModel.h"

#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/Mouse/Common/DPIStageEditor.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightViewModels.h"
#include "Utils/Log.h"

namespace quorvel {

// The eight member pointers give the base its button slots, as many as the 8 in the class's base
// type.
MTB_FeaturesViewModel::MTB_FeaturesViewModel(std::shared_ptr<MTB_DataModel> data,
                                             std::shared_ptr<MTB_Profile> profile)
    : LineMouseFeaturesViewModel(
          tamberMouseTraits(), std::move(data), std::move(profile),
          {&MTB_ButtonFuncProfile::left, &MTB_ButtonFuncProfile::right,
           &MTB_ButtonFuncProfile::wheel, &MTB_ButtonFuncProfile::dpi, &MTB_ButtonFuncProfile::lf,
           &MTB_ButtonFuncProfile::lr, &MTB_ButtonFuncProfile::forward,
           &MTB_ButtonFuncProfile::backward}) {}

std::shared_ptr<MTB_FeaturesViewModel> MTB_FeaturesViewModel::make(
    std::shared_ptr<MTB_DataModel> data, std::shared_ptr<MTB_Profile> profile) {
    // The constructor is private, which rules out std::make_shared. Loading waits until
    // construction is over, when virtual calls reach this class's overrides.
    std::shared_ptr<MTB_FeaturesViewModel> model(
        new MTB_FeaturesViewModel(std::move(data), std::move(profile)));
    model->reloadFromProfile();
    return model;
}

MTB_FeaturesViewModel::~MTB_FeaturesViewModel() = default;

// The card is handed shared_from_this, so this must not be called before a shared pointer owns the
// object, for instance from the constructor.
std::shared_ptr<MTB_LightControlsViewModel> MTB_FeaturesViewModel::lightControls() {
    if (!lightControls_) {
        lightControls_ = std::make_shared<MTB_LightControlsViewModel>(
            shared_from_this(), L("mtb_light_control_card_title", "Light Controls"));
        lightControls_->size = QSizeF(300, 630);
        lightControls_->contentEdge = QMarginsF(40, 70, 40, 48);
    }
    return lightControls_;
}

std::shared_ptr<MTB_LightEffectViewModel> MTB_FeaturesViewModel::lightEffect() {
    if (!lightEffect_) {
        lightEffect_ = std::make_shared<MTB_LightEffectViewModel>(shared_from_this());
        lightEffect_->size = QSizeF(920, 630);
        lightEffect_->contentEdge = QMarginsF(0, 0, 0, 0);
        lightEffect_->speedDotCounts = 5;
    }
    return lightEffect_;
}

void MTB_FeaturesViewModel::stagesDidChange(const DPIStagesChange& change) {
    std::vector<MTB_LightColorData>& colors = record()->dpiColors;
    // An empty list counts as the default colours, so stages that had no stored colours still
    // carry their defaults along.
    const std::vector<MTB_LightColorData> before =
        colors.empty() ? MTB_Profile::defaultDPIColors() : colors;
    std::vector<MTB_LightColorData> moved;
    moved.reserve(change.origins.size());
    for (const std::optional<std::size_t>& origin : change.origins) {
        // Each origin is the stage's former position, or none for a new stage. Colours A, B, C
        // with origins 0, none, 2 become A, the new-stage colour, C, and B is dropped.
        moved.push_back(origin && *origin < before.size() ? before[*origin] : kNewStageLightColor);
    }
    colors = std::move(moved);
}

void MTB_FeaturesViewModel::dpiDidChange() {
    // The member is tested directly, since calling lightEffect() would create a card merely to
    // refresh it.
    if (lightEffect_) {
        refreshCard(*lightEffect_);
    }
}

bool MTB_FeaturesViewModel::repairProfile() {
    bool changed = MouseFeaturesViewModel::repairProfile();
    MTB_Profile& profile = *record();
    if (!lightModeOf(profile.lightMode)) {
        logWarning("A stored light mode of " + std::to_string(profile.lightMode) +
                       " names no mode; the lights are off",
                   line().logTag());
        profile.lightMode = static_cast<std::int64_t>(MTB_LightMode::off);
        changed = true;
    }
    // The call stands left of the || on purpose: the other way round, an earlier change would
    // short-circuit it and leave the lights incomplete.
    return normalizeLightSettings(profile.lights, profile.dpiColors, profile.dpi.dpis.size()) ||
           changed;
}

FirmwareViewModelPtr MTB_FeaturesViewModel::makeFirmwareCard(FirmwareViewModel::Kind kind) const {
    return MTB_FirmwareViewModel::make(kind);
}

}  // namespace quorvel

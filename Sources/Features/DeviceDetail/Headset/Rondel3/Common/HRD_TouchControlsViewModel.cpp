/*
 * Keeps the scene that the function palette has open and passes scene changes and resets on to the
 * picture card, which owns the assignment. The picture card is looked up through the weakly held
 * features view model on each use. When it cannot be found, a scene change stays in this card and
 * a reset reports false.
 */
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchControlsViewModel.h"

#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/Base/FeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchActionsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorFeatures.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchControlsView.h"

namespace quorvel {

HRD_TouchControlsViewModel::HRD_TouchControlsViewModel(
    const std::shared_ptr<FeaturesViewModel>& features)
    : FeatureCardViewModel(features,
                           L("headset_feature_card_title_touch_controls", "Touch Controls")) {
    // The language is read once here; a later change of language does not resize an existing card
    // through this code.
    size = QSizeF(widthForLanguage(currentLanguage()), 620);
    contentEdge = QMarginsF(0, 0, 0, 0);
}

double HRD_TouchControlsViewModel::widthForLanguage(AppLanguage language) {
    switch (language) {
        case AppLanguage::Polish:
            return 330;
        case AppLanguage::French:
            return 320;
        case AppLanguage::German:
            return 315;
        default:
            return 300;
    }
}

std::shared_ptr<HRD_TouchActionsViewModel> HRD_TouchControlsViewModel::touchActions() const {
    // The local shared pointer keeps the features alive while the raw `editor` pointer is in use.
    const std::shared_ptr<FeaturesViewModel> features = featuresVM.lock();
    auto* editor = dynamic_cast<HRD_TouchEditorFeatures*>(features.get());
    return editor != nullptr ? editor->touchActions() : nullptr;
}

void HRD_TouchControlsViewModel::setScene(std::optional<HRD_UsageScene> scene) {
    curScene = scene;
    if (const auto actions = touchActions()) {
        actions->scene = scene;
    }
}

std::optional<HRD_UsageScene> HRD_TouchControlsViewModel::sceneAfterTapping(
    HRD_UsageScene tapped) const {
    // With no scene open the comparison is false, so the tap opens the tapped scene. With media
    // open, tapping media gives none and tapping call gives call. Nothing changes until setScene
    // is called with the result.
    if (curScene == tapped) {
        return std::nullopt;
    }
    return tapped;
}

bool HRD_TouchControlsViewModel::performReset() const {
    const auto actions = touchActions();
    if (!actions) {
        return false;
    }
    // No stored scene is passed, so both fall back to their defaults. The store has to follow,
    // since reloading changes only the units in memory.
    actions->reloadUnits({});
    actions->storeUnits();
    return true;
}

FeatureCardContentViewClass HRD_TouchControlsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HRD_TouchControlsView>();
}

}  // namespace quorvel

/*
 * Joins the two touch cards to the headset. The page takes both card view models from one features
 * object, and an edit stored by either card is sent out through that same object. In the other
 * direction, a device report about the touch controls makes only the picture card reload.
 */
#include "Features/DeviceDetail/Headset/Rondel3/Controllers/HRD_TouchesViewController.h"

#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchActionsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchControlsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorFeatures.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchActionsView.h"

namespace quorvel {

HRD_TouchesViewController::HRD_TouchesViewController(std::shared_ptr<FeaturesViewModel> viewModel,
                                                     QWidget* parent)
    : FeaturesBaseViewController(std::move(viewModel), parent) {}

// Null when the page was given a view model of another kind; the callers then do nothing.
HRD_TouchEditorFeatures* HRD_TouchesViewController::editorFeatures() const {
    return dynamic_cast<HRD_TouchEditorFeatures*>(viewModel().get());
}

void HRD_TouchesViewController::setupCardViewModels() {
    if (HRD_TouchEditorFeatures* features = editorFeatures()) {
        cardViewModels = {features->touchActions(), features->touchControls()};
    }
}

void HRD_TouchesViewController::controlsDidChange() {
    if (HRD_TouchEditorFeatures* features = editorFeatures()) {
        features->syncTouchControlsToDevice();
    }
}

void HRD_TouchesViewController::deviceDataDidUpdate(std::uint8_t dataType) {
    if ((dataType != touchControlGet && dataType != touchControlSet) || !isViewLoaded()) {
        return;
    }
    // The card is found by the type of its body, not by its position, and the search stops at the
    // first match.
    for (FeatureCardView* card : cardViews()) {
        if (qobject_cast<HRD_TouchActionsView*>(card->contentView()) != nullptr) {
            card->updateTitle();
            card->contentView()->reload();
            return;
        }
    }
}

}  // namespace quorvel

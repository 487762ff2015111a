/*
 * Ties a card to its mouse line and finds the screen's features view model again on demand.
 */
#include "Features/DeviceDetail/Mouse/Common/MouseCardViewModel.h"

#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"

namespace quorvel {

// `features` must not be null: its line is read here and kept by reference.
MouseCardViewModel::MouseCardViewModel(const std::shared_ptr<MouseFeaturesViewModel>& features,
                                       std::optional<QString> cardTitleText)
    : FeatureCardViewModel(features, std::move(cardTitleText)), line_(features->line()) {}

std::shared_ptr<MouseFeaturesViewModel> MouseCardViewModel::mouseFeatures() const {
    // Also null when the features view model is of another type.
    return std::dynamic_pointer_cast<MouseFeaturesViewModel>(featuresVM.lock());
}

}  // namespace quorvel

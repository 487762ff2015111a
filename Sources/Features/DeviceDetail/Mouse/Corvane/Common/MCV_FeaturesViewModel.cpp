/*
 * Ties the shared mouse view model to the Corvane profile, its button fields and its firmware
 * card. Objects come from make(), which constructs and then loads.
 */
#include "Features/DeviceDetail/Mouse/Corvane/Common/MCV_FeaturesViewModel.h"

#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"

namespace quorvel {

// The six member pointers fill the button count of 6 given to the base template.
MCV_FeaturesViewModel::MCV_FeaturesViewModel(std::shared_ptr<MCV_DataModel> data,
                                             std::shared_ptr<MCV_Profile> profile)
    : LineMouseFeaturesViewModel(corvaneMouseTraits(), std::move(data), std::move(profile),
                                 {&MCV_ButtonFuncProfile::left, &MCV_ButtonFuncProfile::right,
                                  &MCV_ButtonFuncProfile::wheel, &MCV_ButtonFuncProfile::dpi,
                                  &MCV_ButtonFuncProfile::lf, &MCV_ButtonFuncProfile::lr}) {}

std::shared_ptr<MCV_FeaturesViewModel> MCV_FeaturesViewModel::make(
    std::shared_ptr<MCV_DataModel> data, std::shared_ptr<MCV_Profile> profile) {
    std::shared_ptr<MCV_FeaturesViewModel> model(
        new MCV_FeaturesViewModel(std::move(data), std::move(profile)));
    // Loading happens before the model is handed out, so callers of make() do not see it unloaded.
    model->reloadFromProfile();
    return model;
}

FirmwareViewModelPtr MCV_FeaturesViewModel::makeFirmwareCard(FirmwareViewModel::Kind kind) const {
    return MCV_FirmwareViewModel::make(kind);
}

}  // namespace quorvel

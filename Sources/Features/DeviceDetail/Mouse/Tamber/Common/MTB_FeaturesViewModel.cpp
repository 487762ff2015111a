#include "Features/DeviceDetail/Mouse/Tamber/Common/MTB_FeaturesViewModel.h"

#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"

namespace quorvel {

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
    std::shared_ptr<MTB_FeaturesViewModel> model(
        new MTB_FeaturesViewModel(std::move(data), std::move(profile)));
    model->reloadFromProfile();
    return model;
}

}  // namespace quorvel

#pragma once

#include <memory>

#include "Device/Mouse/MouseDataModels.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"

namespace quorvel {

// The Tamber mouse's features view model: the cards of its button functions, cursor, wheel and
// lights pages over its profile.
class MTB_FeaturesViewModel final
    : public LineMouseFeaturesViewModel<MTB_Profile, MTB_ButtonFuncProfile, 8> {
  public:
    // A view model over the profile, loaded (and the profile repaired) at once.
    static std::shared_ptr<MTB_FeaturesViewModel> make(std::shared_ptr<MTB_DataModel> data,
                                                       std::shared_ptr<MTB_Profile> profile);

  private:
    MTB_FeaturesViewModel(std::shared_ptr<MTB_DataModel> data,
                          std::shared_ptr<MTB_Profile> profile);
};

}  // namespace quorvel

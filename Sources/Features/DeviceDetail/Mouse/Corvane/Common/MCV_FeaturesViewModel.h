#pragma once

#include <memory>

#include "Device/Mouse/MouseDataModels.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"

namespace quorvel {

// The Corvane mouse's features view model: the cards of its button functions, cursor and wheel
// pages over its profile.
class MCV_FeaturesViewModel final
    : public LineMouseFeaturesViewModel<MCV_Profile, MCV_ButtonFuncProfile, 6> {
  public:
    // A view model over the profile, loaded (and the profile repaired) at once.
    static std::shared_ptr<MCV_FeaturesViewModel> make(std::shared_ptr<MCV_DataModel> data,
                                                       std::shared_ptr<MCV_Profile> profile);

  private:
    MCV_FeaturesViewModel(std::shared_ptr<MCV_DataModel> data,
                          std::shared_ptr<MCV_Profile> profile);
};

}  // namespace quorvel

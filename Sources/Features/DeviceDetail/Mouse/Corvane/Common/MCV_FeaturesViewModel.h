#pragma once

#include <memory>

#include "Device/Mouse/MouseDataModels.h"
#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Corvane/Common/Firmware/MCV_FirmwareUpdateContext.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"

namespace quorvel {

// The Corvane mouse's features view model: the cards of its button functions, cursor, wheel and
// firmware pages over its profile.
class MCV_FeaturesViewModel final
    : public LineMouseFeaturesViewModel<MCV_Profile, MCV_ButtonFuncProfile, 6> {
  public:
    // A view model over the profile, loaded (and the profile repaired) at once.
    static std::shared_ptr<MCV_FeaturesViewModel> make(std::shared_ptr<MCV_DataModel> data,
                                                       std::shared_ptr<MCV_Profile> profile);

  protected:
    FirmwareViewModelPtr makeFirmwareCard(FirmwareViewModel::Kind kind) const override;

  private:
    MCV_FeaturesViewModel(std::shared_ptr<MCV_DataModel> data,
                          std::shared_ptr<MCV_Profile> profile);
};

// The firmware page: the mouse's card alone, over the line's firmware update context.
using MCV_FirmwareViewModel = LineFirmwareViewModel<MCV_FirmwareUpdateContext>;
using MCV_FirmwareUpdateView = FirmwareUpdateView;
using MCV_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

#pragma once

#include <memory>

#include "Device/Mouse/MouseDataModels.h"
#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/Firmware/MTB_FirmwareUpdateContext.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"

namespace quorvel {

class MTB_LightControlsViewModel;
class MTB_LightEffectViewModel;

// The Tamber mouse's features view model: the cards of its button functions, cursor, wheel,
// lights and firmware pages over its profile.
class MTB_FeaturesViewModel final
    : public LineMouseFeaturesViewModel<MTB_Profile, MTB_ButtonFuncProfile, 8> {
  public:
    // A view model over the profile, loaded (and the profile repaired) at once.
    static std::shared_ptr<MTB_FeaturesViewModel> make(std::shared_ptr<MTB_DataModel> data,
                                                       std::shared_ptr<MTB_Profile> profile);
    ~MTB_FeaturesViewModel() override;

    std::shared_ptr<MTB_LightControlsViewModel> lightControls();
    std::shared_ptr<MTB_LightEffectViewModel> lightEffect();

    // The stage colours move with their stages: a new stage gets the new-stage colour, a deleted
    // stage takes its colour along.
    void stagesDidChange(const DPIStagesChange& change) override;
    // The light-effect card shows the current stage's colour.
    void dpiDidChange() override;

  protected:
    // Also: a light mode that names no mode becomes off, and the light settings and stage colours
    // are completed.
    bool repairProfile() override;
    FirmwareViewModelPtr makeFirmwareCard(FirmwareViewModel::Kind kind) const override;

  private:
    MTB_FeaturesViewModel(std::shared_ptr<MTB_DataModel> data,
                          std::shared_ptr<MTB_Profile> profile);

    std::shared_ptr<MTB_LightControlsViewModel> lightControls_;
    std::shared_ptr<MTB_LightEffectViewModel> lightEffect_;
};

// The firmware page: the mouse's card alone, over the line's firmware update context.
using MTB_FirmwareViewModel = LineFirmwareViewModel<MTB_FirmwareUpdateContext>;
using MTB_FirmwareUpdateView = FirmwareUpdateView;
using MTB_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

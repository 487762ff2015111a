#pragma once

#include <memory>

#include "Device/Mouse/MouseDataModels.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"

namespace quorvel {

class MTB_LightControlsViewModel;
class MTB_LightEffectViewModel;

// The Tamber mouse's features view model: the cards of its button functions, cursor, wheel and
// lights pages over its profile.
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

  private:
    MTB_FeaturesViewModel(std::shared_ptr<MTB_DataModel> data,
                          std::shared_ptr<MTB_Profile> profile);

    std::shared_ptr<MTB_LightControlsViewModel> lightControls_;
    std::shared_ptr<MTB_LightEffectViewModel> lightEffect_;
};

}  // namespace quorvel

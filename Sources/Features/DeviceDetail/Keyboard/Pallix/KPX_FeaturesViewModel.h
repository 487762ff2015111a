#pragma once

#include <memory>

#include "Device/Keyboard/KPX_DataModel.h"
#include "Features/DeviceDetail/Base/FeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_Services.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"

namespace quorvel {

class KPX_MappingPreviewViewModel;
class KPX_KeyFuncsViewModel;
class KPX_SwitchPreviewViewModel;
class KPX_SwitchFeaturesViewModel;
class KPX_SwitchDKSFuncsViewModel;

// The state the keyboard screen's pages share: the profile every card edits and the five card
// view models of the mapping and switch pages, each made on first use and kept. Cards reach it
// back through their weak features view model.
class KPX_FeaturesViewModel final : public FeaturesViewModel,
                                    public std::enable_shared_from_this<KPX_FeaturesViewModel> {
  public:
    // The mapping preview shows the profile's mappings from the start.
    static std::shared_ptr<KPX_FeaturesViewModel> create(std::shared_ptr<KPX_DataModel> data,
                                                         std::shared_ptr<KPX_Profile> profile,
                                                         KPX_Services services);
    ~KPX_FeaturesViewModel() override;

    ProfilePtr profile() const override { return profile_; }
    const std::shared_ptr<KPX_Profile>& keyboardProfile() const { return profile_; }
    const std::shared_ptr<KPX_DataModel>& data() const { return data_; }
    const KPX_Services& services() const { return services_; }
    // Stores the profile list with the profile as it is now.
    void saveProfile() const;

    std::shared_ptr<KPX_MappingPreviewViewModel> mappingPreview();
    std::shared_ptr<KPX_KeyFuncsViewModel> mappings();
    std::shared_ptr<KPX_SwitchPreviewViewModel> switchPreview();
    std::shared_ptr<KPX_SwitchFeaturesViewModel> switchFuncs();
    std::shared_ptr<KPX_SwitchDKSFuncsViewModel> switchDKSFuncs();

  private:
    KPX_FeaturesViewModel(std::shared_ptr<KPX_DataModel> data, std::shared_ptr<KPX_Profile> profile,
                          KPX_Services services);

    std::shared_ptr<KPX_DataModel> data_;
    std::shared_ptr<KPX_Profile> profile_;
    KPX_Services services_;
    std::shared_ptr<KPX_MappingPreviewViewModel> mappingPreview_;
    std::shared_ptr<KPX_KeyFuncsViewModel> mappings_;
    std::shared_ptr<KPX_SwitchPreviewViewModel> switchPreview_;
    std::shared_ptr<KPX_SwitchFeaturesViewModel> switchFuncs_;
    std::shared_ptr<KPX_SwitchDKSFuncsViewModel> switchDKSFuncs_;
};

}  // namespace quorvel

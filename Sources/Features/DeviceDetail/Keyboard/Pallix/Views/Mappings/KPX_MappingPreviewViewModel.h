#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_KeyDrawer.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyFuncCatalogue.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"

namespace quorvel {

class KPX_FeaturesViewModel;

// The mapping page's picture card: the drop zone of the functions dragged from the key-functions
// card. It keeps the keys' assignments as units, built from the profile's mappings when the
// screen opens, and writes each new assignment into the profile and stores it.
class KPX_MappingPreviewViewModel final : public FeatureCardViewModel {
  public:
    struct Unit {
        KPX_UsageScene scene = KPX_UsageScene::defaultScene;
        KPX_KeyPos btn;
        KPX_KeyAction act = KPX_KeyAction::tap1x;
        KPX_KeyFuncPtr func;
    };

    // What the picture shows: nothing lit, every key lit while a drag runs, or one key.
    struct DeviceImageAppearance {
        bool highlighting = false;
        std::vector<KPX_KeyPos> btns;

        static DeviceImageAppearance normal() { return {}; }
        static DeviceImageAppearance allKeys() { return {true, KPX_KeyPos::allKeys()}; }
        friend bool operator==(const DeviceImageAppearance&,
                               const DeviceImageAppearance&) = default;
    };

    explicit KPX_MappingPreviewViewModel(const std::shared_ptr<FeaturesViewModel>& features);
    ~KPX_MappingPreviewViewModel() override;

    FeatureCardContentViewClass contentViewClass() const override;

    KPX_KeyDrawer& drawer();
    KPX_UsageScene scene = KPX_UsageScene::defaultScene;
    std::map<KPX_UsageScene, std::vector<Unit>> allUnits;
    DeviceImageAppearance appearance;

    // The units of the current scene.
    const std::vector<Unit>& units() const;
    // Rebuilds the units from stored records: a record whose key or function (or macro) cannot
    // be found today makes no unit, but stays in the profile. Stores nothing.
    void reload(const std::vector<KPX_KeyFuncProfile>& mappings);
    // Gives the unit's key its function, then writes that key's record into the profile (its
    // first record in place, else a new one at the end; every other record stays as it is) and
    // stores the profile.
    void update(const Unit& unit);
    // The function a drop with that code brings: a fixed function or a stored macro.
    KPX_KeyFuncPtr function(std::int64_t code) const;

    // The screen's features view model; none once the screen is gone.
    std::shared_ptr<KPX_FeaturesViewModel> keyboardFeatures() const;

  private:
    std::vector<KPX_Macro> macros() const;
    void save(const Unit& edited);

    std::unique_ptr<KPX_KeyDrawer> drawer_;
};

}  // namespace quorvel

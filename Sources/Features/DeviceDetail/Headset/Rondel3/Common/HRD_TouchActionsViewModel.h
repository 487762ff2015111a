#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchControlTypes.h"

namespace quorvel {

class HRD_TouchEditorFeatures;
class OutlineSet;

// The button picture card: the assignment of every action in both scenes, the scene the picture
// shows, the buttons' outlines on the headset picture and which of them glow.
class HRD_TouchActionsViewModel final : public FeatureCardViewModel {
  public:
    using Unit = HRD_TouchUnit;

    // Which buttons glow over the dimmed picture.
    struct DeviceImageAppearance {
        bool highlighting = false;
        std::vector<HRD_ButtonPos> btns;
        friend bool operator==(const DeviceImageAppearance&,
                               const DeviceImageAppearance&) = default;
    };
    static const DeviceImageAppearance& defaultAppearance();

    // The name of the picture and of its outline file.
    static constexpr const char* pictureName = "img_hrd";
    static constexpr const char* outlineFileName = "headset_rondel3";

    explicit HRD_TouchActionsViewModel(const std::shared_ptr<FeaturesViewModel>& features);

    // None until the palette chooses a scene.
    std::optional<HRD_UsageScene> scene;
    HRD_TouchUnits allUnits;
    DeviceImageAppearance appearance = defaultAppearance();

    // Rebuilds both scenes from stored controls (a scene missing there takes its defaults).
    void reloadUnits(const HRD_StoredControls& controls);
    std::vector<Unit> units(HRD_ButtonPos button, HRD_UsageScene inScene) const;
    // The function an action carries in a scene; none when the scene has no list.
    std::optional<HRD_CMDTouchControlKeyEnum> function(HRD_TouchAction action,
                                                       HRD_UsageScene inScene) const;
    // Replaces the unit of the same scene, button and action, then stores.
    void updateUnit(const Unit& unit);
    // Writes every scene into the current profile's controls (dropping other keys) and saves it;
    // nothing once the screen's features are gone or the profile is not a Rondel 3 profile.
    void storeUnits();

    // The outlines of the four buttons, read once; a button without outline is left out.
    std::shared_ptr<const OutlineSet> allBtnPosOutlines() const;

    FeatureCardContentViewClass contentViewClass() const override;

  private:
    HRD_TouchEditorFeatures* editorFeatures(std::shared_ptr<FeaturesViewModel>& holder) const;

    mutable std::shared_ptr<const OutlineSet> outlines_;
};

}  // namespace quorvel

/*
 * Holds the editable copy of the Rondel 3 button assignment and writes it back to the profile.
 * Stored controls are expanded into one list of units per scene, an edit overwrites one unit in
 * those lists, and a store then rebuilds the profile's whole controls map from them. Units must
 * therefore be loaded before the first store: storing an empty map would leave the profile with no
 * controls. The features view model is held weakly and locked again for each store.
 */
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchActionsViewModel.h"

#include <algorithm>

#include "Common/UIKit/OutlinePaths.h"
#include "Features/DeviceDetail/Base/FeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorFeatures.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchActionsView.h"
#include "Utils/Log.h"

namespace quorvel {

const HRD_TouchActionsViewModel::DeviceImageAppearance&
HRD_TouchActionsViewModel::defaultAppearance() {
    static const DeviceImageAppearance appearance;
    return appearance;
}

HRD_TouchActionsViewModel::HRD_TouchActionsViewModel(
    const std::shared_ptr<FeaturesViewModel>& features)
    : FeatureCardViewModel(features, std::nullopt) {
    size = QSizeF(930, 620);
    showTitle = false;
    contentEdge = QMarginsF(0, 0, 0, 0);
}

void HRD_TouchActionsViewModel::reloadUnits(const HRD_StoredControls& controls) {
    allUnits = unitsFromControls(controls);
}

std::vector<HRD_TouchActionsViewModel::Unit> HRD_TouchActionsViewModel::units(
    HRD_ButtonPos button, HRD_UsageScene inScene) const {
    return unitsOf(allUnits, button, inScene);
}

// The button is derived from the action, so the search covers only that button's units:
// volRockerPlusHold is looked for among the two units of volPlus.
std::optional<HRD_CMDTouchControlKeyEnum> HRD_TouchActionsViewModel::function(
    HRD_TouchAction action, HRD_UsageScene inScene) const {
    const std::vector<Unit> list = units(buttonOf(action), inScene);
    const auto found = std::find_if(list.begin(), list.end(),
                                    [action](const Unit& unit) { return unit.act == action; });
    if (found == list.end()) {
        return std::nullopt;
    }
    return found->ctrl;
}

// The result of the replacement is not looked at: a unit without a counterpart changes nothing,
// yet the store still runs.
void HRD_TouchActionsViewModel::updateUnit(const Unit& unit) {
    replaceUnit(allUnits, unit);
    storeUnits();
}

// The returned raw pointer points into the object that `holder` keeps alive, so the caller must
// keep `holder` as long as it uses the pointer. Null means that the view model is gone or does not
// implement the editor interface.
HRD_TouchEditorFeatures* HRD_TouchActionsViewModel::editorFeatures(
    std::shared_ptr<FeaturesViewModel>& holder) const {
    holder = featuresVM.lock();
    return dynamic_cast<HRD_TouchEditorFeatures*>(holder.get());
}

void HRD_TouchActionsViewModel::storeUnits() {
    std::shared_ptr<FeaturesViewModel> holder;
    HRD_TouchEditorFeatures* features = editorFeatures(holder);
    if (features == nullptr) {
        return;
    }
    const auto profile = std::dynamic_pointer_cast<HRD_Profile>(holder->profile());
    if (!profile) {
        logError("The button editor has no Rondel 3 profile to store its assignment in");
        return;
    }
    // Set before saveProfile, which takes no argument and stores whatever the current profile
    // holds by then.
    profile->controls = controlsFromUnits(allUnits);
    features->saveProfile();
}

std::shared_ptr<const OutlineSet> HRD_TouchActionsViewModel::allBtnPosOutlines() const {
    // A null result is not remembered as an answer, so the next call asks for the outlines again.
    if (!outlines_) {
        std::vector<std::string> ids;
        for (const HRD_ButtonPos button : allCasesOf(HRD_ButtonPos{})) {
            ids.push_back(outlineId(button));
        }
        outlines_ = outlineSetNamed(outlineFileName, ids);
    }
    return outlines_;
}

FeatureCardContentViewClass HRD_TouchActionsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HRD_TouchActionsView>();
}

}  // namespace quorvel

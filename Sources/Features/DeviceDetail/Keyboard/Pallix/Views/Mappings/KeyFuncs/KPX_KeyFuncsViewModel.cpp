/*
 * Fills the key-function palette's card model with its groups, names the view that draws the body,
 * and gives the switch page its fixed heading.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsViewModel.h"

#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_FeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsView.h"

namespace quorvel {

KPX_KeyFuncsViewModel::KPX_KeyFuncsViewModel(const std::shared_ptr<FeaturesViewModel>& features)
    : FeatureCardViewModel(features, std::nullopt) {
    // The groups keep the order allCasesOf yields; activeGroup stays empty, so a new model has no
    // group open.
    for (const KPX_KeyFuncGroup group : allCasesOf(KPX_KeyFuncGroup{})) {
        groups.push_back(group);
    }
}

FeatureCardContentViewClass KPX_KeyFuncsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<KPX_KeyFuncsView>();
}

std::shared_ptr<KPX_FeaturesViewModel> KPX_KeyFuncsViewModel::keyboardFeatures() const {
    // Null both when the features model is gone and when it is of another kind.
    return std::dynamic_pointer_cast<KPX_FeaturesViewModel>(featuresVM.lock());
}

std::optional<QString> KPX_SwitchDKSFuncsViewModel::customTitle() const {
    return kpxText({"kpx_switch_kds_card_title", "Dynamic Keystroke"});
}

}  // namespace quorvel

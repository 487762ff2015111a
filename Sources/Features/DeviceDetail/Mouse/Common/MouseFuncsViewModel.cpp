/*
 * Binds the function list card to its body by naming MouseFuncsView as the view class.
 */
#include "Features/DeviceDetail/Mouse/Common/MouseFuncsViewModel.h"

#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseFuncsView.h"

namespace quorvel {

FeatureCardContentViewClass MouseFuncsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<MouseFuncsView>();
}

}  // namespace quorvel

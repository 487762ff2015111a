#pragma once

#include "Features/DeviceDetail/Mouse/Common/MouseCardViewModel.h"

namespace quorvel {

// The function list card: the groups of button functions and the functions of one, to drag onto
// the buttons. It keeps no state; the drop on the button card assigns.
class MouseFuncsViewModel : public MouseCardViewModel {
  public:
    using MouseCardViewModel::MouseCardViewModel;

    FeatureCardContentViewClass contentViewClass() const override;
};
using MTB_FuncsViewModel = MouseFuncsViewModel;
using MCV_FuncsViewModel = MouseFuncsViewModel;

}  // namespace quorvel

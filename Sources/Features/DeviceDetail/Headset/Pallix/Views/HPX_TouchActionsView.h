#pragma once

#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsView.h"

namespace quorvel {

// The body of the Pallix button-action card.
class HPX_TouchActionsView final : public TwoButtonActionsView {
    Q_OBJECT
  public:
    HPX_TouchActionsView();
};

}  // namespace quorvel

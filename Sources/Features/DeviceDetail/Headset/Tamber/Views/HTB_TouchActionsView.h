#pragma once

#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsView.h"

namespace quorvel {

// The body of the Tamber button-action card.
class HTB_TouchActionsView final : public TwoButtonActionsView {
    Q_OBJECT
  public:
    HTB_TouchActionsView();
};

}  // namespace quorvel

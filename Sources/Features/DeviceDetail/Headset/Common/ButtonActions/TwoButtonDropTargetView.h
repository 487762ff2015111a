#pragma once

#include "Features/DeviceDetail/Headset/Common/ButtonActions/ButtonActionTargetView.h"

namespace quorvel {

// One drop target of the button-action card: the shared target of the button editors.
using TwoButtonDropTargetView = ButtonActionTargetView;

}  // namespace quorvel

#pragma once

// The Pallix headset's firmware page, card model and card body: the shared firmware page over the
// line's firmware update context.

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Pallix/Common/Firmware/HPX_FirmwareUpdateContext.h"

namespace quorvel {

using HPX_FirmwareViewModel = LineFirmwareViewModel<HPX_FirmwareUpdateContext>;
using HPX_FirmwareUpdateView = FirmwareUpdateView;
using HPX_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

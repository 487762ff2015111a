#pragma once

// The Tamber headset's firmware page, card model and card body: the shared firmware page over the
// line's firmware update context.

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Tamber/Common/Firmware/HTB_FirmwareUpdateContext.h"

namespace quorvel {

using HTB_FirmwareViewModel = LineFirmwareViewModel<HTB_FirmwareUpdateContext>;
using HTB_FirmwareUpdateView = FirmwareUpdateView;
using HTB_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

#pragma once

// The Tamber mouse's firmware page, card model and card body: the shared firmware page over the
// line's firmware update context.

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/Firmware/MTB_FirmwareUpdateContext.h"

namespace quorvel {

using MTB_FirmwareViewModel = LineFirmwareViewModel<MTB_FirmwareUpdateContext>;
using MTB_FirmwareUpdateView = FirmwareUpdateView;
using MTB_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

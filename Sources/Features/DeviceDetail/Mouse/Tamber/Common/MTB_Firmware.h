#pragma once

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/Firmware/MTB_FirmwareUpdateContext.h"

namespace quorvel {

// The Tamber mouse's names of the one firmware page over its line's firmware update context:
// the mouse's card alone.
using MTB_FirmwareViewModel = LineFirmwareViewModel<MTB_FirmwareUpdateContext>;
using MTB_FirmwareUpdateView = FirmwareUpdateView;
using MTB_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

#pragma once

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Mouse/Corvane/Common/Firmware/MCV_FirmwareUpdateContext.h"

namespace quorvel {

// The Corvane mouse's names of the one firmware page over its line's firmware update context:
// the mouse's card alone.
using MCV_FirmwareViewModel = LineFirmwareViewModel<MCV_FirmwareUpdateContext>;
using MCV_FirmwareUpdateView = FirmwareUpdateView;
using MCV_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

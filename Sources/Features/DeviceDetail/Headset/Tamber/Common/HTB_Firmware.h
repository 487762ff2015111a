#pragma once

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Tamber/Common/Firmware/HTB_FirmwareUpdateContext.h"

namespace quorvel {

// The Tamber headset's names of the one firmware page over its line's firmware update context:
// the dongle's card and the headset's.
using HTB_FirmwareViewModel = LineFirmwareViewModel<HTB_FirmwareUpdateContext>;
using HTB_FirmwareUpdateView = FirmwareUpdateView;
using HTB_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

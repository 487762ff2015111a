#pragma once

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Corvane/Common/Firmware/HCV_FirmwareUpdateContext.h"

namespace quorvel {

// The Corvane headset's names of the one firmware page over its line's firmware update context:
// the dongle's card and the headset's.
using HCV_FirmwareViewModel = LineFirmwareViewModel<HCV_FirmwareUpdateContext>;
using HCV_FirmwareUpdateView = FirmwareUpdateView;
using HCV_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

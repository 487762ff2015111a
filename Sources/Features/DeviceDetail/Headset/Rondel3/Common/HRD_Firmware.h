#pragma once

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/Firmware/HRD_FirmwareUpdateContext.h"

namespace quorvel {

// The Rondel 3 headset's names of the one firmware page over its line's firmware update context:
// the dongle's card and the headset's.
using HRD_FirmwareViewModel = LineFirmwareViewModel<HRD_FirmwareUpdateContext>;
using HRD_FirmwareUpdateView = FirmwareUpdateView;
using HRD_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

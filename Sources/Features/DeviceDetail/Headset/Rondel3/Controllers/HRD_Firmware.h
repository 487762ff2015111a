#pragma once

// The Rondel 3 headset's firmware page, card model and card body: the shared firmware page over the
// line's firmware update context.

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/Firmware/HRD_FirmwareUpdateContext.h"

namespace quorvel {

using HRD_FirmwareViewModel = LineFirmwareViewModel<HRD_FirmwareUpdateContext>;
using HRD_FirmwareUpdateView = FirmwareUpdateView;
using HRD_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

#pragma once

// The Corvane headset's firmware page, card model and card body: the shared firmware page over the
// line's firmware update context.

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Corvane/Common/Firmware/HCV_FirmwareUpdateContext.h"

namespace quorvel {

using HCV_FirmwareViewModel = LineFirmwareViewModel<HCV_FirmwareUpdateContext>;
using HCV_FirmwareUpdateView = FirmwareUpdateView;
using HCV_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

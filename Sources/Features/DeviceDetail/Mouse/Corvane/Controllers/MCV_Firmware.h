#pragma once

// The Corvane mouse's firmware page, card model and card body: the shared firmware page over the
// line's firmware update context.

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Mouse/Corvane/Common/Firmware/MCV_FirmwareUpdateContext.h"

namespace quorvel {

using MCV_FirmwareViewModel = LineFirmwareViewModel<MCV_FirmwareUpdateContext>;
using MCV_FirmwareUpdateView = FirmwareUpdateView;
using MCV_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

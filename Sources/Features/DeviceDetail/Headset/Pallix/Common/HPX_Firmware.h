#pragma once

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Pallix/Common/Firmware/HPX_FirmwareUpdateContext.h"

namespace quorvel {

// The Pallix headset's names of the one firmware page over its line's firmware update context:
// the dongle's card and the headset's.
using HPX_FirmwareViewModel = LineFirmwareViewModel<HPX_FirmwareUpdateContext>;
using HPX_FirmwareUpdateView = FirmwareUpdateView;
using HPX_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

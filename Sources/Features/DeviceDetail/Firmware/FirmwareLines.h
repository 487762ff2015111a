#pragma once

// The firmware page, card model and card body of every line that has them: the one firmware page
// over each line's firmware update context.

#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Corvane/Common/Firmware/HCV_FirmwareUpdateContext.h"
#include "Features/DeviceDetail/Headset/Pallix/Common/Firmware/HPX_FirmwareUpdateContext.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/Firmware/HRD_FirmwareUpdateContext.h"
#include "Features/DeviceDetail/Headset/Tamber/Common/Firmware/HTB_FirmwareUpdateContext.h"
#include "Features/DeviceDetail/Mouse/Corvane/Common/Firmware/MCV_FirmwareUpdateContext.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/Firmware/MTB_FirmwareUpdateContext.h"

namespace quorvel {

// Headsets: the dongle's card and the headset's.
using HCV_FirmwareViewModel = LineFirmwareViewModel<HCV_FirmwareUpdateContext>;
using HPX_FirmwareViewModel = LineFirmwareViewModel<HPX_FirmwareUpdateContext>;
using HTB_FirmwareViewModel = LineFirmwareViewModel<HTB_FirmwareUpdateContext>;
using HRD_FirmwareViewModel = LineFirmwareViewModel<HRD_FirmwareUpdateContext>;
// Mice: the mouse's card alone.
using MTB_FirmwareViewModel = LineFirmwareViewModel<MTB_FirmwareUpdateContext>;
using MCV_FirmwareViewModel = LineFirmwareViewModel<MCV_FirmwareUpdateContext>;

using HCV_FirmwareUpdateView = FirmwareUpdateView;
using HPX_FirmwareUpdateView = FirmwareUpdateView;
using HTB_FirmwareUpdateView = FirmwareUpdateView;
using HRD_FirmwareUpdateView = FirmwareUpdateView;
using MTB_FirmwareUpdateView = FirmwareUpdateView;
using MCV_FirmwareUpdateView = FirmwareUpdateView;

using HCV_FirmwareViewController = FirmwareViewController;
using HPX_FirmwareViewController = FirmwareViewController;
using HTB_FirmwareViewController = FirmwareViewController;
using HRD_FirmwareViewController = FirmwareViewController;
using MTB_FirmwareViewController = FirmwareViewController;
using MCV_FirmwareViewController = FirmwareViewController;

}  // namespace quorvel

#pragma once

#include "Device/Headset/Corvane/HCV_DataModel.h"
#include "Device/Headset/Corvane/HeadsetCorvaneCMDEnums.h"
#include "Device/Headset/Corvane/HeadsetCorvaneCMDHandler.h"
#include "Device/Managers/HeadsetDeviceManager.h"

namespace quorvel {

using HeadsetCorvaneDeviceManager = HeadsetDeviceManager<HeadsetSubtype::corvane>;

// Made once, in HeadsetCorvaneDeviceManager.cpp.
extern template class HeadsetDeviceManager<HeadsetSubtype::corvane>;

}  // namespace quorvel

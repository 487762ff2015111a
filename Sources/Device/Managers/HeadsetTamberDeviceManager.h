#pragma once

#include "Device/Headset/Tamber/HTB_DataModel.h"
#include "Device/Headset/Tamber/HeadsetTamberCMDEnums.h"
#include "Device/Headset/Tamber/HeadsetTamberCMDHandler.h"
#include "Device/Managers/HeadsetDeviceManager.h"

namespace quorvel {

using HeadsetTamberDeviceManager = HeadsetDeviceManager<HeadsetSubtype::tamber>;

// Made once, in HeadsetTamberDeviceManager.cpp.
extern template class HeadsetDeviceManager<HeadsetSubtype::tamber>;

}  // namespace quorvel

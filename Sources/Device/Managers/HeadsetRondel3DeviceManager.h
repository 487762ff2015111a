#pragma once

#include "Device/Headset/Rondel3/HRD_DataModel.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDEnums.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDHandler.h"
#include "Device/Managers/HeadsetDeviceManager.h"

namespace quorvel {

using HeadsetRondel3DeviceManager = HeadsetDeviceManager<HeadsetSubtype::rondel3>;

// Made once, in HeadsetRondel3DeviceManager.cpp.
extern template class HeadsetDeviceManager<HeadsetSubtype::rondel3>;

}  // namespace quorvel

#pragma once

#include "Device/Headset/Rondel3/HRD_DataModel.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDEnums.h"
#include "Device/Managers/HeadsetDeviceManager.h"

namespace quorvel {

using HeadsetRondel3DeviceManager = HeadsetDeviceManager<HeadsetSubtype::rondel3>;

}  // namespace quorvel

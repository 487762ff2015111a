#pragma once

#include "Device/Headset/Pallix/HPX_DataModel.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDEnums.h"
#include "Device/Managers/HeadsetDeviceManager.h"

namespace quorvel {

using HeadsetPallixDeviceManager = HeadsetDeviceManager<HeadsetSubtype::pallix>;

}  // namespace quorvel

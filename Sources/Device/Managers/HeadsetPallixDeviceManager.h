#pragma once

#include "Device/Headset/Pallix/HPX_DataModel.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDEnums.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDHandler.h"
#include "Device/Managers/HeadsetDeviceManager.h"

namespace quorvel {

using HeadsetPallixDeviceManager = HeadsetDeviceManager<HeadsetSubtype::pallix>;

// Made once, in HeadsetPallixDeviceManager.cpp.
extern template class HeadsetDeviceManager<HeadsetSubtype::pallix>;

}  // namespace quorvel

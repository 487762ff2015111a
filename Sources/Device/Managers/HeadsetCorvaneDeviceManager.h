#pragma once

#include "Device/Headset/Corvane/HCV_DataModel.h"
#include "Device/Headset/Corvane/HeadsetCorvaneCMDEnums.h"
#include "Device/Managers/HeadsetDeviceManager.h"

namespace quorvel {

using HeadsetCorvaneDeviceManager = HeadsetDeviceManager<HeadsetSubtype::corvane>;

}  // namespace quorvel

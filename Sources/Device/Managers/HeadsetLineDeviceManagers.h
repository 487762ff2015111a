#pragma once

// Every headset line's device manager, for code that needs each line's manager type (it folds over
// the registry). This is the one shared file of the managers that a new headset line adds itself
// to: one include per line, nothing else.

#include "Device/Managers/HeadsetCorvaneDeviceManager.h"
#include "Device/Managers/HeadsetPallixDeviceManager.h"
#include "Device/Managers/HeadsetRondel3DeviceManager.h"
#include "Device/Managers/HeadsetTamberDeviceManager.h"

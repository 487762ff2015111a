#pragma once

// Every headset line's screens, each of which declares its line's entry, for the shared code that
// reaches each line's entry through the registry. This is the one shared file of the screens that
// a new headset line adds itself to: one include per line, nothing else.

#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/DeviceDetail/Headset/Pallix/Controllers/HPX_Screens.h"
#include "Features/DeviceDetail/Headset/Rondel3/Controllers/HRD_Screens.h"
#include "Features/DeviceDetail/Headset/Tamber/Controllers/HTB_Screens.h"

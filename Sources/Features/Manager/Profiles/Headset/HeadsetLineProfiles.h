#pragma once

// Every headset line's profile record and profile manager, for code that must see them all (a
// fold over the lines needs each line's HeadsetLineProfileManager in sight). A new line adds its
// include here.

#include "Features/Manager/Profiles/Headset/Corvane/HCV_ProfileManager.h"
#include "Features/Manager/Profiles/Headset/Pallix/HPX_ProfileManager.h"
#include "Features/Manager/Profiles/Headset/Rondel3/HRD_ProfileManager.h"
#include "Features/Manager/Profiles/Headset/Tamber/HTB_ProfileManager.h"

#pragma once

#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"
#include "Features/Manager/Profiles/ProfileManagerBase.h"

namespace quorvel {

// The keyboard manager of every keyboard line (each under its own device type and stored list);
// nothing is sent to a keyboard.
class KPX_ProfileManager final : public AnyKeyboardProfileManager {
  public:
    KPX_ProfileManager(DeviceType type, ProfileStore& store)
        : AnyKeyboardProfileManager(type, KPX_Profile::recordClass(), store) {}
};

}  // namespace quorvel

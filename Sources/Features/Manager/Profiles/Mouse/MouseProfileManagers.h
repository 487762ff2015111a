#pragma once

#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"
#include "Features/Manager/Profiles/ProfileManagerBase.h"

namespace quorvel {

// The mouse managers keep their line's profiles; nothing is sent to a mouse, so applying a
// profile only checks its class.
class MTB_ProfileManager final : public AnyMouseProfileManager {
  public:
    MTB_ProfileManager(DeviceType type, ProfileStore& store)
        : AnyMouseProfileManager(type, MTB_Profile::recordClass(), store) {}
};

class MCV_ProfileManager final : public AnyMouseProfileManager {
  public:
    MCV_ProfileManager(DeviceType type, ProfileStore& store)
        : AnyMouseProfileManager(type, MCV_Profile::recordClass(), store) {}
};

}  // namespace quorvel

/*
 * Binds the Tamber profile record to the shared volume-and-main-button manager and registers the
 * result as the manager of the tamber subtype.
 */
#pragma once

#include <memory>

#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfileManagers.h"
#include "Features/Manager/Profiles/Headset/Tamber/HTB_Profile.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// Declared ahead because the delegate alias needs the name before the class is defined.
class HTB_ProfileManager;
using HTB_ProfileManagerUpdateDelegate = HeadsetProfileManagerUpdateDelegate<HTB_ProfileManager>;

class HTB_ProfileManager final
    : public VolumeAndMainButtonProfileManager<HTB_ProfileManager, HTB_Profile> {
  public:
    HTB_ProfileManager(DeviceType type, ProfileStore& store,
                       std::shared_ptr<HeadsetCommandSender> sender)
        : VolumeAndMainButtonProfileManager(type, store, std::move(sender)) {}
};

// Maps the subtype to its manager at compile time.
template <>
struct HeadsetLineProfileManager<HeadsetSubtype::tamber> {
    using type = HTB_ProfileManager;
};

}  // namespace quorvel

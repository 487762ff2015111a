/*
 * Binds the Pallix profile record to the shared volume-and-main-button manager and registers the
 * result as the manager of the pallix subtype.
 */
#pragma once

#include <memory>

#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfileManagers.h"
#include "Features/Manager/Profiles/Headset/Pallix/HPX_Profile.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// Declared ahead because the delegate alias needs the name before the class is defined.
class HPX_ProfileManager;
using HPX_ProfileManagerUpdateDelegate = HeadsetProfileManagerUpdateDelegate<HPX_ProfileManager>;

class HPX_ProfileManager final
    : public VolumeAndMainButtonProfileManager<HPX_ProfileManager, HPX_Profile> {
  public:
    HPX_ProfileManager(DeviceType type, ProfileStore& store,
                       std::shared_ptr<HeadsetCommandSender> sender)
        : VolumeAndMainButtonProfileManager(type, store, std::move(sender)) {}
};

// Maps the subtype to its manager at compile time.
template <>
struct HeadsetLineProfileManager<HeadsetSubtype::pallix> {
    using type = HPX_ProfileManager;
};

}  // namespace quorvel

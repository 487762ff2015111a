#pragma once

#include "Features/Manager/Profiles/Headset/HeadsetProfileManagers.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"

namespace quorvel {

// What the touches page of a two-button line does after the user gave a button action a new
// function: the profile manager of the profile's device type, when it is the line's
// (`LineManager`), sends the profile's controls to the headset. Returns whether it was handed on;
// a profile of another line is handed to no manager.
template <typename LineManager>
bool handTouchControlsToProfileManager(ProfileManagersManager& managers,
                                       const ProfilePtr& profile) {
    if (!profile) {
        return false;
    }
    auto* manager = dynamic_cast<LineManager*>(managers.manager(*profile));
    if (manager == nullptr) {
        return false;
    }
    manager->syncTouchControlsToDevice(*profile);
    return true;
}

}  // namespace quorvel

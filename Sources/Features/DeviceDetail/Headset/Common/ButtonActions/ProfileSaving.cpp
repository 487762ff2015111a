/*
 * Looks up the manager responsible for a profile and stores the profile there; the caller gets no
 * result, so a failure shows only in the log.
 */
#include "Features/DeviceDetail/Headset/Common/ButtonActions/ProfileSaving.h"

#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Utils/Log.h"

namespace quorvel {

void saveThroughProfileManagers(const ProfilePtr& profile) {
    if (!profile) {
        return;
    }
    ProfileManagerBase* manager = ProfileManagersManager::shared().manager(*profile);
    if (manager == nullptr) {
        logError("No profile manager for profile " + profile->id + " of " + profile->typeVal +
                 "; not saved");
        return;
    }
    // A value returned here is the reason for refusal; none means success.
    if (const auto problem = manager->upsert(profile)) {
        logError("Profile " + profile->id +
                 " not saved: " + std::string(profileErrorText(*problem).fallback));
    }
}

}  // namespace quorvel

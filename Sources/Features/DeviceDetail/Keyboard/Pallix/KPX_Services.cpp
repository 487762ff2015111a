/*
 * Supplies what the keyboard screens reach outside themselves: a save function that finds the
 * profile's manager and hands it the profile, pointers to the shared macro list and default
 * notification centre, and the drag channel.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_Services.h"

#include "Features/Common/Core/NotificationCenter.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Utils/Log.h"

namespace quorvel {

KPX_Services KPX_Services::standard() {
    KPX_Services services;
    services.saveProfile = [](const std::shared_ptr<KPX_Profile>& profile) {
        if (!profile) {
            return;
        }
        // Looked up at each save, not when the services are built, so the profile passed in
        // decides which manager is used.
        ProfileManagerBase* manager = ProfileManagersManager::shared().manager(*profile);
        if (manager == nullptr) {
            logError("No profile manager for the keyboard profile's type " + profile->typeVal,
                     "KPX");
            return;
        }
        if (manager->upsert(profile)) {
            logError("The keyboard profile " + profile->id + " could not be stored", "KPX");
        }
    };
    services.macros = &KPX_MacroStore::shared();
    services.center = &NotificationCenter::defaultCenter();
    return services;
}

const FunctionDragChannel& keyboardDragChannel() {
    // Built on the first call and kept, so later callers get the same channel.
    static const FunctionDragChannel channel = FunctionDragChannel::forLine("kpx");
    return channel;
}

}  // namespace quorvel

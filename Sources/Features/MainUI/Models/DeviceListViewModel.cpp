/*
 * Matches card models to the current device list and passes profile choices on to the profile
 * managers. Reloading rebuilds the cards that the other two methods depend on: a profile change
 * finds its manager by the profile's type, a headset connection by the current profile of the
 * first card of that type. Without a directory or a manager, nothing is sent.
 */
#include "Features/MainUI/Models/DeviceListViewModel.h"

#include <algorithm>

#include "Utils/Log.h"

namespace quorvel {

void DeviceListViewModel::reloadDevices(const std::vector<DeviceMetadataPtr>& devices) {
    std::vector<std::shared_ptr<DeviceCardViewModel>> listed = std::move(cards_);
    cards_.clear();
    cards_.reserve(devices.size());
    for (const DeviceMetadataPtr& device : devices) {
        // A device that went and came back is a new one: its card starts afresh.
        const auto kept = std::find_if(listed.begin(), listed.end(), [&device](const auto& card) {
            // Cards already taken over are left as null pointers by the move below, so the null
            // check must come before the dereference. A device listed twice thus gets its old card
            // first and a new one second.
            return card != nullptr && card->device() == device;
        });
        if (kept != listed.end()) {
            cards_.push_back(std::move(*kept));
        } else {
            cards_.push_back(std::make_shared<DeviceCardViewModel>(device, directory_));
        }
    }
    devices_ = devices;
}

void DeviceListViewModel::profileWillChange(DeviceCardViewModel& card,
                                            const DeviceProfileEntry& entry, bool isCreateNew) {
    if (!entry) {
        return;
    }
    logDebug("Current Profile is : " + card.displayName(entry->profile).toStdString());
    DeviceProfileManager* manager =
        directory_ != nullptr ? directory_->managerFor(entry->profile.type) : nullptr;
    if (manager == nullptr) {
        return;
    }
    if (isCreateNew) {
        manager->add(entry->profile);
        return;
    }
    // The id is stored before the sync and the update notice, so whatever reads the last profile
    // id during those calls finds the new choice.
    manager->setLastProfileId(entry->profile.id);
    manager->syncProfileToDevice(entry->profile);
    manager->profilesDidUpdate();
}

bool DeviceListViewModel::headsetConnected(HeadsetSubtype line) {
    const DeviceType wanted = DeviceType::headset(line);
    for (const auto& card : cards_) {
        if (!(card->deviceType() == wanted)) {
            continue;
        }
        const std::optional<CardProfile> profile = card->currentProfile();
        DeviceProfileManager* manager =
            profile && directory_ != nullptr ? directory_->managerFor(profile->type) : nullptr;
        if (manager == nullptr) {
            logWarning("A " + wanted.description() +
                       " headset connected, but its card has no current profile to apply");
            return false;
        }
        manager->syncProfileToDevice(*profile);
        return true;
    }
    return false;
}

}  // namespace quorvel

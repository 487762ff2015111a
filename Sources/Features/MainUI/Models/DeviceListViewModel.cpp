#include "Features/MainUI/Models/DeviceListViewModel.h"

#include "Utils/Log.h"

namespace quorvel {

void DeviceListViewModel::reloadDevices(const std::vector<DeviceMetadataPtr>& devices) {
    devices_ = devices;
    cards_.clear();
    cards_.reserve(devices.size());
    for (const DeviceMetadataPtr& device : devices) {
        cards_.push_back(std::make_shared<DeviceCardViewModel>(device, directory_));
    }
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

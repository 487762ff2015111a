#pragma once

#include <memory>
#include <vector>

#include "Features/MainUI/Models/DeviceCardViewModel.h"

namespace quorvel {

// The rules of the device list: one card model per listed device, and what a profile change on
// a card or a headset's connection does to the profile managers and the devices.
class DeviceListViewModel {
  public:
    explicit DeviceListViewModel(ProfileDirectory* directory) : directory_(directory) {}

    // One card model per device, in order: a device listed already keeps its model, with its open
    // list and name entry; a device that came gets a new one.
    void reloadDevices(const std::vector<DeviceMetadataPtr>& devices);
    const std::vector<DeviceMetadataPtr>& devices() const { return devices_; }
    const std::vector<std::shared_ptr<DeviceCardViewModel>>& cardViewModels() const {
        return cards_;
    }

    // A card made `entry` its current profile: a new profile is added (which makes it current,
    // applies and stores it); an existing one becomes the stored last profile and is applied.
    void profileWillChange(DeviceCardViewModel& card, const DeviceProfileEntry& entry,
                           bool isCreateNew);

    // A headset of `line` connected: the current profile of that headset's card goes to it.
    // Returns whether a profile was sent (no card of the line or no current profile: none).
    bool headsetConnected(HeadsetSubtype line);

  private:
    ProfileDirectory* directory_;
    std::vector<DeviceMetadataPtr> devices_;
    std::vector<std::shared_ptr<DeviceCardViewModel>> cards_;
};

}  // namespace quorvel

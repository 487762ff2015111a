/*
 * Keeps a mutex-guarded list of mouse entries, filled once with two defaults and then changed by
 * the USB match and removal callbacks. Readers get a copy of the list, so they can walk it without
 * the lock while a callback changes the original.
 */
#include "Device/Managers/MouseCorvaneDeviceManager.h"

#include <algorithm>

#include "Ports/NeverDestroyed.h"

namespace quorvel {

MouseCorvaneDeviceManager& MouseCorvaneDeviceManager::shared() {
    static NeverDestroyed<MouseCorvaneDeviceManager> instance;
    return instance.get();
}

void MouseCorvaneDeviceManager::addDefaultMouseDevices() {
    // exchange() returns the old value, so of several concurrent calls just one adds the entries.
    if (initStatus_.exchange(true)) {
        return;
    }
    const std::lock_guard lock{mutex_};
    deviceModelList_.push_back(
        std::make_shared<DeviceMetadata>(DeviceType::mouse(MouseSubtype::corvane)));
    deviceModelList_.push_back(
        std::make_shared<DeviceMetadata>(DeviceType::mouse(MouseSubtype::tamber)));
}

std::vector<DeviceMetadataPtr> MouseCorvaneDeviceManager::deviceModelList() const {
    const std::lock_guard lock{mutex_};
    return deviceModelList_;
}

int MouseCorvaneDeviceManager::usbDeviceId() const {
    const std::lock_guard lock{mutex_};
    return usbDeviceId_;
}

void MouseCorvaneDeviceManager::usbDidMatched(USBConnection&, const HidDevicePtr&) {
    const std::lock_guard lock{mutex_};
    usbDeviceId_ = 1;
    deviceModelList_.push_back(
        std::make_shared<DeviceMetadata>(DeviceType::mouse(MouseSubtype::corvane)));
}

void MouseCorvaneDeviceManager::usbDidRemoved(USBConnection&, const HidDevicePtr&) {
    const std::lock_guard lock{mutex_};
    usbDeviceId_ = DEVICE_ID_INVALID;
    const auto corvane = DeviceType::mouse(MouseSubtype::corvane).rawValue();
    // The search runs from the front: after the defaults and one match, [corvane, tamber, corvane]
    // becomes [tamber, corvane]. With no Corvane entry left, the list stays as it is.
    const auto entry = std::find_if(
        deviceModelList_.begin(), deviceModelList_.end(),
        [corvane](const auto& device) { return device->type().rawValue() == corvane; });
    if (entry != deviceModelList_.end()) {
        deviceModelList_.erase(entry);
    }
}

void MouseCorvaneDeviceManager::usbDidReceivedReport(USBConnection&, const USBReportData&) {}

}  // namespace quorvel

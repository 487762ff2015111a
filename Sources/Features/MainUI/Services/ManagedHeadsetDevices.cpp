/*
 * Adapts the per-line headset managers to the interface the screens use. Managers are added first,
 * and later calls look them up by line. Starting, listing and listening go through a filter that
 * admits just the lines of the main window, while data models and online state are answered for
 * every added line. Connect forwarders are owned here, since the managers hold them weakly.
 */
#include "Features/MainUI/Services/ManagedHeadsetDevices.h"

#include <atomic>

#include "Device/Managers/MouseCorvaneDeviceManager.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"

namespace quorvel {

ManagedHeadsetDevices::ManagedHeadsetDevices(MouseCorvaneDeviceManager* mice) : mice_(mice) {}

std::unique_ptr<ManagedHeadsetDevices> ManagedHeadsetDevices::shared() {
    auto devices = std::make_unique<ManagedHeadsetDevices>(&MouseCorvaneDeviceManager::shared());
    forEachHeadsetLine(
        [&]<HeadsetSubtype Line>() { devices->add(HeadsetDeviceManager<Line>::shared()); });
    return devices;
}

ManagedHeadsetDevices::~ManagedHeadsetDevices() {
    // Takes this adapter's registrations out of the managers, which outlive it, before the
    // forwarders are destroyed with the map.
    for (const auto& [key, delegate] : delegates_) {
        if (const ManagedLine* line = listedLine(key.first)) {
            line->manager->removeDeviceConnectStatusDelegate(key.second);
        }
    }
}

const ManagedHeadsetDevices::ManagedLine* ManagedHeadsetDevices::listedLine(
    HeadsetSubtype line) const {
    const auto found = lines_.find(line);
    if (found == lines_.end() || !headsetLineEntry(line).listedInMainWindow) {
        return nullptr;
    }
    return &found->second;
}

void ManagedHeadsetDevices::startManagers() {
    for (const HeadsetSubtype line : mainWindowHeadsetLines()) {
        const ManagedLine* managed = listedLine(line);
        // The init status guards against a second start: a manager already marked gets no further
        // timer or threads when this is called again.
        if (managed != nullptr && !managed->manager->initStatus()) {
            managed->manager->setInitStatus(true);
            managed->manager->startCheckDeviceTimer();
            managed->manager->startReadThread();
            managed->manager->startWriteThread();
        }
    }
    if (mice_ != nullptr) {
        mice_->addDefaultMouseDevices();
    }
}

void ManagedHeadsetDevices::whenFirstScanned(std::function<void()> answered) {
    // Managers are collected before any is asked, so the counter starts at the full number.
    // Counting while asking could let an early answer reach zero too soon.
    std::vector<HeadsetDeviceManagerBase*> managers;
    for (const HeadsetSubtype line : mainWindowHeadsetLines()) {
        if (const ManagedLine* managed = listedLine(line)) {
            managers.push_back(managed->manager);
        }
    }
    if (managers.empty()) {
        mainRunLoop().post(std::move(answered));
        return;
    }
    // Each manager answers after it told its listeners what it found, and they post what they do
    // about it to the main run loop: one more turn there, and that has run too.
    auto remaining = std::make_shared<std::atomic<std::size_t>>(managers.size());
    // Each manager gets its own copy of this callback, but all copies share one counter. With
    // three managers fetch_sub returns 3, 2 and 1, and the one that sees 1 posts the answer, so it
    // is posted once.
    auto lineAnswered = [remaining, answered = std::move(answered)] {
        if (remaining->fetch_sub(1) == 1) {
            mainRunLoop().post(answered);
        }
    };
    for (HeadsetDeviceManagerBase* manager : managers) {
        manager->whenFirstChecked(lineAnswered);
    }
}

std::vector<DeviceMetadataPtr> ManagedHeadsetDevices::devices(HeadsetSubtype line) const {
    const ManagedLine* managed = listedLine(line);
    return managed != nullptr ? managed->manager->deviceModelList()
                              : std::vector<DeviceMetadataPtr>{};
}

void ManagedHeadsetDevices::addConnectListener(
    HeadsetSubtype line, const std::string& tag,
    const std::shared_ptr<HeadsetConnectListener>& listener) {
    if (const ManagedLine* managed = listedLine(line)) {
        // The new forwarder is registered before the assignment releases an earlier one under the
        // same line and tag.
        delegates_[{line, tag}] = managed->addConnectForwarder(tag, listener);
    }
}

void ManagedHeadsetDevices::removeConnectListener(HeadsetSubtype line, const std::string& tag) {
    // A tag this adapter did not register stops here, so the manager is not asked to remove it.
    if (delegates_.erase({line, tag}) == 0) {
        return;
    }
    if (const ManagedLine* managed = listedLine(line)) {
        managed->manager->removeDeviceConnectStatusDelegate(tag);
    }
}

std::shared_ptr<DataModel> ManagedHeadsetDevices::dataModel(HeadsetSubtype line) const {
    // Looks in the map directly, not through listedLine, so a line missing from the main window
    // still has its model.
    const auto found = lines_.find(line);
    return found != lines_.end() ? found->second.lineModel().model : nullptr;
}

bool ManagedHeadsetDevices::isOnline(HeadsetSubtype line) const {
    const auto found = lines_.find(line);
    return found != lines_.end() && found->second.lineModel().online;
}

}  // namespace quorvel

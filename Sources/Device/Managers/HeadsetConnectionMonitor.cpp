#include "Device/Managers/HeadsetConnectionMonitor.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"
#include "Ports/HidManager.h"
#include "Utils/Log.h"

namespace quorvel {

HeadsetConnectionMonitor::HeadsetConnectionMonitor(HeadsetConnectionOwner& owner,
                                                   std::string_view tag, std::int32_t vid,
                                                   std::int32_t pid, DeviceType deviceType)
    : owner_(owner), tag_(tag), vid_(vid), pid_(pid), deviceType_(deviceType) {}

// A step run later on the run loop, skipped once the monitor is gone.
template <typename Step>
std::function<void()> HeadsetConnectionMonitor::onLoop(Step step) {
    return [weak = weak_from_this(), step] {
        if (const auto self = weak.lock()) {
            ((*self).*step)();
        }
    };
}

void HeadsetConnectionMonitor::startCheckDeviceTimer() {
    {
        const std::lock_guard lock{mutex_};
        if (checkStarted_) {
            return;
        }
        checkStarted_ = true;
    }
    followCheckTicks();
    // The first check runs at once: a dongle that is already plugged in is found at start, not
    // a whole tick later.
    owner_.loop().post(onLoop(&HeadsetConnectionMonitor::checkDeviceTimerHandle));
}

void HeadsetConnectionMonitor::whenFirstChecked(std::function<void()> answered) {
    {
        const std::lock_guard lock{mutex_};
        if (!firstCheckDone_) {
            firstCheckWaiters_.push_back(std::move(answered));
            return;
        }
    }
    owner_.loop().post(std::move(answered));
}

std::vector<std::function<void()>> HeadsetConnectionMonitor::takeFirstCheckWaiters() {
    const std::lock_guard lock{mutex_};
    if (firstCheckDone_) {
        return {};
    }
    firstCheckDone_ = true;
    return std::exchange(firstCheckWaiters_, {});
}

void HeadsetConnectionMonitor::firstCheckDone() {
    for (auto& answered : takeFirstCheckWaiters()) {
        owner_.loop().post(std::move(answered));
    }
}

void HeadsetConnectionMonitor::presentDevicesReported() {
    // The match of a device present ran right before this, and what its listeners do about it
    // is posted: these run now, so that what they post comes before what those posts post in
    // turn (the list shows the headset before its card is asked for the profile to push).
    for (auto& answered : takeFirstCheckWaiters()) {
        answered();
    }
}

void HeadsetConnectionMonitor::followCheckTicks() {
    const bool device = owner_.hasDevice();
    const std::lock_guard lock{mutex_};
    const bool settled = connection_ != nullptr && !device &&
                         connectStatus_ == DeviceConnectStatusEnum::disconnected &&
                         connectCount_ == 0 && !removalUntold_;
    if (!checkStarted_ || pause_ || settled) {
        checkTimer_.cancel();
    } else if (!checkTimer_.isValid()) {
        checkTimer_ = owner_.loop().startSharedTimer(
            CHECK_DEVICE_INTERVAL, onLoop(&HeadsetConnectionMonitor::checkDeviceTimerHandle));
    }
}

void HeadsetConnectionMonitor::setPaused(bool pause) {
    pause_ = pause;
    followCheckTicks();
}

bool HeadsetConnectionMonitor::isChecking() const {
    const std::lock_guard lock{mutex_};
    return checkTimer_.isValid();
}

void HeadsetConnectionMonitor::stop() {
    std::shared_ptr<USBConnection> connection;
    {
        const std::lock_guard lock{mutex_};
        checkStarted_ = false;
        checkTimer_.cancel();
        deviceInfoSyncTimer_.cancel();
        connection = std::move(connection_);
    }
    connection.reset();
}

void HeadsetConnectionMonitor::checkDeviceTimerHandle() {
    if (pause_) {
        return;
    }
    bool hasConnection = false;
    {
        const std::lock_guard lock{mutex_};
        hasConnection = connection_ != nullptr;
    }
    if (!hasConnection) {
        std::shared_ptr<USBConnection> connection;
        try {
            // The first check is done once the HID manager has told whether the device is there,
            // which it may learn after the connection is made.
            connection = std::make_shared<USBConnection>(
                pid_, vid_, owner_.hid(), owner_.loop(),
                onLoop(&HeadsetConnectionMonitor::presentDevicesReported));
        } catch (const HidError& error) {
            // Tried again on the next tick; one line per failure streak, not one every 0.8 s.
            const std::lock_guard lock{mutex_};
            if (!connectionFailureLogged_) {
                connectionFailureLogged_ = true;
                logWarning(std::string("USB connection not opened: ") + error.what(), tag_);
            }
        }
        if (connection == nullptr) {
            firstCheckDone();
            return;
        }
        connection->setDelegate(owner_.connectionDelegate());
        {
            const std::lock_guard lock{mutex_};
            connectionFailureLogged_ = false;
            connection_ = std::move(connection);
        }
        followCheckTicks();
        return;
    }
    if (owner_.hasDevice()) {
        deviceConnectedHandle();
    } else {
        deviceDisconnectedHandle();
    }
}

void HeadsetConnectionMonitor::deviceConnectedHandle() {
    std::int64_t count = 0;
    bool connectedNow = false;
    DeviceConnectStatusEnum status = DeviceConnectStatusEnum::disconnected;
    {
        const std::lock_guard lock{mutex_};
        count = connectCount_++;
        if (count == 1 && connectStatus_ == DeviceConnectStatusEnum::disconnected) {
            connectStatus_ = DeviceConnectStatusEnum::connected;
            connectedNow = true;
        }
        status = connectStatus_;
    }
    if (connectedNow) {
        owner_.askDeviceInformation();
        startDeviceInfoSyncTimer();
    }
    if (count == 2) {
        owner_.notifyConnectStatus(status);
    }
    followCheckTicks();
}

void HeadsetConnectionMonitor::deviceDisconnectedHandle() {
    RunLoop& runLoop = owner_.loop();
    if (!runLoop.isLoopThread()) {
        runLoop.post(onLoop(&HeadsetConnectionMonitor::deviceDisconnectedHandle));
        return;
    }
    bool disconnectedNow = false;
    {
        const std::lock_guard lock{mutex_};
        // A device that left the list is told even when the status was disconnected already
        // (after a firmware update's restart, or before the ticks connected it): the listeners
        // rebuild the list they show only when told, and would keep its card for good.
        if (connectStatus_ == DeviceConnectStatusEnum::connected || removalUntold_) {
            connectStatus_ = DeviceConnectStatusEnum::disconnected;
            deviceInfoSyncTimer_.cancel();
            removalUntold_ = false;
            disconnectedNow = true;
        }
        connectCount_ = 0;
    }
    if (disconnectedNow) {
        owner_.resetDeviceDataModel();
        owner_.notifyConnectStatus(DeviceConnectStatusEnum::disconnected);
    }
    followCheckTicks();
}

void HeadsetConnectionMonitor::startDeviceInfoSyncTimer() {
    const std::lock_guard lock{mutex_};
    if (deviceInfoSyncTimer_.isValid()) {
        return;
    }
    deviceInfoSyncTimer_ =
        owner_.loop().startTimer(DEVICE_INFO_SYNC_INTERVAL, true,
                                 onLoop(&HeadsetConnectionMonitor::deviceInfoSyncTimerHandle));
}

void HeadsetConnectionMonitor::deviceInfoSyncTimerHandle() {
    using Builder = HeadsetPallixCMDBuilderUtil;
    // A query still waiting from an earlier tick is not asked again: a headset that stops
    // answering would otherwise pile up six queries a second in front of the user's commands.
    const HeadsetDeviceInfoPresence present = owner_.deviceInfoPresence();
    if (!present.deviceProduct) {
        owner_.askUnlessWaiting(Builder::deviceProductGetCMDSend());
    }
    if (!present.deviceVersion) {
        owner_.askUnlessWaiting(Builder::deviceVersionGetCMDSend());
    }
    if (!present.dongleVersion) {
        owner_.askUnlessWaiting(Builder::dongleVersionGetCMDSend());
    }
    if (!present.dongleProduct) {
        owner_.askUnlessWaiting(Builder::dongleProductGetCMDSend());
    }
    if (!present.soundEQ) {
        owner_.askUnlessWaiting(Builder::soundEQGetCMDSend());
    }
    if (!present.micStatus) {
        owner_.askUnlessWaiting(Builder::micStatusGetCMDSend());
    }
    if (present.deviceProduct && present.deviceVersion && present.dongleVersion &&
        present.dongleProduct && present.soundEQ && present.micStatus) {
        const std::lock_guard lock{mutex_};
        deviceInfoSyncTimer_.cancel();
    }
}

void HeadsetConnectionMonitor::deviceMatched() {
    {
        const std::lock_guard lock{mutex_};
        deviceModelList_.push_back(std::make_shared<DeviceMetadata>(deviceType_));
    }
    // The steps the check ticks would take 0.8 s apart (connect, ask, tell the listeners) need
    // nothing but the matched device, so they run now. While a firmware update holds the manager
    // paused, the ticks after the pause take them as before.
    if (pause_) {
        return;
    }
    for (int step = 0; step < 3 && deviceConnectCount() < 3; ++step) {
        deviceConnectedHandle();
    }
    followCheckTicks();
}

void HeadsetConnectionMonitor::deviceRemoved() {
    {
        const std::lock_guard lock{mutex_};
        const auto headset =
            std::find_if(deviceModelList_.begin(), deviceModelList_.end(),
                         [](const auto& entry) { return entry->type().isHeadset(); });
        if (headset != deviceModelList_.end()) {
            deviceModelList_.erase(headset);
            removalUntold_ = true;
        }
    }
    // Told at once, like a match; a paused manager leaves it to the ticks after the pause.
    if (!pause_) {
        deviceDisconnectedHandle();
    }
    followCheckTicks();
}

DeviceConnectStatusEnum HeadsetConnectionMonitor::deviceConnectStatus() const {
    const std::lock_guard lock{mutex_};
    return connectStatus_;
}

std::int64_t HeadsetConnectionMonitor::deviceConnectCount() const {
    const std::lock_guard lock{mutex_};
    return connectCount_;
}

std::vector<DeviceMetadataPtr> HeadsetConnectionMonitor::deviceModelList() const {
    const std::lock_guard lock{mutex_};
    return deviceModelList_;
}

std::shared_ptr<USBConnection> HeadsetConnectionMonitor::connection() const {
    const std::lock_guard lock{mutex_};
    return connection_;
}

bool HeadsetConnectionMonitor::isDeviceInfoSyncRunning() const {
    const std::lock_guard lock{mutex_};
    return deviceInfoSyncTimer_.isValid();
}

}  // namespace quorvel

#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Device/Common/DeviceCMDRecords.h"
#include "Device/Managers/USBConnection.h"
#include "Ports/RunLoop.h"
#include "Utils/ByteUtils.h"
#include "Utils/DeviceType.h"

namespace quorvel {

class HidManager;

// Which of the six device-info records the data model holds.
struct HeadsetDeviceInfoPresence {
    bool deviceProduct = false;
    bool deviceVersion = false;
    bool dongleVersion = false;
    bool dongleProduct = false;
    bool soundEQ = false;
    bool micStatus = false;
};

// What the connection monitor asks of the manager it works for.
class HeadsetConnectionOwner {
  public:
    HeadsetConnectionOwner() = default;
    HeadsetConnectionOwner(const HeadsetConnectionOwner&) = delete;
    HeadsetConnectionOwner& operator=(const HeadsetConnectionOwner&) = delete;
    virtual ~HeadsetConnectionOwner() = default;

    virtual HidManager& hid() const = 0;
    virtual RunLoop& loop() const = 0;
    // Told of the connection's matched device, its removal and its reports.
    virtual std::weak_ptr<USBDelegate> connectionDelegate() = 0;
    virtual bool hasDevice() const = 0;
    // The six device queries, asked once a device is connected.
    virtual void askDeviceInformation() = 0;
    // Queues an information query unless the same query still waits in the queue.
    virtual void askUnlessWaiting(const std::optional<Bytes>& frame) = 0;
    virtual HeadsetDeviceInfoPresence deviceInfoPresence() const = 0;
    virtual void resetDeviceDataModel() = 0;
    virtual void notifyConnectStatus(DeviceConnectStatusEnum status) = 0;
};

// The connection state of one line: the USB connection made on the first check (at start, then
// every 0.8 s until it opens), the connected state (a device that matches is connected, asked its
// six device queries and announced at once; the 0.8 s check ticks catch what happened while a
// firmware update paused the manager), the one-second device-info sync and the list of devices
// shown. Timers and USB callbacks run on the run loop's thread; the state is readable from any.
//
// The check ticks of every line run on the loop's one shared 0.8 s timer, and a monitor leaves it
// while a tick could change nothing: while paused, and once its connection is open with no device
// matched and the disconnection told. A match, a removal, a disconnection and the end of a pause
// bring the ticks back; so an idle application with no device is not woken at all.
class HeadsetConnectionMonitor : public std::enable_shared_from_this<HeadsetConnectionMonitor> {
  public:
    static constexpr std::chrono::milliseconds CHECK_DEVICE_INTERVAL{800};
    static constexpr std::chrono::milliseconds DEVICE_INFO_SYNC_INTERVAL{1000};

    // `owner` outlives the monitor's use: the owner stops it before it goes.
    HeadsetConnectionMonitor(HeadsetConnectionOwner& owner, std::string_view tag, std::int32_t vid,
                             std::int32_t pid, DeviceType deviceType);
    HeadsetConnectionMonitor(const HeadsetConnectionMonitor&) = delete;
    HeadsetConnectionMonitor& operator=(const HeadsetConnectionMonitor&) = delete;

    void startCheckDeviceTimer();
    // Runs `answered` on the run loop once the first check has looked for the device (found it,
    // found none or could not look), after the match of a device it found: the device is listed
    // and its connection told by then. Posted at once when that check is done already.
    void whenFirstChecked(std::function<void()> answered);
    // Cancels the timers and closes the connection.
    void stop();

    void checkDeviceTimerHandle();
    void deviceConnectedHandle();
    // Safe from any thread: off the run loop it is posted to the run loop.
    void deviceDisconnectedHandle();
    void startDeviceInfoSyncTimer();
    void deviceInfoSyncTimerHandle();

    // The connection's device came or went (the device handle is already taken or dropped).
    void deviceMatched();
    void deviceRemoved();

    // While paused the check ticks neither open the connection nor notice a connection or a
    // disconnection, and a match or removal is left to the ticks after the pause.
    void setPaused(bool pause);
    bool isPaused() const { return pause_; }
    // Whether the check ticks run now (they rest while they could change nothing).
    bool isChecking() const;

    DeviceConnectStatusEnum deviceConnectStatus() const;
    std::int64_t deviceConnectCount() const;
    std::vector<DeviceMetadataPtr> deviceModelList() const;
    std::shared_ptr<USBConnection> connection() const;
    bool isDeviceInfoSyncRunning() const;

  private:
    template <typename Step>
    std::function<void()> onLoop(Step step);
    // Joins or leaves the shared check ticks as the state needs them.
    void followCheckTicks();
    // Marks the first check done and gives what waited for it; nothing when it was done already.
    std::vector<std::function<void()>> takeFirstCheckWaiters();
    // The first check could not look: what waited for it is posted.
    void firstCheckDone();
    // The HID manager told the connection of the devices present (on the loop).
    void presentDevicesReported();

    HeadsetConnectionOwner& owner_;
    const std::string_view tag_;
    const std::int32_t vid_;
    const std::int32_t pid_;
    const DeviceType deviceType_;
    std::atomic<bool> pause_{false};

    mutable std::mutex mutex_;
    std::shared_ptr<USBConnection> connection_;
    bool checkStarted_ = false;
    TimerHandle checkTimer_;
    TimerHandle deviceInfoSyncTimer_;
    DeviceConnectStatusEnum connectStatus_ = DeviceConnectStatusEnum::disconnected;
    std::int64_t connectCount_ = 0;
    bool connectionFailureLogged_ = false;
    bool firstCheckDone_ = false;
    std::vector<std::function<void()>> firstCheckWaiters_;
    std::vector<DeviceMetadataPtr> deviceModelList_;
    // A device left the list and the listeners have not been told of it yet.
    bool removalUntold_ = false;
};

}  // namespace quorvel

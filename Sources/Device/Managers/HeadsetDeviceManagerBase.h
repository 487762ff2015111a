#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Device/Common/DeviceCMDRecords.h"
#include "Device/Headset/Common/HeadsetCMDEnums.h"
#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Device/Managers/HeadsetCommandWriter.h"
#include "Device/Managers/HeadsetConnectionMonitor.h"
#include "Device/Managers/HeadsetLateAnswers.h"
#include "Device/Managers/HeadsetPacing.h"
#include "Device/Managers/HeadsetReportChannel.h"
#include "Device/Managers/HeadsetReportPoller.h"
#include "Device/Managers/ListenerRegistry.h"
#include "Device/Managers/USBConnection.h"
#include "Ports/RunLoop.h"
#include "Utils/ByteUtils.h"
#include "Utils/DeviceType.h"

namespace quorvel {

class Clock;
class HidManager;

// What a manager runs on. Absent members fall back to the process's installed ones, looked up when
// first needed (so a manager can be created before main has installed them).
struct HeadsetDeviceManagerEnvironment {
    HidManager* hidManager = nullptr;
    RunLoop* runLoop = nullptr;
    HeadsetDeviceManagerTiming timing{};
    // The time the writer and the reader pace themselves by.
    Clock* clock = nullptr;
};

// What sets one line's manager apart at run time.
struct HeadsetDeviceManagerIdentity {
    std::string_view tag;
    std::int32_t vid = 0;
    std::int32_t pidHid = 0;
    std::int32_t pidDfu = 0;
    DeviceType deviceType = DeviceType::headset(HeadsetSubtype::corvane);
    // False for a line whose writer never touches the device: every command is answered
    // `invalid` while a device is matched, and its reader never reads.
    bool exchangesReports = true;
};

// What every headset line's device manager shares, composed of its jobs: the connection monitor
// (USB connection, connected state, check ticks, device-info sync), the command writer (queue,
// writer thread, one exchange at a time), the report poller (the reader thread) on the report
// channel (the matched device, held by one exchange or poll at a time), and the pacing of their
// waits; beside them the listener registries and the hooks of the firmware update.
//
// Threads. Timers, USB callbacks and connect-status calls run on the run loop's thread. Every
// queued command gets its callback exactly once (see HeadsetCommandWriter). Destroying a manager
// stops and joins its threads and answers the commands still queued with `disconnected`; destroy
// it on the run loop's thread.
class HeadsetDeviceManagerBase : public USBDelegate,
                                 public FirmwareDeviceManagerHooks,
                                 public std::enable_shared_from_this<HeadsetDeviceManagerBase>,
                                 private HeadsetConnectionOwner {
  public:
    using ResponseCallback = std::function<void(const DeviceResponseCMDItem&)>;

    static constexpr std::uint8_t REPORT_ID = HeadsetReportChannel::REPORT_ID;
    static constexpr std::uint8_t FEATURE_ID = HeadsetReportChannel::FEATURE_ID;
    static constexpr int DEVICE_ID_INVALID = HeadsetReportChannel::DEVICE_ID_INVALID;
    static constexpr std::size_t REPORT_LENGTH = HeadsetReportChannel::REPORT_LENGTH;
    static constexpr std::size_t MAX_CMD_LENGTH = HeadsetCommandWriter::MAX_CMD_LENGTH;
    static constexpr int mWriteCMDRetryCount = 3;
    static constexpr int mWriteCMDRetryDelay = 500;
    static constexpr int mReadResponseRetryDelay = 100;
    static constexpr int mReadResponseTimeoutMillisecond = 1000;
    static constexpr std::chrono::milliseconds CHECK_DEVICE_INTERVAL =
        HeadsetConnectionMonitor::CHECK_DEVICE_INTERVAL;
    static constexpr std::chrono::milliseconds DEVICE_INFO_SYNC_INTERVAL =
        HeadsetConnectionMonitor::DEVICE_INFO_SYNC_INTERVAL;
    static constexpr int MAX_READS_PER_EXCHANGE = HeadsetCommandWriter::MAX_READS_PER_EXCHANGE;

    HeadsetDeviceManagerBase(const HeadsetDeviceManagerBase&) = delete;
    HeadsetDeviceManagerBase& operator=(const HeadsetDeviceManagerBase&) = delete;
    ~HeadsetDeviceManagerBase() override;

    std::string_view tag() const { return identity_.tag; }
    const HeadsetDeviceManagerIdentity& identity() const { return identity_; }

    // Start-up, once per process: `startOnce` sets the init status and starts the check timer,
    // the reader and the writer, in that order; it returns false (and does nothing) when the
    // status was already set. The shell may also test and set the status itself.
    bool startOnce();
    bool initStatus() const { return initStatus_; }
    void setInitStatus(bool started) { initStatus_ = started; }
    void startCheckDeviceTimer();
    // Posts `answered` to the run loop once the first check has looked for the device, after the
    // match of a device it found (see HeadsetConnectionMonitor::whenFirstChecked).
    void whenFirstChecked(std::function<void()> answered) {
        monitor_->whenFirstChecked(std::move(answered));
    }
    void startReadThread();
    void startWriteThread();

    // Timer steps, on the run loop's thread.
    void checkDeviceTimerHandle();
    void deviceConnectedHandle();
    // Safe from any thread: off the run loop it is posted to the run loop.
    void deviceDisconnectedHandle() override;
    void startDeviceInfoSyncTimer();
    void deviceInfoSyncTimerHandle();

    // The commands every line offers; each queues one frame.
    void sendHeadsetDeviceProductGetCMD();
    void sendHeadsetDeviceVersionGetCMD();
    void SendDongleProductGetCMD();
    void SendDongleVersionGetCMD();
    void SendSafeHearingSetCMD(std::uint8_t level);
    void SendMicVolumeSetCMD(std::uint8_t volume);
    // Screen values times 100.
    void SendVoiceEQSetCMD(std::int16_t bass, std::int16_t mids, std::int16_t highs);
    void SendHearYourselfVolumeSetCMD(std::uint8_t volume);
    void SendSoundEQGetCMD();
    void SendSoundEQSetCMD(std::uint8_t switchSound, std::uint8_t type,
                           const std::optional<Bytes>& bands = std::nullopt);
    void SendSoundEQCustomSetCMD(const std::optional<Bytes>& bands);
    void SendMicStatusGetCMD();
    // Only bit 0 of `status` is sent.
    void SendHearYourselfStatusSetCMD(std::uint8_t status, std::uint16_t value);

    // Queues a frame; its answer goes to the line's handler. An absent frame is ignored.
    void enqueueSendCMD(const std::optional<Bytes>& frame);
    // Queues the frame of one request with its payload, for the sends only some lines have.
    void enqueueSendCMD(HeadsetCMDTypeEnum request, ByteView payload);
    // Queues any item; `responseCallback` gets the outcome exactly once. Any thread. The callback
    // runs while the device is held for the exchange: it must not wait for another command.
    void enqueueSendCMDItem(DeviceSendCMDItem item);
    std::size_t pendingCommandCount() const;

    // The firmware update's hooks; any thread. The update pauses the check ticks and stops the
    // reader while it runs, and clears both on every way out.
    void setDeviceManagerPause(bool pause) override;
    bool isDeviceManagerPaused() const { return monitor_->isPaused(); }
    // Whether the check ticks run now; they rest while a tick could change nothing.
    bool isCheckingDevice() const { return monitor_->isChecking(); }
    // A poll already under way finishes; none starts after it.
    void stopDeviceManagerReading() override;
    void resumeDeviceManagerReading() override;
    HeadsetOpenStatusEnum readThreadStatus() const;
    // How often the reader thread has woken up (and polled, unless reading is stopped). Without a
    // device to read it sleeps until one is matched: an idle application is not woken for it.
    std::uint64_t readerCycleCount() const { return poller_.cycleCount(); }
    // The update-mode entry items [0x4C, 0, 0, 1] and [0xCF, 0, 0, 1], queued like any command;
    // the callback always comes, `disconnected` when there is no device.
    void sendEntryDongleModeCMD(ResponseCallback callback) override;
    void sendEntryHeadsetModeCMD(ResponseCallback callback) override;
    // The headset's firmware version bytes, none until the headset has told them.
    std::optional<Bytes> headsetVersionBytes() const override = 0;

    // State, readable from any thread.
    int usbDeviceId() const;
    DeviceConnectStatusEnum deviceConnectStatus() const;
    std::int64_t deviceConnectCount() const;
    std::vector<DeviceMetadataPtr> deviceModelList() const;
    std::shared_ptr<USBConnection> headsetConnection() const;
    bool isDeviceInfoSyncRunning() const;

    void removeDeviceConnectStatusDelegate(const std::string& tag);
    void removeDeviceDataUpdatedDelegate(const std::string& tag);

    HeadsetDeviceManagerTiming timing() const;
    void setTiming(const HeadsetDeviceManagerTiming& timing);

    // USBDelegate, on the run loop's thread.
    void usbDidMatched(USBConnection& usb, const HidDevicePtr& device) override;
    void usbDidRemoved(USBConnection& usb, const HidDevicePtr& device) override;
    void usbDidReceivedReport(USBConnection& usb, const USBReportData& report) override;

  protected:
    HeadsetDeviceManagerBase(HeadsetDeviceManagerIdentity identity,
                             HeadsetDeviceManagerEnvironment environment);

    using DeviceInfoPresence = HeadsetDeviceInfoPresence;

    // The line's part: decode and store one report, report the records held, reset the model,
    // and tell one connect-status listener (when it adopts the line's protocol).
    virtual void handleReport(ByteView report) = 0;
    DeviceInfoPresence deviceInfoPresence() const override = 0;
    void resetDeviceDataModel() override = 0;
    virtual void tellConnectStatus(AnyDelegate& listener, DeviceConnectStatusEnum status) = 0;

    ListenerRegistry& connectStatusListeners() { return connectStatusListeners_; }
    ListenerRegistry& dataUpdatedListeners() { return dataUpdatedListeners_; }

    // Stops and joins the threads, answers what is still queued, stops the timers and the
    // connection. The line's destructor calls it first, while its own members still exist.
    void shutdown();

  private:
    // HeadsetConnectionOwner
    HidManager& hid() const override;
    RunLoop& loop() const override;
    std::weak_ptr<USBDelegate> connectionDelegate() override;
    bool hasDevice() const override;
    void askDeviceInformation() override;
    void askUnlessWaiting(const std::optional<Bytes>& frame) override;
    void notifyConnectStatus(DeviceConnectStatusEnum status) override;

    DeviceSendCMDItem makeItem(Bytes cmd, ResponseCallback callback) const;
    // An item whose answer goes to the line's handler.
    DeviceSendCMDItem makeAnswerItem(const Bytes& frame);
    void handleAnswer(const DeviceResponseCMDItem& answer);

    const HeadsetDeviceManagerIdentity identity_;
    HidManager* const injectedHid_;
    RunLoop* const injectedLoop_;

    std::atomic<bool> initStatus_{false};

    ListenerRegistry connectStatusListeners_;
    ListenerRegistry dataUpdatedListeners_;

    HeadsetPacing pacing_;
    HeadsetReportChannel channel_;
    HeadsetLateAnswers lateAnswers_;
    HeadsetCommandWriter writer_;
    HeadsetReportPoller poller_;
    const std::shared_ptr<HeadsetConnectionMonitor> monitor_;
};

}  // namespace quorvel

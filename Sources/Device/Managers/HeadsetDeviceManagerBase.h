#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Device/Common/DeviceCMDRecords.h"
#include "Device/Headset/Common/HeadsetCMDEnums.h"
#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Device/Managers/ListenerRegistry.h"
#include "Device/Managers/USBConnection.h"
#include "Ports/RunLoop.h"
#include "Utils/ByteUtils.h"
#include "Utils/DeviceType.h"

namespace quorvel {

class Clock;
class HidManager;

// The device's pacing of one exchange. Tests and benchmarks set them to zero.
struct HeadsetDeviceManagerTiming {
    // Before each read of an exchange: after the command report is written, and again after a
    // report of another command was read instead of the answer.
    std::chrono::microseconds writeSettle{120'000};
    // After each command, before the next one.
    std::chrono::microseconds commandGap{60'000};
    // Between two polls of the reader thread.
    std::chrono::microseconds readPollInterval{1'000'000};
};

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

// The machinery every headset line's device manager shares: the USB connection made on the first
// check (at start, then every 0.8 s until it opens), the connection state (a device that matches
// is connected, asked its six device queries and announced at once; the 0.8 s check ticks catch
// what happened while a firmware update paused the manager), the one-second device-info sync, the
// command queue with its writer thread, the reader thread, the listener registries and the hooks of
// the firmware update.
//
// Threads. Timers, USB callbacks and connect-status calls run on the run loop's thread. The writer
// thread takes commands first in, first out; one exchange (write, settle, read, clear, then the
// handler and the command's callback) holds the exchange lock, and so does each poll of the reader
// thread, so a poll never takes a command's answer and records are stored in the order read. Every
// queued command gets its callback exactly once, on the writer thread (or at once on the caller's
// thread when no writer runs): `success` with the answer, `disconnected` when no device is there,
// `invalid` when it cannot be sent, `writeTimeout` when the write fails, `readTimeout` when no
// answer comes or the answer to a frame fails its frame check. Destroying a manager stops and joins
// its threads and answers the commands still queued with `disconnected`; destroy it on the run
// loop's thread.
class HeadsetDeviceManagerBase : public USBDelegate,
                                 public FirmwareDeviceManagerHooks,
                                 public std::enable_shared_from_this<HeadsetDeviceManagerBase> {
  public:
    using ResponseCallback = std::function<void(const DeviceResponseCMDItem&)>;

    static constexpr std::uint8_t REPORT_ID = 5;
    static constexpr std::uint8_t FEATURE_ID = 3;
    static constexpr int DEVICE_ID_INVALID = -1;
    static constexpr std::size_t REPORT_LENGTH = 31;
    // Two report bytes lead every command report.
    static constexpr std::size_t MAX_CMD_LENGTH = REPORT_LENGTH - 2;
    static constexpr int mWriteCMDRetryCount = 3;
    static constexpr int mWriteCMDRetryDelay = 500;
    static constexpr int mReadResponseRetryDelay = 100;
    static constexpr int mReadResponseTimeoutMillisecond = 1000;
    static constexpr std::chrono::milliseconds CHECK_DEVICE_INTERVAL{800};
    static constexpr std::chrono::milliseconds DEVICE_INFO_SYNC_INTERVAL{1000};
    // Reports read in one exchange before its own answer is given up: each report of another
    // command (the headset's own, or a late answer) is handled and cleared, and the read repeats
    // after the settle wait.
    static constexpr int MAX_READS_PER_EXCHANGE = 16;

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
    // Queues any item; `responseCallback` gets the outcome exactly once. Any thread. The callback
    // runs while the device is held for the exchange: it must not wait for another command.
    void enqueueSendCMDItem(DeviceSendCMDItem item);
    std::size_t pendingCommandCount() const;

    // The firmware update's hooks; any thread. The update pauses the check ticks and stops the
    // reader while it runs, and clears both on every way out.
    void setDeviceManagerPause(bool pause) override;
    bool isDeviceManagerPaused() const { return pause_; }
    // A poll already under way finishes; none starts after it.
    void stopDeviceManagerReading() override;
    void resumeDeviceManagerReading() override;
    HeadsetOpenStatusEnum readThreadStatus() const;
    // How often the reader thread has woken up (and polled, unless reading is stopped). Without a
    // device to read it sleeps until one is matched: an idle application is not woken for it.
    std::uint64_t readerCycleCount() const { return readerCycles_; }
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

    // Which of the six device-info records the data model holds.
    struct DeviceInfoPresence {
        bool deviceProduct = false;
        bool deviceVersion = false;
        bool dongleVersion = false;
        bool dongleProduct = false;
        bool soundEQ = false;
        bool micStatus = false;
    };

    // The line's part: decode and store one report, report the records held, reset the model,
    // and tell one connect-status listener (when it adopts the line's protocol).
    virtual void handleReport(ByteView report) = 0;
    virtual DeviceInfoPresence deviceInfoPresence() const = 0;
    virtual void resetDeviceDataModel() = 0;
    virtual void tellConnectStatus(AnyDelegate& listener, DeviceConnectStatusEnum status) = 0;

    ListenerRegistry& connectStatusListeners() { return connectStatusListeners_; }
    ListenerRegistry& dataUpdatedListeners() { return dataUpdatedListeners_; }

    // Stops and joins the threads, answers what is still queued, stops the timers and the
    // connection. The line's destructor calls it first, while its own members still exist.
    void shutdown();

  private:
    RunLoop& loop() const;
    HidManager& hid() const;
    Clock& clock() const;
    HidDevicePtr currentDevice() const;
    void notifyConnectStatus(DeviceConnectStatusEnum status);
    void handleAnswer(const DeviceResponseCMDItem& response);
    void complete(const DeviceSendCMDItem& item, const DeviceResponseCMDItem& response) const;
    DeviceSendCMDItem makeItem(Bytes cmd, ResponseCallback callback) const;
    // An item whose answer goes to the line's handler.
    DeviceSendCMDItem makeAnswerItem(const Bytes& frame);
    // Queues an information query unless the same query still waits in the queue.
    void enqueueQueryUnlessWaiting(const std::optional<Bytes>& frame);
    void enqueue(DeviceSendCMDItem item, bool unlessWaiting);

    void writeThreadHandle();
    void readThreadHandle();
    std::optional<DeviceSendCMDItem> nextQueuedItem();
    // Waits until there is a device to read; false once the manager stops.
    bool waitForDeviceToRead();
    // Waits `Timing::*field` unless the manager stops first; false once it stops.
    bool pauseFor(std::chrono::microseconds HeadsetDeviceManagerTiming::*field);

    void sendQueuedItem(const DeviceSendCMDItem& item);
    DeviceResponseCMDItem exchange(HidDevice& device, ByteView cmd, std::vector<Bytes>& other);
    int writeFeatureReport(HidDevice& device, ByteView cmd);
    USBConnection::FeatureRead readFeatureReport(HidDevice& device);
    void clearFeatureReport(HidDevice& device);
    void pollOnce();

    const HeadsetDeviceManagerIdentity identity_;
    HidManager* const injectedHid_;
    RunLoop* const injectedLoop_;
    Clock* const injectedClock_;

    std::atomic<bool> initStatus_{false};
    std::atomic<bool> pause_{false};
    std::atomic<bool> readingOpen_{true};
    std::atomic<std::uint64_t> readerCycles_{0};

    // The device handle and its id, written by the USB callbacks, read by the worker threads.
    mutable std::mutex deviceMutex_;
    HidDevicePtr device_;
    int usbDeviceId_ = DEVICE_ID_INVALID;

    // Connection state and timers, changed on the run loop's thread.
    mutable std::mutex stateMutex_;
    std::shared_ptr<USBConnection> connection_;
    TimerHandle checkTimer_;
    TimerHandle deviceInfoSyncTimer_;
    DeviceConnectStatusEnum connectStatus_ = DeviceConnectStatusEnum::disconnected;
    std::int64_t connectCount_ = 0;
    bool connectionFailureLogged_ = false;

    mutable std::mutex modelListMutex_;
    std::vector<DeviceMetadataPtr> deviceModelList_;

    ListenerRegistry connectStatusListeners_;
    ListenerRegistry dataUpdatedListeners_;

    // The queue, the threads' stop flag and the pacing.
    mutable std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::condition_variable stopRequested_;
    std::deque<DeviceSendCMDItem> queue_;
    HeadsetDeviceManagerTiming timing_;
    bool writerRunning_ = false;
    bool stopping_ = false;
    // A device is matched and the line reads reports: the reader has work.
    bool deviceToRead_ = false;
    std::thread writeThread_;
    std::thread readThread_;

    // One exchange or one poll at a time, with the handing on of what it read.
    std::mutex exchangeMutex_;
};

}  // namespace quorvel

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Device/Common/DeviceCMDRecords.h"
#include "Firmware/FWUpgradeStatus.h"
#include "Firmware/FirmwareFile.h"
#include "Ports/USBDFUConnection.h"
#include "Utils/DeviceType.h"
#include "Utils/Result.h"

namespace quorvel {

class Clock;
class FirmwareDeviceManagerHooks;
class StagedFirmwareImage;

enum class FirmwareImageKind { dongle, headset };

// How a line tells a dongle image from a headset image (the line registry's
// firmwareImageByTypeByte).
enum class FWImageRule {
    fileName,  // the name's type field and version
    typeByte   // the type byte at offset 32800 of the image
};

struct FWUpgradeLineParameters;
FWUpgradeLineParameters firmwareLineParameters(HeadsetSubtype line);

// Everything that differs between the lines: identifiers, the image rule, the packet forms and
// every try count and wait (waits in milliseconds).
struct FWUpgradeLineParameters {
    std::string TAG;
    HeadsetSubtype line = HeadsetSubtype::rondel3;
    std::int32_t VID = 0;
    std::int32_t PID_DFU = 0;  // 0: the line has no update-mode device
    std::int32_t PID_HID = 0;

    FWImageRule imageRule = FWImageRule::fileName;
    FWFilenameRule filenameRule;  // FW_MODEL_NAME, FW_TYPE_NAME_DONGLE, FW_TYPE_NAME_HEADSET
    std::uint8_t BIN_FILE_TYPE_DONGLE = 0;
    std::uint8_t BIN_FILE_TYPE_HEADSET = 1;
    bool softwareVersionCarriesSize = true;  // [code, 0, 0, size] or the short [code, 0, 0]

    int mWriteCMDRetryCount = 3;
    int mWriteCMDRetryDelay = 500;
    int mReadResponseRetryDelay = 100;
    int mReadResponseRetryDelayMillisecond = 100;
    int mReadResponseTimeoutMillisecond = 1000;
    int mUpgradeReadResponseTimeout = 2000;
    int mUpgradeStepReadVersionRetryCount = 20;
    int mUpgradeStepReadVersionRetryDelay = 100;
    int mUpgradeStepWriteDataRetryCount = 20;
    int mUpgradeStepWriteDataRetryDelay = 100;
    int mUpgradeStepChecksumRetryCount = 10;
    int mUpgradeStepChecksumRetryDelay = 300;
    int mUpgradeStepDongleRebootRetryCount = 30;
    int mUpgradeStepDongleRebootRetryDelay = 10;
    int mUpgradeStepHeadsetRebootRetryCount = 15;
    int mUpgradeStepHeadsetRebootRetryDelay = 200;
    int UPGRADE_DATA_BLOCK_SIZE = 4096;
    int mUpgradeEntryDongleModeRetryMax = 3;
    int DONGLE_UPGRADE_ERROR_DELAY = 1000;
    int DONGLE_UPGRADE_RESTART_DELAY = 3000;
    int DEVICE_UPGRADE_ERROR_DELAY = 1000;
    int DEVICE_UPGRADE_RESTART_DELAY = 5000;

    // The fixed waits of the procedure.
    int CHECK_UPGRADE_MODE_ATTEMPTS = 20;
    int CHECK_UPGRADE_MODE_DELAY = 500;
    int UPGRADE_CMD_REPLY_DELAY = 100;  // after a write, before reading; after the last failed one
    int DONGLE_REBOOT_READ_RETRY_DELAY = 10;

    // Bounds of our own: no wait lasts for ever, no image is larger than the device can hold.
    int ENTRY_MODE_REPLY_TIMEOUT = 5000;  // for the answer to one enter-update-mode command
    int USB_WRITE_TIMEOUT = 1000;         // for one bulk write
    std::int64_t MAX_IMAGE_SIZE = std::int64_t{32} * 1024 * 1024;
};

// How a run ended: whether it reached its success status, and which status ended it.
struct FWUpgradeOutcome {
    bool succeeded = false;
    // Another upgrade of this manager was running: nothing was reported, done or changed.
    bool refused = false;
    // The success status, or the error status that ended the run; invalid when refused.
    FWUpgradeStatus status = FWUpgradeStatus::invalid;
};

// An upgrade whose thread runs, as waitForRunningUpgrades() finds it.
struct FWRunningUpgrade {
    HeadsetSubtype line = HeadsetSubtype::rondel3;
    FirmwareImageKind kind = FirmwareImageKind::dongle;
};

enum class FWUpgradeRequestResult {
    started,  // the run goes on on its own thread
    // The run ended without its thread: start, the error (file error, or entry failed when there
    // is no update-mode device or no thread) and finish were reported.
    rejected,
    busy,   // another upgrade runs; the request was refused and changed nothing
    noPath  // no path: nothing happened
};

// The firmware upgrade of one headset line: switches the dongle (or, through it, the headset)
// into its update mode, opens the update-mode USB device, sends the image in blocks, checks it
// and reboots the target, reporting each status with a percentage. One upgrade at a time; each
// runs on a thread of its own and ends with the finishing status, after which the outcome callback
// tells whether it succeeded. Safe to call from any thread.
class FWUpgradeEngine {
  public:
    using StatusCallback = std::function<void(FWUpgradeStatus status, int percentage)>;
    using OutcomeCallback = std::function<void(const FWUpgradeOutcome& outcome)>;

    // Makes the thread of a run: a thread running `body`, or std::system_error when the system
    // makes none (out of threads or memory).
    using ThreadStarter = std::function<std::thread(std::function<void()> body)>;

    static constexpr int DEVICE_ID_INVALID = -1;

    // The system's thread starter.
    static std::thread newThread(std::function<void()> body);

    FWUpgradeEngine(FWUpgradeLineParameters parameters, FirmwareDeviceManagerHooks& hooks,
                    USBDFUProvider& usb, Clock& clock, ThreadStarter startThread = newThread);
    FWUpgradeEngine(const FWUpgradeEngine&) = delete;
    FWUpgradeEngine& operator=(const FWUpgradeEngine&) = delete;
    // Waits for a running upgrade to end.
    ~FWUpgradeEngine();

    // A local file, accepted by the line's image rule (the file name, or the type byte).
    FWUpgradeRequestResult upgradeDongle(const std::optional<std::string>& path,
                                         StatusCallback callback, OutcomeCallback outcome = {});
    FWUpgradeRequestResult upgradeHeadset(const std::optional<std::string>& path,
                                          StatusCallback callback, OutcomeCallback outcome = {});
    // An image downloaded and verified against the server's record: accepted by the record's kind
    // and version (and, on a type-byte line, the image's type byte); its name is not judged.
    FWUpgradeRequestResult upgradeServerImage(const std::optional<std::string>& path,
                                              FirmwareImageKind kind, const std::string& version,
                                              StatusCallback callback,
                                              OutcomeCallback outcome = {});

    // The file tests of the line's image rule, for a local file.
    bool isDongleFirmwareFile(const std::string& path) const;
    bool isHeadsetFirmwareFile(const std::string& path,
                               const std::optional<Bytes>& headsetVersion) const;

    bool isUpgrading() const;
    std::optional<FWUpgradeStatus> currentUpgradeStatus() const;
    int dongleDeviceId() const { return mDongleDeviceId.load(); }
    const FWUpgradeLineParameters& parameters() const { return mParameters; }

    // Waits until every upgrade of the process whose thread runs as the call begins has told its
    // outcome; the wait has no limit but the run's own time-outs and try counts. `waiting` is told
    // of each such run before the wait for it, `ended` of how it ended. Not from a run's own
    // callbacks.
    static void waitForRunningUpgrades(
        const std::function<void(const FWRunningUpgrade&)>& waiting,
        const std::function<void(const FWRunningUpgrade&, const FWUpgradeOutcome&)>& ended);

  private:
    struct Run;
    using Acceptance = std::function<Result<void>(const Run&)>;

    FWUpgradeRequestResult request(FirmwareImageKind kind, const std::optional<std::string>& path,
                                   const Acceptance& accept, StatusCallback callback,
                                   OutcomeCallback outcome);
    Result<void> acceptsLocalFile(const Run& run) const;
    Result<void> acceptsServerImage(const Run& run, const std::string& version) const;
    Result<void> acceptsTypeByte(const Run& run) const;
    // The version a name-ruled image's file name carries, when the name is that of an image of
    // `kind` of this line.
    Result<Bytes> fileNameVersion(const std::string& path, FirmwareImageKind kind) const;

    void report(const Run& run, FWUpgradeStatus status, int percentage);
    void complete(const std::shared_ptr<Run>& run, FWUpgradeStatus status, bool succeeded);

    void upgradeThreadHandle(const std::shared_ptr<Run>& run);
    // Ends a run whose target was not taken into its update mode, with the device manager running
    // on.
    void endUnentered(const std::shared_ptr<Run>& run);
    bool enterUpgradeMode(const std::shared_ptr<Run>& run);
    std::optional<DeviceResponseCMDItem> sendEntryModeCMD(const std::shared_ptr<Run>& run);
    USBDFUOpenStatus openDFUConnection();
    USBDFUOpenStatus checkDongleUpgradeMode();
    void closeDFUConnection();

    // The run's success status, or the status of the step that failed (already reported).
    FWUpgradeStatus runTransfer(const Run& run);
    bool sendStep(std::uint8_t code, const Bytes& packet, int tries, int retryDelay,
                  int readRetryDelay);
    bool sendFileDataStep(const Run& run);
    bool sendRebootStep(FirmwareImageKind target);
    void reportDataMigration(const Run& run);

    std::optional<DeviceResponseCMDItem> sendUpgradeCMD(const DeviceSendCMDItem& item);
    DeviceResponseCMDItem readUpgradeResponse(const DeviceSendCMDItem& item);
    DeviceSendCMDItem upgradeItem(Bytes packet, int readRetryDelay) const;

    const FWUpgradeLineParameters mParameters;
    FirmwareDeviceManagerHooks& mHooks;
    USBDFUProvider& mUsb;
    Clock& mClock;
    const ThreadStarter mStartThread;

    mutable std::mutex mMutex;  // guards the members below up to mHeadsetDFUConnection
    std::shared_ptr<Run> mRun;  // set from the request until the run is over
    std::thread mUpgradeThread;
    std::optional<FWUpgradeStatus> mCurrentUpgradeStatus;

    // Used only by the upgrade thread (one run at a time).
    std::unique_ptr<USBDFUConnection> mHeadsetDFUConnection;
    std::atomic<int> mDongleDeviceId{DEVICE_ID_INVALID};
};

}  // namespace quorvel

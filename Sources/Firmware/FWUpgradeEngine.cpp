/*
 * Runs a firmware upgrade of a headset or its dongle. A request claims the engine's one run slot,
 * stages a private copy of the image, has it checked, pauses the device manager and starts a
 * thread. That thread brings the target into update mode, sends the image over a USB connection of
 * its own, restarts the target and gives the device manager back. Progress goes through report and
 * the end through complete, which frees the slot. The mutex of the engine guards slot, status and
 * thread handle; a process-wide list lets a quitting application wait for runs still going.
 */
#include "Firmware/FWUpgradeEngine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"
#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Firmware/FirmwareUpdateContextSupport.h"
#include "Firmware/StagedFirmwareImage.h"
#include "Ports/Clock.h"
#include "Ports/NeverDestroyed.h"
#include "Utils/FileUtils.h"
#include "Utils/Log.h"

namespace quorvel {

// The upgrade parameters of a line, from its row in the line registry.
FWUpgradeLineParameters firmwareLineParameters(HeadsetSubtype line) {
    // Fields not set here, among them the retry counts and block size, keep what
    // FWUpgradeLineParameters itself gives them.
    const HeadsetLineRecord& record = headsetLineRecord(line);
    FWUpgradeLineParameters p;
    p.TAG = std::string(record.upgradeManagerTag);
    p.line = line;
    p.VID = record.vendorId;
    p.PID_DFU = record.updateModeProductId;
    p.PID_HID = record.hidProductId;
    // Decides how an image is judged everywhere below: by the type byte in its content, or by the
    // type and version in its file name.
    p.imageRule = record.firmwareImageByTypeByte ? FWImageRule::typeByte : FWImageRule::fileName;
    p.filenameRule = {std::string(record.firmwareModelName),
                      std::string(record.firmwareDongleTypeName),
                      std::string(record.firmwareHeadsetTypeName)};
    p.softwareVersionCarriesSize = record.softwareVersionCarriesSize;
    p.DONGLE_UPGRADE_RESTART_DELAY = record.dongleRestartWait;
    p.DEVICE_UPGRADE_RESTART_DELAY = record.deviceRestartWait;
    return p;
}

namespace {

// The version rule of the lines whose images are judged by their names: four numbers; a dongle
// image's first is 0, a headset image's first is the headset's own.
Result<void> versionFits(FirmwareImageKind kind, const Bytes& version,
                         const std::optional<Bytes>& headsetVersion) {
    // This check comes first because the code below indexes the first number of the version.
    if (version.size() != 4) {
        return Error{ErrorCode::invalidInput, "the file name carries no four-part version"};
    }
    const std::string image = firmwareVersionText(version);
    if (kind == FirmwareImageKind::dongle) {
        if (version[0] != 0) {
            return Error{ErrorCode::refused,
                         "the dongle image's version " + image + " does not start with 0"};
        }
        return {};
    }
    // A headset that has told no version makes a headset image unacceptable, since there is
    // nothing to compare the first number with.
    if (!headsetVersion || headsetVersion->size() != 4) {
        return Error{ErrorCode::refused, "the headset image's version " + image +
                                             " cannot be matched: the headset has not reported "
                                             "a four-part version of its own"};
    }
    if ((*headsetVersion)[0] != version[0]) {
        return Error{ErrorCode::refused, "the headset image's version " + image +
                                             " does not start with the first number of the "
                                             "headset's own version " +
                                             firmwareVersionText(headsetVersion)};
    }
    return {};
}

// The statuses of one kind of upgrade.
struct KindStatuses {
    FWUpgradeStatus start;
    FWUpgradeStatus fileError;
    FWUpgradeStatus entryModeFailed;
    FWUpgradeStatus noSuchFile;
    FWUpgradeStatus getSoftwareVersionFailed;
    FWUpgradeStatus getHardwareVersionFailed;
    FWUpgradeStatus writeData;
    FWUpgradeStatus writeDataError;
    FWUpgradeStatus checksumError;
    FWUpgradeStatus rebootError;
    // Reported by a headset run whose headset restarted but whose dongle did not. A dongle run has
    // one restart, so its table holds the same status here as in rebootError.
    FWUpgradeStatus dongleRebootError;
    FWUpgradeStatus dataMigration;
    FWUpgradeStatus success;
    FWUpgradeStatus finish;
};

using S = FWUpgradeStatus;

// The values are matched to the fields by position and share one type, so two swapped entries
// would still compile and report the wrong status. Keep the order of KindStatuses here and in the
// headset table.
constexpr KindStatuses dongleStatuses{S::dongleUpgradeStart,
                                      S::dongleUpgradeFileError,
                                      S::dongleUpgradeEntryModeFailed,
                                      S::dongleUpgradeNoSuchFile,
                                      S::dongleUpgradeGetSoftwareVersionFailed,
                                      S::dongleUpgradeGetHardwareVersionFailed,
                                      S::dongleUpgradeWriteData,
                                      S::dongleUpgradeWriteDataError,
                                      S::dongleUpgradeChecksumError,
                                      S::dongleUpgradeRebootError,
                                      S::dongleUpgradeRebootError,
                                      S::dongleUpgradeDataMigration,
                                      S::dongleUpgradeSuccess,
                                      S::dongleUpgradeFinish};

constexpr KindStatuses headsetStatuses{S::headsetUpgradeStart,
                                       S::headsetUpgradeFileError,
                                       S::headsetUpgradeEntryModeFailed,
                                       S::headsetUpgradeNoSuchFile,
                                       S::headsetUpgradeGetSoftwareVersionFailed,
                                       S::headsetUpgradeGetHardwareVersionFailed,
                                       S::headsetUpgradeWriteData,
                                       S::headsetUpgradeWriteDataError,
                                       S::headsetUpgradeChecksumError,
                                       S::headsetUpgradeRebootError,
                                       S::headsetUpgradeDongleRebootError,
                                       S::headsetUpgradeDataMigration,
                                       S::headsetUpgradeSuccess,
                                       S::headsetUpgradeFinish};

const KindStatuses& statusesOf(FirmwareImageKind kind) {
    return kind == FirmwareImageKind::dongle ? dongleStatuses : headsetStatuses;
}

// The update items of one target, as the line builders make them.
struct UpgradeItems {
    // The first six members are the codes an answer is matched against, the pointers after them
    // build the packets to send. A step needs both from the same target, which is why they travel
    // together.
    std::uint8_t entryMode;
    std::uint8_t softwareVersion;
    std::uint8_t hardwareVersion;
    std::uint8_t upgradeData;
    std::uint8_t checksum;
    std::uint8_t reboot;
    Bytes (*softwareVersionCMD)();
    // Used in place of softwareVersionCMD on lines whose version command also carries the image
    // size.
    Bytes (*softwareVersionSizedCMD)(std::int32_t size);
    Bytes (*hardwareVersionCMD)();
    // Gives no packet when the block cannot be encoded; sendFileDataStep then fails the step.
    std::optional<Bytes> (*upgradeDataCMD)(std::uint32_t address, ByteView data);
    Bytes (*checksumCMD)();
    Bytes (*rebootCMD)();
};

using Items = HeadsetFirmwareUpdateItems;

// Filled by position like the status tables: six codes of one type in a row, then the builders. A
// swapped pair of codes would compile and make good answers look wrong.
const UpgradeItems dongleItems{
    Items::DONGLE_ENTRY_MODE_CMD,    Items::DONGLE_SW_VERSION_CMD,    Items::DONGLE_HW_VERSION_CMD,
    Items::DONGLE_UPGRADE_DATA_CMD,  Items::DONGLE_CHECKSUM_CMD,      Items::DONGLE_REBOOT_CMD,
    &Items::dongleSWVersionShortCMD, &Items::dongleSWVersionSizedCMD, &Items::dongleHWVersionCMD,
    &Items::dongleUpgradeDataCMD,    &Items::dongleChecksumCMD,       &Items::dongleRebootCMD};

const UpgradeItems headsetItems{Items::HEADSET_ENTRY_MODE_CMD,    Items::HEADSET_SW_VERSION_CMD,
                                Items::HEADSET_HW_VERSION_CMD,    Items::HEADSET_UPGRADE_DATA_CMD,
                                Items::HEADSET_CHECKSUM_CMD,      Items::HEADSET_REBOOT_CMD,
                                &Items::headsetSWVersionShortCMD, &Items::headsetSWVersionSizedCMD,
                                &Items::headsetHWVersionCMD,      &Items::headsetUpgradeDataCMD,
                                &Items::headsetChecksumCMD,       &Items::headsetRebootCMD};

const UpgradeItems& itemsOf(FirmwareImageKind kind) {
    return kind == FirmwareImageKind::dongle ? dongleItems : headsetItems;
}

// A missing answer counts as a wrong one, so callers need no check of their own before asking.
bool isAnswerTo(std::uint8_t code, const std::optional<Bytes>& answer) {
    return answer && Items::isResponseOf(code, *answer);
}

// Marks that the last open succeeded. The code below compares the id with DEVICE_ID_INVALID and
// does not use its value otherwise.
constexpr int DEVICE_ID_OPEN = 1;
constexpr std::size_t UPGRADE_RESPONSE_SIZE = 64;

// Changes A to Z and nothing else, whatever the locale, so the bytes of a UTF-8 character in a
// file name stay as they are.
std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

// The cast drops fractions: 2.9 ms counts as 2.
long long millisecondsBetween(Clock::TimePoint from, Clock::TimePoint to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// A run whose thread was started, and its outcome once told.
struct RunRecord {
    FWRunningUpgrade upgrade;
    std::optional<FWUpgradeOutcome> outcome;  // guarded by the mutex of RunningUpgrades
};

// The runs of every engine of the process whose outcome has not been told yet. Never destroyed:
// a run's thread may still tell its outcome while the process ends.
struct RunningUpgrades {
    // Guards the list and the outcome in each record. A waiter keeps its own shared pointer to a
    // record, so the record outlives its removal from the list.
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<std::shared_ptr<RunRecord>> records;
};

// A local static is made at the first call, and the language makes that initialisation happen once
// even when several threads arrive together.
RunningUpgrades& runningUpgrades() {
    static NeverDestroyed<RunningUpgrades> running;
    return running.get();
}

}  // namespace

// The state of one request, shared by the requesting call and the upgrade thread. A fresh one is
// made for each request, so retry counts and command serials start from zero and a late answer
// cannot reach the run after it.
struct FWUpgradeEngine::Run {
    Run(FirmwareImageKind k, std::string source, StatusCallback callback, OutcomeCallback outcome)
        : kind(k),
          sourcePath(std::move(source)),
          mUpgradeCallback(std::move(callback)),
          outcomeCallback(std::move(outcome)) {}

    const FirmwareImageKind kind;
    const std::string sourcePath;
    const StatusCallback mUpgradeCallback;
    const OutcomeCallback outcomeCallback;
    // Among the running upgrades from just before its thread starts until its outcome is told.
    std::shared_ptr<RunRecord> record;
    // The private copy that is sent; set by the request before the thread starts, released
    // before the outcome is told.
    std::optional<StagedFirmwareImage> image;

    // The answer to the enter command in flight, delivered on the device manager's writer thread.
    std::mutex entryMutex;
    // Signalled by the answer callback once entryResponse is set; sendEntryModeCMD waits on it
    // with entryMutex.
    std::condition_variable entryCondition;
    int mUpgradeEntryDongleModeRetryCount = 0;
    // Names the enter command in flight. It moves on twice per command, once when the command is
    // sent and once when it is given up.
    int entryCommandSerial = 0;
    std::optional<DeviceResponseCMDItem> entryResponse;
};

// std::thread throws std::system_error when no thread can be made; request catches that and ends
// the run as rejected.
std::thread FWUpgradeEngine::newThread(std::function<void()> body) {
    return std::thread(std::move(body));
}

FWUpgradeEngine::FWUpgradeEngine(FWUpgradeLineParameters parameters,
                                 FirmwareDeviceManagerHooks& hooks, USBDFUProvider& usb,
                                 Clock& clock, ThreadStarter startThread)
    : mParameters(std::move(parameters)),
      mHooks(hooks),
      mUsb(usb),
      mClock(clock),
      mStartThread(std::move(startThread)) {
    // A data block carries its length in 16 bits, with the 4 address bytes.
    if (mParameters.UPGRADE_DATA_BLOCK_SIZE < 1 ||
        static_cast<std::size_t>(mParameters.UPGRADE_DATA_BLOCK_SIZE) >
            HeadsetFirmwareUpdateItems::MAX_UPGRADE_DATA_LENGTH) {
        throw std::invalid_argument("UPGRADE_DATA_BLOCK_SIZE does not fit a data block");
    }
    // The sized version command takes the image size as a signed 32-bit number, so a higher limit
    // could change the value in the cast in runTransfer.
    if (mParameters.MAX_IMAGE_SIZE < 1 || mParameters.MAX_IMAGE_SIZE > INT32_MAX) {
        throw std::invalid_argument("MAX_IMAGE_SIZE must lie in 1...INT32_MAX");
    }
}

FWUpgradeEngine::~FWUpgradeEngine() {
    std::thread thread;
    {
        // The handle is taken under the lock but joined after it is released. The upgrade thread
        // locks the same mutex to report, to complete and at its very end, so joining with the
        // lock held would never return.
        const std::lock_guard lock(mMutex);
        thread = std::move(mUpgradeThread);
    }
    if (thread.joinable()) {
        if (thread.get_id() == std::this_thread::get_id()) {
            thread.detach();
        } else {
            thread.join();
        }
    }
    // Comes after the join, since the upgrade thread uses the connection without a lock.
    if (mHeadsetDFUConnection) {
        mHeadsetDFUConnection->close();
    }
}

FWUpgradeRequestResult FWUpgradeEngine::upgradeDongle(const std::optional<std::string>& path,
                                                      StatusCallback callback,
                                                      OutcomeCallback outcome) {
    // Local files and server images go through the same request; they differ in the acceptance
    // check passed along, which runs inside the request once the image has been staged.
    return request(
        FirmwareImageKind::dongle, path, [this](const Run& run) { return acceptsLocalFile(run); },
        std::move(callback), std::move(outcome));
}

FWUpgradeRequestResult FWUpgradeEngine::upgradeHeadset(const std::optional<std::string>& path,
                                                       StatusCallback callback,
                                                       OutcomeCallback outcome) {
    return request(
        FirmwareImageKind::headset, path, [this](const Run& run) { return acceptsLocalFile(run); },
        std::move(callback), std::move(outcome));
}

FWUpgradeRequestResult FWUpgradeEngine::upgradeServerImage(const std::optional<std::string>& path,
                                                           FirmwareImageKind kind,
                                                           const std::string& version,
                                                           StatusCallback callback,
                                                           OutcomeCallback outcome) {
    // A server image is judged by the version the server states, not by one read from the file's
    // name, which may say nothing after a download.
    return request(
        kind, path, [this, version](const Run& run) { return acceptsServerImage(run, version); },
        std::move(callback), std::move(outcome));
}

// Judges a file by the line's rule without staging it or starting a run. The check in request is
// made again on its own, so an answer here does not bind a later upgrade.
bool FWUpgradeEngine::isDongleFirmwareFile(const std::string& path) const {
    if (mParameters.imageRule == FWImageRule::typeByte) {
        const auto type = readFirmwareTypeBytes(path);
        return type && type->front() == mParameters.BIN_FILE_TYPE_DONGLE;
    }
    if (FileUtils::fileSize(path) <= 0) {
        return false;
    }
    const Result<Bytes> version = fileNameVersion(path, FirmwareImageKind::dongle);
    // The dongle rule does not look at the headset's version, so none is passed.
    return version && versionFits(FirmwareImageKind::dongle, *version, std::nullopt).ok();
}

// Under the file name rule, a missing headsetVersion makes the answer false; under the type byte
// rule it is not looked at.
bool FWUpgradeEngine::isHeadsetFirmwareFile(const std::string& path,
                                            const std::optional<Bytes>& headsetVersion) const {
    if (mParameters.imageRule == FWImageRule::typeByte) {
        const auto type = readFirmwareTypeBytes(path);
        return type && type->front() == mParameters.BIN_FILE_TYPE_HEADSET;
    }
    if (FileUtils::fileSize(path) <= 0) {
        return false;
    }
    const Result<Bytes> version = fileNameVersion(path, FirmwareImageKind::headset);
    return version && versionFits(FirmwareImageKind::headset, *version, headsetVersion).ok();
}

// True from the moment a request takes the slot until complete empties it, which happens just
// before the outcome callback. A callback can therefore ask for the next upgrade.
bool FWUpgradeEngine::isUpgrading() const {
    const std::lock_guard lock(mMutex);
    return mRun != nullptr;
}

// Keeps the last reported status after a run ends. A request refused as busy reports nothing and
// leaves it unchanged.
std::optional<FWUpgradeStatus> FWUpgradeEngine::currentUpgradeStatus() const {
    const std::lock_guard lock(mMutex);
    return mCurrentUpgradeStatus;
}

// Answers started once the thread runs; other answers mean that no thread was started. A rejected
// request still reports start, a failure and finish to its callbacks, on the caller's thread and
// before this returns, while one without a path calls nothing.
FWUpgradeRequestResult FWUpgradeEngine::request(FirmwareImageKind kind,
                                                const std::optional<std::string>& path,
                                                const Acceptance& accept, StatusCallback callback,
                                                OutcomeCallback outcome) {
    if (!path) {
        return FWUpgradeRequestResult::noPath;
    }
    if (kind == FirmwareImageKind::dongle) {
        LogUtil::save(mParameters.TAG, "dongle upgrade file path = " + *path);
    }
    auto run = std::make_shared<Run>(kind, *path, std::move(callback), std::move(outcome));
    bool busy = false;
    std::thread finished;
    {
        const std::lock_guard lock(mMutex);
        // Looking and claiming happen under one lock, so of two requests made at the same time
        // exactly one gets the slot.
        busy = mRun != nullptr;
        if (!busy) {
            mRun = run;
            // Moving the handle out leaves mUpgradeThread empty. The ending thread then finds an
            // id other than its own there and does not detach, so the join below is this call's to
            // make.
            finished = std::move(mUpgradeThread);
        }
    }
    if (busy) {
        // The running upgrade keeps its file and its callbacks; only this caller hears of it.
        logWarning("an upgrade is running; the new request is refused", mParameters.TAG);
        if (run->outcomeCallback) {
            run->outcomeCallback(FWUpgradeOutcome{false, true, FWUpgradeStatus::invalid});
        }
        return FWUpgradeRequestResult::busy;
    }
    // The thread of the previous run has told its outcome and is ending; a request made from
    // that very outcome callback cannot wait for its own thread.
    if (finished.joinable()) {
        if (finished.get_id() == std::this_thread::get_id()) {
            finished.detach();
        } else {
            finished.join();
        }
    }

    const KindStatuses& statuses = statusesOf(kind);
    // Reported after the previous thread was joined, so the new run's statuses do not mix with the
    // old run's, except when the request comes from the old outcome callback itself.
    report(*run, statuses.start, 0);
    // Without an update-mode product id there is no device to open later, so the run ends before
    // anything is staged. The device manager has not been paused yet and needs no resuming.
    if (mParameters.PID_DFU == 0) {
        logWarning("this line has no update-mode device", mParameters.TAG);
        report(*run, statuses.entryModeFailed, 0);
        report(*run, statuses.finish, 100);
        complete(run, statuses.entryModeFailed, false);
        return FWUpgradeRequestResult::rejected;
    }
    Result<StagedFirmwareImage> staged =
        StagedFirmwareImage::stage(*path, mParameters.MAX_IMAGE_SIZE);
    Result<void> accepted = Result<void>::success();
    if (staged) {
        // Must be set before accept is called: the type byte check reads the staged copy through
        // the run.
        run->image = std::move(*staged);
        accepted = accept(*run);
    } else {
        accepted = staged.error();
    }
    if (!accepted) {
        logWarning("firmware image refused: " + accepted.error().text(), mParameters.TAG);
        report(*run, statuses.fileError, 0);
        report(*run, statuses.finish, 100);
        complete(run, statuses.fileError, false);
        return FWUpgradeRequestResult::rejected;
    }

    // Paused only after the image was accepted, so the refusals above leave the device manager
    // alone. From here on each way out has to lift the pause: endUnentered or the end of
    // upgradeThreadHandle.
    mHooks.setDeviceManagerPause(true);
    run->record = std::make_shared<RunRecord>(RunRecord{{mParameters.line, kind}, std::nullopt});
    {
        // Listed before the thread starts. Added afterwards, a quick run could end first, and its
        // record would then stay in the list with nobody left to remove it.
        RunningUpgrades& running = runningUpgrades();
        const std::lock_guard lock(running.mutex);
        running.records.push_back(run->record);
    }
    std::optional<std::string> notStarted;
    {
        // Held across the start and the assignment. A run that ends at once has to wait for this
        // lock before it compares its id, so by then the handle is stored and the thread can
        // detach it.
        const std::lock_guard lock(mMutex);
        try {
            mUpgradeThread = mStartThread([this, run] {
                upgradeThreadHandle(run);
                // Nobody may be left to join a thread that has told its outcome (the
                // process-wide managers live for ever), so an ended thread lets go of itself
                // unless someone is already waiting for it. Nothing of the engine is touched
                // after this.
                const std::lock_guard threadLock(mMutex);
                if (mUpgradeThread.get_id() == std::this_thread::get_id()) {
                    mUpgradeThread.detach();
                }
            });
        } catch (const std::system_error& error) {
            notStarted = error.what();
        }
    }
    if (notStarted) {
        // Out of threads or memory. The run ends as one whose target was never asked, which
        // also takes it out of the running upgrades: a quit would wait for it for ever.
        logError("the upgrade's thread cannot be started: " + *notStarted, mParameters.TAG);
        // Called after mMutex is released, since report and complete lock it themselves.
        endUnentered(run);
        return FWUpgradeRequestResult::rejected;
    }
    return FWUpgradeRequestResult::started;
}

Result<Bytes> FWUpgradeEngine::fileNameVersion(const std::string& path,
                                               FirmwareImageKind kind) const {
    // The type in the name decides between dongle and headset image; a name without one, or with
    // the other kind's, is refused. Letter case is ignored on both sides. Whether the version has
    // four parts is left to versionFits.
    const auto name = parseFirmwareFilename(path, mParameters.filenameRule);
    const std::string& expectedType = kind == FirmwareImageKind::dongle
                                          ? mParameters.filenameRule.FW_TYPE_NAME_DONGLE
                                          : mParameters.filenameRule.FW_TYPE_NAME_HEADSET;
    if (!name || !name->type || lowercased(*name->type) != lowercased(expectedType)) {
        return Error{ErrorCode::invalidInput,
                     "the file name is not that of a " + expectedType + " image of this line"};
    }
    return firmwareVersionBytes(name->version.value_or(""));
}

Result<void> FWUpgradeEngine::acceptsLocalFile(const Run& run) const {
    if (mParameters.imageRule == FWImageRule::typeByte) {
        return acceptsTypeByte(run);
    }
    // The name is the original file's; the size is the private copy's.
    const Result<Bytes> version = fileNameVersion(run.sourcePath, run.kind);
    if (!version) {
        return version.error();
    }
    // The headset is asked for its version for a headset image alone.
    return versionFits(
        run.kind, *version,
        run.kind == FirmwareImageKind::dongle ? std::nullopt : mHooks.headsetVersionBytes());
}

Result<void> FWUpgradeEngine::acceptsServerImage(const Run& run, const std::string& version) const {
    // Comes before the choice of rule, so a malformed server version refuses the image on type
    // byte lines too, although its numbers are not compared there.
    const auto bytes = strictVersionBytes(version);
    if (!bytes) {
        return Error{ErrorCode::invalidInput,
                     "the server's version \"" + version + "\" is not a four-part version"};
    }
    if (mParameters.imageRule == FWImageRule::typeByte) {
        return acceptsTypeByte(run);
    }
    return versionFits(
        run.kind, *bytes,
        run.kind == FirmwareImageKind::dongle ? std::nullopt : mHooks.headsetVersionBytes());
}

Result<void> FWUpgradeEngine::acceptsTypeByte(const Run& run) const {
    // Reads the staged copy rather than the source path, so the bytes judged belong to the file
    // that sendFileDataStep sends, even if the source is replaced meanwhile.
    const auto type = readFirmwareTypeBytes(run.image->path());
    const std::uint8_t expected = run.kind == FirmwareImageKind::dongle
                                      ? mParameters.BIN_FILE_TYPE_DONGLE
                                      : mParameters.BIN_FILE_TYPE_HEADSET;
    const std::string kind = run.kind == FirmwareImageKind::dongle ? "dongle" : "headset";
    if (!type) {
        return Error{ErrorCode::invalidInput,
                     "the image is too short to carry the type byte of a " + kind + " image"};
    }
    if (type->front() != expected) {
        return Error{ErrorCode::invalidInput,
                     "the image's type byte is " + std::to_string(type->front()) + ", not the " +
                         std::to_string(expected) + " of a " + kind + " image"};
    }
    return {};
}

void FWUpgradeEngine::report(const Run& run, FWUpgradeStatus status, int percentage) {
    {
        // The lock covers the assignment and is released before the callback runs, so a callback
        // may call currentUpgradeStatus, isUpgrading or a new request without blocking itself. The
        // status is already stored when the callback hears of it.
        const std::lock_guard lock(mMutex);
        mCurrentUpgradeStatus = status;
    }
    if (run.mUpgradeCallback) {
        run.mUpgradeCallback(status, percentage);
    }
}

// Ends a run in a fixed order: the staged image is released, the slot freed, the outcome told, and
// the record closed. Freeing the slot before telling the outcome is what lets the outcome callback
// start another upgrade.
void FWUpgradeEngine::complete(const std::shared_ptr<Run>& run, FWUpgradeStatus status,
                               bool succeeded) {
    run->image.reset();
    {
        const std::lock_guard lock(mMutex);
        if (mRun == run) {
            mRun.reset();
        }
    }
    const FWUpgradeOutcome outcome{succeeded, false, status};
    if (run->outcomeCallback) {
        run->outcomeCallback(outcome);
    }
    // Last: whoever waits for the run may end the process once it hears of this.
    if (run->record) {
        RunningUpgrades& running = runningUpgrades();
        {
            const std::lock_guard lock(running.mutex);
            // Outcome and removal happen under one lock. A waiter either finds no record in the
            // list or holds one whose outcome is set before its wait can end.
            run->record->outcome = outcome;
            std::erase(running.records, run->record);
        }
        // One condition serves the records of every engine, so all waiters are woken and each
        // looks at its own record.
        running.ended.notify_all();
    }
}

void FWUpgradeEngine::waitForRunningUpgrades(
    const std::function<void(const FWRunningUpgrade&)>& waiting,
    const std::function<void(const FWRunningUpgrade&, const FWUpgradeOutcome&)>& ended) {
    RunningUpgrades& running = runningUpgrades();
    std::vector<std::shared_ptr<RunRecord>> records;
    {
        const std::lock_guard lock(running.mutex);
        // Works on a copy of the list, so the lock is free while the callbacks run and while runs
        // remove themselves. Runs started after this point are not waited for.
        records = running.records;
    }
    for (const std::shared_ptr<RunRecord>& record : records) {
        if (waiting) {
            waiting(record->upgrade);
        }
        FWUpgradeOutcome outcome;
        {
            std::unique_lock lock(running.mutex);
            // The outcome stays in the record, so a run that ended while an earlier one was waited
            // for is answered at once. There is no time limit: a run has to reach complete for
            // this to return.
            running.ended.wait(lock, [&record] { return record->outcome.has_value(); });
            outcome = *record->outcome;
        }
        if (ended) {
            ended(record->upgrade, outcome);
        }
    }
}

// The upgrade thread's work: bring the target into update mode, find the update-mode device,
// transfer the image, then hand control back. Once the target has left its normal mode, success
// and failure share the same ending, so the device manager is resumed either way.
void FWUpgradeEngine::upgradeThreadHandle(const std::shared_ptr<Run>& run) {
    const KindStatuses& statuses = statusesOf(run->kind);
    const bool dongle = run->kind == FirmwareImageKind::dongle;

    if (!enterUpgradeMode(run)) {
        endUnentered(run);
        return;
    }

    // Not earlier, because the answer to the enter command still arrives through the device
    // manager.
    mHooks.stopDeviceManagerReading();
    FWUpgradeStatus endStatus = statuses.success;
    bool succeeded = false;
    // An acknowledged command does not show that the restarted target is there yet, so the device
    // itself is looked for.
    const USBDFUOpenStatus mode = checkDongleUpgradeMode();
    if (mode != USBDFUOpenStatus::opened) {
        logWarning(std::string("no update-mode device: ") + describe(mode), mParameters.TAG);
        endStatus = statuses.entryModeFailed;
        report(*run, endStatus, 0);
        closeDFUConnection();
        if (!dongle) {
            mClock.sleepMilliseconds(mParameters.DEVICE_UPGRADE_ERROR_DELAY);
        }
    } else {
        if (!run->image || FileUtils::fileSize(run->image->path()) <= 0) {
            endStatus = statuses.noSuchFile;
            report(*run, endStatus, 0);
        } else {
            endStatus = runTransfer(*run);
            succeeded = endStatus == statuses.success;
            if (succeeded) {
                // The target restarts after the transfer; the migration progress fills that time,
                // and success is reported after it.
                reportDataMigration(*run);
                report(*run, statuses.success, 0);
            }
        }
        closeDFUConnection();
        if (!succeeded) {
            mClock.sleepMilliseconds(dongle ? mParameters.DONGLE_UPGRADE_ERROR_DELAY
                                            : mParameters.DEVICE_UPGRADE_ERROR_DELAY);
        }
    }

    // The target restarts: the device manager finds it anew once it runs again.
    mHooks.deviceDisconnectedHandle();
    mHooks.setDeviceManagerPause(false);
    // The device manager runs again before finish and the outcome are told, so a callback that
    // turns to the device meets a manager that is no longer paused.
    mHooks.resumeDeviceManagerReading();
    report(*run, statuses.finish, 100);
    complete(run, endStatus, succeeded);
}

void FWUpgradeEngine::endUnentered(const std::shared_ptr<Run>& run) {
    // The target never acknowledged, or was never asked: it did not leave its normal mode, so the
    // device manager simply runs on.
    const KindStatuses& statuses = statusesOf(run->kind);
    report(*run, statuses.entryModeFailed, 0);
    // Harmless to the order of a normal run: the pause was set by request before the thread was
    // started, also when the start then failed.
    mHooks.setDeviceManagerPause(false);
    mHooks.resumeDeviceManagerReading();
    report(*run, statuses.finish, 100);
    complete(run, statuses.entryModeFailed, false);
}

// Answers true when an update-mode device is already there, for example after an interrupted
// upgrade, or when the target acknowledges the enter command. False means that no target has
// acknowledged, and the caller ends the run without a transfer.
bool FWUpgradeEngine::enterUpgradeMode(const std::shared_ptr<Run>& run) {
    const USBDFUOpenStatus probe = openDFUConnection();
    if (probe == USBDFUOpenStatus::opened) {
        if (run->kind == FirmwareImageKind::dongle) {
            LogUtil::save(mParameters.TAG, "dongle exist");
        }
        return true;
    }
    if (probe == USBDFUOpenStatus::severalDevices) {
        // Nothing tells which of them is ours, so none is written to, and no enter command is
        // sent that would take our target out of its normal mode as well.
        logWarning(std::string("no update-mode device: ") + describe(probe), mParameters.TAG);
        return false;
    }
    const std::uint8_t expected = itemsOf(run->kind).entryMode;
    for (;;) {
        const auto response = sendEntryModeCMD(run);
        if (response && response->status == SendCMDResponseStatus::success &&
            isAnswerTo(expected, response->cmdRes)) {
            const std::lock_guard lock(run->entryMutex);
            run->mUpgradeEntryDongleModeRetryCount = 0;
            return true;
        }
        const std::lock_guard lock(run->entryMutex);
        run->mUpgradeEntryDongleModeRetryCount += 1;
        // Counts failed commands, whether unanswered or answered wrongly. With a maximum of 3, the
        // counts 1 and 2 send again and the third failure gives up. The test follows the sending,
        // so at least one command goes out whatever the maximum.
        if (run->mUpgradeEntryDongleModeRetryCount >= mParameters.mUpgradeEntryDongleModeRetryMax) {
            return false;
        }
    }
}

std::optional<DeviceResponseCMDItem> FWUpgradeEngine::sendEntryModeCMD(
    const std::shared_ptr<Run>& run) {
    int serial = 0;
    {
        const std::lock_guard lock(run->entryMutex);
        // With a new run the first command gets 1 and is closed by moving to 2, the second gets 3.
        // An answer to the first that arrives during the second still carries 1 and is dropped.
        serial = ++run->entryCommandSerial;
        run->entryResponse.reset();
    }
    // The answer may come late, after this command was given up, or never: only the answer to the
    // command in flight counts, and the run is not kept alive for it.
    const std::weak_ptr<Run> weakRun = run;
    auto callback = [weakRun, serial](const DeviceResponseCMDItem& response) {
        if (const auto target = weakRun.lock()) {
            const std::lock_guard lock(target->entryMutex);
            // The second condition keeps the first answer when a command is answered more than
            // once.
            if (target->entryCommandSerial == serial && !target->entryResponse) {
                target->entryResponse = response;
                target->entryCondition.notify_all();
            }
        }
    };
    // Sent with entryMutex released: the callback locks it, and may run on another thread before
    // the send returns.
    if (run->kind == FirmwareImageKind::dongle) {
        mHooks.sendEntryDongleModeCMD(std::move(callback));
    } else {
        mHooks.sendEntryHeadsetModeCMD(std::move(callback));
    }
    std::unique_lock lock(run->entryMutex);
    // The time limit starts once the command has been passed on, so time spent inside the send
    // call does not shorten it.
    const auto deadline =
        mClock.now() + std::chrono::milliseconds(mParameters.ENTRY_MODE_REPLY_TIMEOUT);
    mClock.waitUntil(lock, run->entryCondition, deadline,
                     [&run] { return run->entryResponse.has_value(); });
    // Copied and closed under the lock the wait returned with, so no answer can slip in between.
    // Empty when the time ran out.
    auto response = run->entryResponse;
    run->entryCommandSerial += 1;  // a late answer to this command is ignored
    return response;
}

// Makes the connection object at first need and uses it again for later tries and runs. A provider
// that gives none counts as a failed open.
USBDFUOpenStatus FWUpgradeEngine::openDFUConnection() {
    if (!mHeadsetDFUConnection) {
        mHeadsetDFUConnection = mUsb.makeConnection(mParameters.VID, mParameters.PID_DFU);
    }
    const USBDFUOpenStatus status =
        mHeadsetDFUConnection ? mHeadsetDFUConnection->open() : USBDFUOpenStatus::failed;
    // Follows the result of the latest open, so after a failed one sendUpgradeCMD sends nothing.
    mDongleDeviceId = status == USBDFUOpenStatus::opened ? DEVICE_ID_OPEN : DEVICE_ID_INVALID;
    if (status == USBDFUOpenStatus::accessDenied) {
        logWarning("the update-mode device may not be opened; are the udev rules installed?",
                   mParameters.TAG);
    }
    return status;
}

// Gives the restarting target time to appear. With 3 attempts and a delay of 500 ms, a missing
// device is given up after about 1500 ms plus the opens, since the delay also follows the last
// try. The answer is then the status of that last try.
USBDFUOpenStatus FWUpgradeEngine::checkDongleUpgradeMode() {
    USBDFUOpenStatus status = USBDFUOpenStatus::noDevice;
    for (int attempt = 0; attempt < mParameters.CHECK_UPGRADE_MODE_ATTEMPTS; ++attempt) {
        status = openDFUConnection();
        // Several devices end the search at once like a success, because more waiting does not
        // tell which one is meant.
        if (status == USBDFUOpenStatus::opened || status == USBDFUOpenStatus::severalDevices) {
            return status;
        }
        mClock.sleepMilliseconds(mParameters.CHECK_UPGRADE_MODE_DELAY);
    }
    return status;
}

void FWUpgradeEngine::closeDFUConnection() {
    if (mHeadsetDFUConnection) {
        mHeadsetDFUConnection->close();
    }
    // Makes later sends answer nothing until a new open succeeds. The connection object itself is
    // kept for that.
    mDongleDeviceId = DEVICE_ID_INVALID;
}

// Sends the steps in order: software version, hardware version, image data, checksum, restart.
// Needs an open connection and a staged image, both checked by upgradeThreadHandle. The status
// returned is the run's end status; failures are also reported here, while success is left to the
// caller.
FWUpgradeStatus FWUpgradeEngine::runTransfer(const Run& run) {
    const KindStatuses& statuses = statusesOf(run.kind);
    const UpgradeItems& items = itemsOf(run.kind);
    const bool dongle = run.kind == FirmwareImageKind::dongle;
    const auto& p = mParameters;

    const Bytes softwareVersion =
        p.softwareVersionCarriesSize
            ? items.softwareVersionSizedCMD(static_cast<std::int32_t>(run.image->size()))
            : items.softwareVersionCMD();
    // Set ahead of each step to the status that step would fail with. After the first failure the
    // later steps are skipped, so it still names the step that went wrong.
    FWUpgradeStatus failure = statuses.getSoftwareVersionFailed;
    bool ok = sendStep(items.softwareVersion, softwareVersion, p.mUpgradeStepReadVersionRetryCount,
                       p.mUpgradeStepReadVersionRetryDelay, p.mReadResponseRetryDelayMillisecond);
    if (ok) {
        failure = statuses.getHardwareVersionFailed;
        ok = sendStep(items.hardwareVersion, items.hardwareVersionCMD(),
                      p.mUpgradeStepReadVersionRetryCount, p.mUpgradeStepReadVersionRetryDelay,
                      p.mReadResponseRetryDelayMillisecond);
    }
    if (ok) {
        failure = statuses.writeDataError;
        ok = sendFileDataStep(run);
    }
    if (ok) {
        failure = statuses.checksumError;
        ok = sendStep(items.checksum, items.checksumCMD(), p.mUpgradeStepChecksumRetryCount,
                      p.mUpgradeStepChecksumRetryDelay, p.mReadResponseRetryDelayMillisecond);
    }
    if (!ok) {
        report(run, failure, 0);
        // Restart the target anyway, so that it leaves the update mode if it can.
        if (!dongle) {
            sendRebootStep(FirmwareImageKind::headset);
        }
        sendRebootStep(FirmwareImageKind::dongle);
        return failure;
    }
    if (dongle) {
        if (!sendRebootStep(FirmwareImageKind::dongle)) {
            report(run, statuses.rebootError, 100);
            return statuses.rebootError;
        }
        return statuses.success;
    }
    if (!sendRebootStep(FirmwareImageKind::headset)) {
        report(run, statuses.rebootError, 0);
        // The dongle is still restarted, though the run has failed, so that it is not left in
        // update mode on account of the headset.
        sendRebootStep(FirmwareImageKind::dongle);
        return statuses.rebootError;
    }
    if (!sendRebootStep(FirmwareImageKind::dongle)) {
        report(run, statuses.dongleRebootError, 0);
        return statuses.dongleRebootError;
    }
    return statuses.success;
}

// Sends one packet until the target answers with the expected code. A wrong answer is followed by
// a pause and another try; a failed write, a read timeout or a lost device ends the step at once.
// With 3 tries, three wrong answers mean three sends and three pauses. With none, nothing is sent
// and the step fails.
bool FWUpgradeEngine::sendStep(std::uint8_t code, const Bytes& packet, int tries, int retryDelay,
                               int readRetryDelay) {
    for (int attempt = 0; attempt < tries; ++attempt) {
        const auto response = sendUpgradeCMD(upgradeItem(packet, readRetryDelay));
        if (!response || response->status != SendCMDResponseStatus::success) {
            return false;
        }
        if (isAnswerTo(code, response->cmdRes)) {
            return true;
        }
        // Also after the last wrong reply: the target gets the same time to settle before the
        // reboot that follows a failed step.
        mClock.sleepMilliseconds(retryDelay);
    }
    return false;
}

// Takes the device to restart, not the kind of the run, because a headset run restarts the dongle
// as well, with the dongle's own codes, retries and read delay.
bool FWUpgradeEngine::sendRebootStep(FirmwareImageKind target) {
    const auto& p = mParameters;
    const UpgradeItems& items = itemsOf(target);
    if (target == FirmwareImageKind::dongle) {
        return sendStep(items.reboot, items.rebootCMD(), p.mUpgradeStepDongleRebootRetryCount,
                        p.mUpgradeStepDongleRebootRetryDelay, p.DONGLE_REBOOT_READ_RETRY_DELAY);
    }
    return sendStep(items.reboot, items.rebootCMD(), p.mUpgradeStepHeadsetRebootRetryCount,
                    p.mUpgradeStepHeadsetRebootRetryDelay, p.mReadResponseRetryDelayMillisecond);
}

// Sends the staged image block by block, waiting for the answer to one block before the next is
// read. A block that stays unanswered fails the whole step; there is no resuming in the middle of
// an image.
bool FWUpgradeEngine::sendFileDataStep(const Run& run) {
    const auto& p = mParameters;
    const UpgradeItems& items = itemsOf(run.kind);
    const FWUpgradeStatus writeData = statusesOf(run.kind).writeData;
    std::ifstream file(run.image->path(), std::ios::binary);
    if (!file) {
        return false;
    }
    const std::int64_t total = run.image->size();
    std::int64_t sent = 0;
    // Starting at 0 means that small first blocks which still compute to 0 percent are not
    // reported.
    int lastPercentage = 0;
    Bytes block(static_cast<std::size_t>(p.UPGRADE_DATA_BLOCK_SIZE));
    for (;;) {
        file.read(reinterpret_cast<char*>(block.data()),
                  static_cast<std::streamsize>(block.size()));
        const auto count = static_cast<std::size_t>(file.gcount());
        if (count == 0) {
            // Reached after the last block. An image of 2500 bytes in blocks of 1000 is read as
            // 1000, 1000, 500 and then 0. It counts as sent when something went out and the stream
            // stopped at its end, not at a read error.
            return sent > 0 && file.eof();
        }
        // The address is the offset of the block in the image: 0, 1000 and 2000 in that example.
        // Passing the bytes really read keeps leftovers of the block before out of a short last
        // one.
        const auto packet =
            items.upgradeDataCMD(static_cast<std::uint32_t>(sent), ByteView(block.data(), count));
        if (!packet ||
            !sendStep(items.upgradeData, *packet, p.mUpgradeStepWriteDataRetryCount,
                      p.mUpgradeStepWriteDataRetryDelay, p.mReadResponseRetryDelayMillisecond)) {
            return false;
        }
        sent += static_cast<std::int64_t>(count);
        // Writing the image is the first 60 percent of the run.
        const int percentage = static_cast<int>((sent * 100 / total) * 6 / 10);
        if (percentage != lastPercentage) {
            report(run, writeData, percentage);
            lastPercentage = percentage;
        }
    }
}

// Spreads the restart wait over the remaining 40 percent of the progress. It sends nothing to the
// target and measures time alone.
void FWUpgradeEngine::reportDataMigration(const Run& run) {
    const FWUpgradeStatus migration = statusesOf(run.kind).dataMigration;
    const int restartDelay = run.kind == FirmwareImageKind::dongle
                                 ? mParameters.DONGLE_UPGRADE_RESTART_DELAY
                                 : mParameters.DEVICE_UPGRADE_RESTART_DELAY;
    int lastPercentage = -1;
    for (int i = 1; i <= 100; ++i) {
        // The division drops the remainder: a delay of 5050 ms becomes 100 waits of 50 ms, 5000 in
        // total, and one below 100 ms does not wait at all.
        mClock.sleepMilliseconds(restartDelay / 100);
        // The first step gives 60 + 2 / 5 = 60, the third 60 + 6 / 5 = 61, the last 60 + 200 / 5 =
        // 100. Starting from -1 makes sure that the 60 is reported too.
        const int percentage = 60 + i * 2 / 5;
        if (percentage != lastPercentage) {
            report(run, migration, percentage);
            lastPercentage = percentage;
        }
    }
}

// The delay between reads is passed in because a dongle restart uses another one than the other
// steps; the remaining limits are the same for every upgrade packet.
DeviceSendCMDItem FWUpgradeEngine::upgradeItem(Bytes packet, int readRetryDelay) const {
    DeviceSendCMDItem item;
    item.cmdData = std::move(packet);
    item.writeCMDRetryCount = mParameters.mWriteCMDRetryCount;
    item.writeCMDRetryDelayMillisecond = mParameters.mWriteCMDRetryDelay;
    item.readResponseRetryDelayMillisecond = readRetryDelay;
    item.readResponseTimeoutMillisecond = mParameters.mUpgradeReadResponseTimeout;
    return item;
}

// Writes a packet, trying again while the write fails, then reads one answer. Without an open
// device it answers nothing and calls no callback; otherwise the response tells how far it came. A
// packet that was written is not written again here, even if its answer fails to come: repeating
// is up to sendStep.
std::optional<DeviceResponseCMDItem> FWUpgradeEngine::sendUpgradeCMD(
    const DeviceSendCMDItem& item) {
    if (mDongleDeviceId == DEVICE_ID_INVALID) {
        return std::nullopt;
    }
    if (mHeadsetDFUConnection && item.cmdData) {
        for (int attempt = 0; attempt < item.writeCMDRetryCount; ++attempt) {
            const int written = mHeadsetDFUConnection->write(
                *item.cmdData, std::chrono::milliseconds(mParameters.USB_WRITE_TIMEOUT));
            if (written > 0) {
                // Gives the target time to work on the packet before the first read.
                mClock.sleepMilliseconds(mParameters.UPGRADE_CMD_REPLY_DELAY);
                DeviceResponseCMDItem response = readUpgradeResponse(item);
                if (item.responseCallback) {
                    item.responseCallback(response);
                }
                return response;
            }
            mClock.sleepMilliseconds(item.writeCMDRetryDelayMillisecond);
        }
    }
    mClock.sleepMilliseconds(mParameters.UPGRADE_CMD_REPLY_DELAY);
    // Reached when no write went through, or when there was no connection or no data to write.
    DeviceResponseCMDItem response{std::nullopt, SendCMDResponseStatus::writeTimeout};
    if (item.responseCallback) {
        item.responseCallback(response);
    }
    return response;
}

// Reads until some bytes arrive, the device is gone or the time is up. Whether the bytes are the
// right answer is not judged here but in sendStep.
DeviceResponseCMDItem FWUpgradeEngine::readUpgradeResponse(const DeviceSendCMDItem& item) {
    if (mDongleDeviceId == DEVICE_ID_INVALID || !mHeadsetDFUConnection) {
        return {std::nullopt, SendCMDResponseStatus::disconnected};
    }
    std::array<std::uint8_t, UPGRADE_RESPONSE_SIZE> buffer{};
    const auto start = mClock.now();
    for (;;) {
        const long long elapsed = millisecondsBetween(start, mClock.now());
        // Elapsed time is in whole milliseconds, so with a timeout of 100 a reading at 100.9 ms
        // counts as 100 and allows one more read; 101 ends it.
        if (elapsed > item.readResponseTimeoutMillisecond) {
            return {std::nullopt, SendCMDResponseStatus::readTimeout};
        }
        // Limits a read to the time left: with a timeout of 100 and 30 elapsed it may take 70. At
        // exactly 100 the lower bound makes it 1 rather than 0.
        const auto remaining =
            std::max(1LL, static_cast<long long>(item.readResponseTimeoutMillisecond) - elapsed);
        const int count = mHeadsetDFUConnection->read(buffer, std::chrono::milliseconds(remaining));
        if (count >= 1) {
            // Keeps the copy inside the buffer even if the reported count is larger than it.
            const auto size = std::min(static_cast<std::size_t>(count), buffer.size());
            return {Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size)),
                    SendCMDResponseStatus::success};
        }
        // A lost device cannot answer any more, so the wait ends early. Other results without data
        // are taken as not yet, and the read is repeated after the delay.
        if (count == UsbResult::noDevice) {
            return {std::nullopt, SendCMDResponseStatus::disconnected};
        }
        mClock.sleepMilliseconds(item.readResponseRetryDelayMillisecond);
    }
}

}  // namespace quorvel

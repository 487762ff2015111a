#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Features/Manager/Network/FirmwareAPIRecords.h"
#include "Firmware/FWUpgradeManager.h"
#include "Firmware/FWUpgradeStatus.h"
#include "Firmware/FirmwareUpdateContext.h"
#include "Firmware/FirmwareUpdateContextSupport.h"
#include "Ports/HttpClient.h"
#include "Utils/ByteUtils.h"
#include "Utils/SourceLocation.h"

namespace quorvel {

// The upgrade manager of a line that has no update-mode device of its own: its contexts refuse
// every upgrade.
struct NoFirmwareUpgradeManager {};
// The data model of a line whose contexts read no device version.
struct NoFirmwareDeviceDataModel {};

// What tells one line's context from another's; each line's context header specialises it with:
// logTag, willBeginNotification, didEndNotification (texts), announcement
// (FirmwareAnnouncementStyle), serverCheck (FirmwareServerCheck), the types UpgradeStatus,
// UpgradeManager (a FWUpgradeManagerOf<UpgradeStatus> with shared(), or NoFirmwareUpgradeManager)
// and DataModel (a headset data model, or NoFirmwareDeviceDataModel) and, with a data model,
// `static std::shared_ptr<const DataModel> sharedDataModel()`.
template <typename Context>
struct FirmwareContextLine;

// The firmware update context of one target of one device line: the USB dongle (kind dongle) or
// the device behind it (kind headset). It asks the update server for the target's newest firmware,
// compares it with the version the device reports, downloads the image into the HTTP client's
// private folder, checks its MD5 digest against the server's record, hands it to the line's upgrade
// manager and relays status and progress to the firmware card. The begin and the end of every
// upgrade are announced with the line's notifications, whose object is the context (as a
// FirmwareUpdateContext*); the state is set before each is posted.
//
// Every operation runs on the main run loop, and so do every callback and notification: the
// download and the upgrade manager's reports reach it by posting, never through a shared field.
// Contexts are made by create() and owned by shared pointers; asynchronous steps hold the context
// weakly, except that a running upgrade keeps its context alive until its end.
//
// A run ends exactly once: `upgraded` with the completion called with true only when the upgrade
// manager reports success; otherwise `failed`, the completion with false and the reason in
// lastError(). Either way one did-end announcement follows the completion. A downloaded image is
// deleted once the upgrade manager has its own copy, or as the run ends before.
template <typename Derived>
class LineFirmwareUpdateContext : public FirmwareUpdateContext,
                                  public std::enable_shared_from_this<Derived> {
  public:
    using Line = FirmwareContextLine<Derived>;
    using UpgradeStatus = typename Line::UpgradeStatus;
    using UpgradeManager = typename Line::UpgradeManager;
    using DeviceDataModel = typename Line::DataModel;

    static constexpr bool hasUpgradeManager =
        !std::is_same_v<UpgradeManager, NoFirmwareUpgradeManager>;
    static constexpr bool readsDeviceVersion =
        !std::is_same_v<DeviceDataModel, NoFirmwareDeviceDataModel>;
    static constexpr FirmwareServerCheck serverCheck = Line::serverCheck;
    static constexpr bool checksWithParams = serverCheck == FirmwareServerCheck::defaultParams ||
                                             serverCheck == FirmwareServerCheck::usEdition;
    static constexpr bool announcesInLog =
        Line::announcement == FirmwareAnnouncementStyle::warningLog;

    enum class Kind { dongle, headset };
    enum class State { idle, checking, checked, upgrading, upgraded, failed };

    using ProgressCallback = std::function<void(int percentage)>;
    using CompletionCallback = std::function<void(bool success)>;
    // The check's completion: the success flag and the context that checked.
    using CheckCompletion = std::function<void(bool success, Derived& context)>;
    using DataModelProvider = std::function<std::shared_ptr<const DeviceDataModel>()>;

    struct DownloadResult {
        bool succeeded = false;
        std::filesystem::path destination;  // the image, when succeeded
        std::optional<std::string> error;   // why it failed
    };
    using DownloadCompletion = std::function<void(const DownloadResult& result)>;

    struct Environment : FirmwareUpdateContextEnvironment {
        // None: the line's shared upgrade manager.
        UpgradeManager* upgradeManager = nullptr;
        // None: the data model of the line's shared device manager.
        DataModelProvider dataModel;
    };

  protected:
    class Passkey {
        friend class LineFirmwareUpdateContext;
        Passkey() = default;
    };

  public:
    static std::shared_ptr<Derived> create(Kind kind, Environment environment = {});

    LineFirmwareUpdateContext(Passkey, Kind kind, Environment environment);
    LineFirmwareUpdateContext(const LineFirmwareUpdateContext&) = delete;
    LineFirmwareUpdateContext& operator=(const LineFirmwareUpdateContext&) = delete;
    // Cancels a running check and a running download (whose completion then reports failure).
    ~LineFirmwareUpdateContext() override;

    Kind kind() const { return kind_; }
    // A random UUID text; the downloaded image is named after it.
    const std::string& id() const { return id_; }
    const std::optional<std::string>& lastError() const { return lastError_; }
    // The request of the last check.
    const std::optional<HttpTask>& task() const { return task_; }
    // The firmware record of the last successful check.
    const std::optional<FirmwareInfoAPIData>& info() const { return info_; }
    // How the last check went; an upgrade's end does not change it.
    FirmwareCheckOutcome checkOutcome() const { return checkOutcome_; }
    // With the outcome `unsupported`: the library this system lacks for the check.
    const std::optional<std::string>& missingLibrary() const { return missingLibrary_; }
    State state() const { return state_; }
    // The percentage of the upgrade manager's last report.
    int progress() const { return progress_; }
    UpgradeStatus upgradeStatus() const { return upgradeStatus_; }
    const ProgressCallback& upgradingProgress() const { return upgradingProgress_; }
    const CompletionCallback& upgradingCompletion() const { return upgradingCompletion_; }

    bool isUpgrading() const override { return state_ == State::upgrading; }

    // The members constrained to some lines are defined here and only forward to unconstrained
    // ones that compile for every line: Clang 14 (which the analysis tools use) instantiates
    // constrained members too when a line's source instantiates the class, and cannot match their
    // out-of-line definitions.

    // Asks the update server for the newest firmware of this target ("getProOta" for the headset,
    // "getDongleOta" for the dongle). A check still running is cancelled first and its completion
    // never comes. Gives the request, or none when none was started: while an upgrade runs (the
    // check is refused and nothing changes) or when the server's address is not usable (state
    // failed). The completion runs on the main run loop, only while the context exists.
    std::optional<HttpTask> checkUpdate(CheckCompletion completion) requires checksWithParams {
        return checkWithParams(std::move(completion));
    }
    // The Rondel 3 form: the edition asked for follows the target's current version bytes.
    std::optional<HttpTask> checkUpdate(
        const std::optional<Bytes>& curVersion,
        CheckCompletion completion) requires(serverCheck == FirmwareServerCheck::editionByVersion) {
        return checkWithEdition(curVersion, std::move(completion));
    }
    // Logs the outcome of the last check.
    void printCheckResult() const requires(serverCheck != FirmwareServerCheck::none) {
        logCheckResult();
    }

    // The target's firmware version as the device reported it; none without a data model or a
    // version record.
    std::optional<Bytes> currentVersionBytes() const requires readsDeviceVersion {
        return deviceVersion();
    }
    // "%d.%d.%d.%d" of exactly four current version bytes, else the empty text.
    std::string currentVersionText() const requires readsDeviceVersion {
        return firmwareVersionText(deviceVersion());
    }
    // Whether the last check's record names a newer version than the device has.
    bool hasNewVersion() const requires readsDeviceVersion {
        return firmwareHasNewVersion(info_, deviceVersion());
    }
    // Whether the last check's record names the version the device has, or an older one.
    bool isUpToDate() const requires readsDeviceVersion {
        return firmwareIsUpToDate(info_, deviceVersion());
    }
    // The data model the current version is read from now: the environment's, else the one of
    // the line's shared device manager; none while the manager has none.
    std::shared_ptr<const DeviceDataModel> currentDataModel() const requires readsDeviceVersion {
        return dataModelNow();
    }
    // The data model of the line's shared device manager.
    static std::shared_ptr<const DeviceDataModel> deviceDataModel() requires readsDeviceVersion {
        if constexpr (readsDeviceVersion) {
            return Line::sharedDataModel();
        } else {
            return nullptr;
        }
    }

    // Upgrade from the server: downloads the image that the last check's record names, verifies
    // it and upgrades the target with it. Refused while an upgrade runs (the new completion gets
    // false, the running upgrade is not touched).
    void beginUpgrade(ProgressCallback progress, CompletionCallback completion);
    // Upgrade with a local image file, judged by the upgrade manager's file rules. notifyBegin:
    // make the begin announcement. Refused while an upgrade runs, as beginUpgrade.
    void upgrade(const std::filesystem::path& file, bool notifyBegin, ProgressCallback progress,
                 CompletionCallback completion);

    // Downloads the image that info() names into the HTTP client's folder as downloadedImagePath().
    // The completion always comes, later, on the main run loop.
    void downloadFirmwareFile(DownloadCompletion completion);
    // Whether the downloaded image's MD5 digest matches info()'s.
    bool verifyFirmware();
    std::filesystem::path downloadedImagePath() const;

    // One report of the upgrade manager, on the main run loop: stored and passed to the progress
    // callback.
    void upgradeCallback(UpgradeStatus status, int percentage);

    void notifyUpgradeWillBegin() requires announcesInLog { announce(true); }
    void notifyUpgradeDidEnd() requires announcesInLog { announce(false); }

  private:
    struct PendingDownload;
    using UpgradeOutcome = FWUpgradeOutcomeOf<UpgradeStatus>;

    Derived& derived() { return static_cast<Derived&>(*this); }
    bool isHeadset() const { return kind_ == Kind::headset; }
    std::string kindText() const { return std::string(firmwareKindText(isHeadset())); }
    void log(LogFlag level, const std::string& text,
             SourceLocation where = SourceLocation::current()) const;

    RunLoop& runLoop() const;
    NotificationCenter& notifications() const;
    const APIManager& api() const;
    HttpClient* http() const;

    bool refuseWhileUpgrading(const CompletionCallback& completion);
    void cancelCheck();
    template <typename Request>
    std::optional<HttpTask> startCheck(CheckCompletion completion, Request request);
    std::optional<HttpTask> checkWithParams(CheckCompletion completion);
    std::optional<HttpTask> checkWithEdition(const std::optional<Bytes>& curVersion,
                                             CheckCompletion completion);
    void logCheckResult() const;
    // None for a line without a data model.
    std::shared_ptr<const DeviceDataModel> dataModelNow() const;
    std::optional<Bytes> deviceVersion() const;
    void announce(bool begin);

    std::optional<std::string> serverRecordError(const FirmwareInfoAPIData& record) const;
    void startDownload(const FirmwareInfoAPIData& record, DownloadCompletion completion);
    void downloadFinished(const DownloadResult& result, const FirmwareInfoAPIData& record);
    std::optional<std::string> verify(const FirmwareInfoAPIData& record,
                                      const std::filesystem::path& image) const;

    void startUpgrade(const std::filesystem::path& file, bool notifyBegin,
                      const std::optional<std::string>& serverVersion);
    void upgradeEnded(std::uint64_t run, const UpgradeOutcome& outcome);
    void endRun(bool succeeded, const std::optional<std::string>& error, bool logFailure = true);
    void removeDownloadedImage();

    const Kind kind_;
    const std::string id_;
    const Environment environment_;
    std::optional<std::string> lastError_;
    std::optional<HttpTask> task_;
    std::optional<FirmwareInfoAPIData> info_;
    FirmwareCheckOutcome checkOutcome_ = FirmwareCheckOutcome::none;
    std::optional<std::string> missingLibrary_;
    State state_ = State::idle;
    ProgressCallback upgradingProgress_;
    CompletionCallback upgradingCompletion_;
    int progress_ = 0;
    UpgradeStatus upgradeStatus_ = UpgradeStatus::invalid;

    std::shared_ptr<PendingDownload> download_;
    // The image fetched for the running upgrade; deleted once the upgrade manager has taken it,
    // or when the run ends before.
    std::optional<std::filesystem::path> downloadedImage_;
    // Holds the context while the upgrade manager runs, so its end is always heard.
    std::shared_ptr<Derived> keepAlive_;
    // Tells the reports of the current upgrade from those of an earlier one.
    std::uint64_t run_ = 0;
};

}  // namespace quorvel

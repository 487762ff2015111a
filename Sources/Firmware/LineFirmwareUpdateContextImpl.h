/*
 * Carries a device's firmware through a server check, a download, an MD5 comparison and the
 * transfer to the device, with state_ deciding what may start. beginUpgrade goes through
 * startDownload, downloadFinished and verify to startUpgrade, while upgrade enters at startUpgrade
 * with a local file. Both paths finish in endRun, which settles the state, removes the download
 * and tells the caller. Replies from outside hold the context weakly, and the counter run_
 * separates a finished run's late reports from those of the current one. The callbacks change
 * members on the run loop without locks, so calls into a context belong there too.
 */
#pragma once

// The definitions of LineFirmwareUpdateContext, included only by the source of each line's context,
// which instantiates it once.

#include <system_error>
#include <utility>

#include "Features/Common/Core/NotificationCenter.h"
#include "Features/Manager/Network/APIManager.h"
#include "Firmware/LineFirmwareUpdateContext.h"
#include "Ports/RunLoop.h"
#include "Utils/FileUtils.h"
#include "Utils/Uuid.h"

namespace quorvel {

// One download of the image, shared by the context and the HTTP client's callbacks, all on the
// main run loop. It ends once: by the client's completion, the size cap, the deadline or the
// context going away; whatever the client reports after that is ignored.
template <typename Derived>
struct LineFirmwareUpdateContext<Derived>::PendingDownload {
    std::string tag;
    std::uint64_t maxBytes = 0;
    DownloadCompletion completion;
    // Empty until the client has accepted the request; a download that fails its record check ends
    // without one.
    std::optional<HttpTask> task;
    TimerHandle deadline;
    bool finished = false;

    void finish(DownloadResult result) {
        if (finished) {
            return;
        }
        // Set before the cancel and the completion, so that a call coming back here from either of
        // them stops at the guard above.
        finished = true;
        deadline.cancel();
        if (task && !result.succeeded) {
            task->cancel();
        }
        if (result.succeeded) {
            logMessage("下载完成. 已保存到: " + result.destination.string(), LogFlag::info, tag);
        } else {
            logMessage("下载失败！Error: " + result.error.value_or(""), LogFlag::error, tag);
        }
        // The completion may drop the context's reference to this object (downloadFinished resets
        // download_), so callers hold a shared_ptr of their own while finish runs.
        if (completion) {
            completion(result);
        }
    }

    void fail(std::string error) { finish(DownloadResult{false, {}, std::move(error)}); }
};

// The context must be owned by a shared_ptr: replies are bound through weak_from_this(), and
// startUpgrade calls shared_from_this(), which throws std::bad_weak_ptr on an object without such
// an owner.
template <typename Derived>
std::shared_ptr<Derived> LineFirmwareUpdateContext<Derived>::create(Kind kind,
                                                                    Environment environment) {
    return std::make_shared<Derived>(Passkey{}, kind, std::move(environment));
}

// The new UUID in id_ names the downloaded file, which keeps two contexts from writing to the same
// path in the client's download directory.
template <typename Derived>
LineFirmwareUpdateContext<Derived>::LineFirmwareUpdateContext(Passkey, Kind kind,
                                                              Environment environment)
    : kind_(kind), id_(makeUuidString()), environment_(std::move(environment)) {}

// During a transfer to the device keepAlive_ holds a reference, so a context is not destroyed in
// that phase. A check or a download holds none and is cancelled here.
template <typename Derived>
LineFirmwareUpdateContext<Derived>::~LineFirmwareUpdateContext() {
    if (task_) {
        task_->cancel();
    }
    if (download_ && !download_->finished) {
        // Told later, so the caller's completion never runs inside this destructor.
        if (download_->task) {
            download_->task->cancel();
        }
        // The task captures the download and not `this`, which is gone by the time it runs. If the
        // client reports the cancellation first, the finished flag turns this call into a no-op.
        runLoop().post([download = download_] {
            download->fail(std::string(FirmwareUpdateError::downloadCancelled));
        });
    }
}

template <typename Derived>
void LineFirmwareUpdateContext<Derived>::log(LogFlag level, const std::string& text,
                                             SourceLocation where) const {
    logMessage(text, level, Line::logTag, where);
}

// Like notifications() and api() below, prefers the object given in the environment and otherwise
// uses the shared one. The environment holds plain pointers here, so what they point to must
// outlive the context.
template <typename Derived>
RunLoop& LineFirmwareUpdateContext<Derived>::runLoop() const {
    return environment_.runLoop != nullptr ? *environment_.runLoop : mainRunLoop();
}

template <typename Derived>
NotificationCenter& LineFirmwareUpdateContext<Derived>::notifications() const {
    return environment_.notifications != nullptr ? *environment_.notifications
                                                 : NotificationCenter::defaultCenter();
}

template <typename Derived>
const APIManager& LineFirmwareUpdateContext<Derived>::api() const {
    return environment_.api != nullptr ? *environment_.api : APIManager::shared();
}

// Null means that neither the environment nor the process has a client; callers must test for it,
// as startDownload and downloadedImagePath do.
template <typename Derived>
HttpClient* LineFirmwareUpdateContext<Derived>::http() const {
    if (environment_.http != nullptr) {
        return environment_.http;
    }
    return hasHttpClient() ? &httpClient() : nullptr;
}

// --- server check ---

template <typename Derived>
void LineFirmwareUpdateContext<Derived>::cancelCheck() {
    // The handle stays in task_ after a reply, so this may also cancel a request that has already
    // ended. state_ is left alone: the callers set it themselves.
    if (task_) {
        task_->cancel();
    }
    // A check given up has no outcome; an earlier one's stands only when it came to an end.
    if (checkOutcome_ == FirmwareCheckOutcome::checking) {
        checkOutcome_ = FirmwareCheckOutcome::none;
    }
}

// Shared by both forms of check: `request` sends the call with the reply built here and returns
// its task, or none if it could not start. A check refused during an upgrade returns nullopt
// without calling the completion and leaves state, outcome and last error untouched.
template <typename Derived>
template <typename Request>
std::optional<HttpTask> LineFirmwareUpdateContext<Derived>::startCheck(CheckCompletion completion,
                                                                       Request request) {
    if (state_ == State::upgrading) {
        // Its answer would take the context out of `upgrading` while the device is written.
        log(LogFlag::warning, "An upgrade is running; the check is refused.");
        return std::nullopt;
    }
    state_ = State::checking;
    cancelCheck();
    // Must follow cancelCheck(), which turns a `checking` left by the previous check into `none`
    // and would do the same to this one.
    checkOutcome_ = FirmwareCheckOutcome::checking;
    // Otherwise a library named by an earlier `unsupported` answer would still be reported beside
    // the new outcome.
    missingLibrary_.reset();
    log(LogFlag::info, "开始检查" + kindText() + "更新");
    // A pending reply does not keep the context alive. If the context is gone when the answer
    // arrives, the answer is dropped and the completion is not called.
    auto reply = [weak = this->weak_from_this(), completion = std::move(completion)](
                     const APIResult<FirmwareInfoAPIData>& result) {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        // A successful reply without data counts as a failure. In the failure branch info_ keeps
        // the record of an earlier check, so a later beginUpgrade can still use that one.
        if (result.suc() && result.data()) {
            self->info_ = *result.data();
            self->state_ = State::checked;
            self->checkOutcome_ = FirmwareCheckOutcome::answered;
        } else {
            self->lastError_ = result.errDesc();
            self->state_ = State::failed;
            self->checkOutcome_ = firmwareCheckFailure(result.error());
            if (self->checkOutcome_ == FirmwareCheckOutcome::unsupported) {
                self->missingLibrary_ = result.error()->missingLibrary;
            }
        }
        self->logCheckResult();
        if (completion) {
            completion(self->state_ == State::checked, *self);
        }
    };
    task_ = request(std::move(reply));
    // No task means no reply to wait for, so the failure is recorded here; the caller learns of it
    // from the empty return value.
    if (!task_) {
        lastError_ = std::string(FirmwareUpdateError::checkNotStarted);
        state_ = State::failed;
        checkOutcome_ = FirmwareCheckOutcome::notStarted;
        logCheckResult();
    }
    return task_;
}

template <typename Derived>
std::optional<HttpTask> LineFirmwareUpdateContext<Derived>::checkWithParams(
    CheckCompletion completion) {
    // Capturing plain `this` is enough because startCheck calls the lambda before it returns; the
    // reply passed through it holds the context weakly.
    return startCheck(std::move(completion), [this](auto reply) {
        FirmwareAPIParams params;
        // Decided per line at compile time; the other lines leave `language` at the default of
        // FirmwareAPIParams.
        if constexpr (serverCheck == FirmwareServerCheck::usEdition) {
            params.language = std::string(APIManager::usEditionLanguage);
        }
        return api().template POST<FirmwareInfoAPIData>(isHeadset() ? "getProOta" : "getDongleOta",
                                                        params.parameters(), true, {}, true,
                                                        std::move(reply));
    });
}

template <typename Derived>
std::optional<HttpTask> LineFirmwareUpdateContext<Derived>::checkWithEdition(
    const std::optional<Bytes>& curVersion, CheckCompletion completion) {
    // The edition is worked out before the request is sent. When the version bytes tell none, the
    // empty optional goes to the API call as it is, and the check still takes place.
    const std::optional<bool> edition = firmwareEditionFromVersion(curVersion);
    return startCheck(std::move(completion), [this, edition](auto reply) {
        return isHeadset() ? api().getProOta(edition, std::move(reply))
                           : api().getDongleOta(edition, std::move(reply));
    });
}

// Collects the state into a plain summary and lets firmwareCheckResultLine choose the wording;
// when it returns nothing, nothing is logged. After a failed check serverVersion may still come
// from an earlier answer, so `failed` has to be read with it.
template <typename Derived>
void LineFirmwareUpdateContext<Derived>::logCheckResult() const {
    FirmwareCheckSummary summary;
    summary.failed = state_ == State::failed;
    summary.checked = state_ == State::checked;
    summary.headset = isHeadset();
    summary.lastError = lastError_;
    if (info_) {
        summary.serverVersion = info_->version;
    }
    // Lines that cannot read the device's version leave these two fields at their defaults.
    if constexpr (readsDeviceVersion) {
        summary.hasNewVersion = hasNewVersion();
        summary.currentVersionText = currentVersionText();
    }
    if (const auto line = firmwareCheckResultLine(summary)) {
        log(line->level, line->text);
    }
}

// --- current version ---

template <typename Derived>
auto LineFirmwareUpdateContext<Derived>::dataModelNow() const
    -> std::shared_ptr<const DeviceDataModel> {
    // A function in the environment replaces the line's shared model completely: if it returns
    // null, the result is null and sharedDataModel() is not tried.
    if constexpr (readsDeviceVersion) {
        return environment_.dataModel ? environment_.dataModel() : Line::sharedDataModel();
    } else {
        return nullptr;
    }
}

// Empty when the line does not read versions, when there is no data model, or when the model has
// no record for this kind of device. Callers cannot tell these cases apart.
template <typename Derived>
std::optional<Bytes> LineFirmwareUpdateContext<Derived>::deviceVersion() const {
    if constexpr (readsDeviceVersion) {
        const std::shared_ptr<const DeviceDataModel> model = dataModelNow();
        if (!model) {
            return std::nullopt;
        }
        const auto record = isHeadset() ? model->deviceVersionData() : model->dongleVersionData();
        if (!record) {
            return std::nullopt;
        }
        return record->version;
    } else {
        return std::nullopt;
    }
}

// --- announcements ---

template <typename Derived>
void LineFirmwareUpdateContext<Derived>::announce(bool begin) {
    // The line's announcesInLog chooses between a log entry and a bare line on standard output;
    // the notification below is posted in both cases.
    if constexpr (announcesInLog) {
        log(LogFlag::warning, begin ? "固件升级开始！" : "固件升级结束！");
    } else {
        const std::string_view line = begin ? "升级开始" : "升级结束";
        if (environment_.standardOutput) {
            environment_.standardOutput(line);
        } else {
            writeStandardOutputLine(line);
        }
    }
    // The sender is passed as a FirmwareUpdateContext pointer whatever Derived is, so observers of
    // different lines receive the same pointer type. It carries no ownership.
    notifications().post(
        std::string(begin ? Line::willBeginNotification : Line::didEndNotification),
        NotificationObject(static_cast<FirmwareUpdateContext*>(this)));
}

// --- upgrade from the server ---

template <typename Derived>
bool LineFirmwareUpdateContext<Derived>::refuseWhileUpgrading(
    const CompletionCallback& completion) {
    // True means the request was refused and the caller must return at once. The running upgrade
    // keeps its state and callbacks, and the refused caller hears `false` from the run loop, after
    // its own call has returned.
    if (state_ != State::upgrading) {
        return false;
    }
    log(LogFlag::warning, std::string(FirmwareUpdateError::busy) + " The request is refused.");
    if (completion) {
        runLoop().post([completion] { completion(false); });
    }
    return true;
}

// The progress callback hears of the transfer to the device, not of the download, whose own
// progress handler only enforces the size cap.
template <typename Derived>
void LineFirmwareUpdateContext<Derived>::beginUpgrade(ProgressCallback progress,
                                                      CompletionCallback completion) {
    if (refuseWhileUpgrading(completion)) {
        return;
    }
    // A check still under way would otherwise set state_ to `checked` or `failed` in the middle of
    // the run.
    cancelCheck();
    // Set before the download starts, so that checks and further upgrade requests are already
    // refused while the image is being fetched.
    state_ = State::upgrading;
    upgradingProgress_ = std::move(progress);
    upgradingCompletion_ = std::move(completion);
    announce(true);
    log(LogFlag::info, "开始远端升级" + kindText());

    // Without an upgrade manager the run ends here, but through endRun, so the begin announcement
    // above is still matched by an end.
    if constexpr (!hasUpgradeManager) {
        log(LogFlag::error, std::string(FirmwareUpdateError::noUpdateMode));
        endRun(false, std::string(FirmwareUpdateError::noUpdateMode));
    } else {
        // The record of this moment is the one the image is fetched by, verified against and
        // upgraded as.
        FirmwareInfoAPIData record = info_.value_or(FirmwareInfoAPIData{});
        // keepAlive_ is not set during the download, so the context can be destroyed meanwhile.
        // The completion is therefore copied into the lambda instead of being read from the member
        // later.
        auto finished = [weak = this->weak_from_this(), record,
                         completion = upgradingCompletion_](const DownloadResult& result) {
            if (const auto self = weak.lock()) {
                self->downloadFinished(result, record);
                return;
            }
            // The context is gone: its caller still hears of the failure, and nothing is left.
            if (result.succeeded) {
                std::error_code ignored;
                std::filesystem::remove(result.destination, ignored);
            }
            logMessage("升级失败！", LogFlag::error, Line::logTag);
            if (completion) {
                completion(false);
            }
        };
        startDownload(record, std::move(finished));
    }
}

// Must yield the name that startDownload requests, id_ plus ".bin": verifyFirmware looks for the
// file here. The path is empty without an HTTP client.
template <typename Derived>
std::filesystem::path LineFirmwareUpdateContext<Derived>::downloadedImagePath() const {
    HttpClient* client = http();
    if (client == nullptr) {
        return {};
    }
    return client->downloadDirectory() / (id_ + ".bin");
}

// Only fetches: state_ does not change and the digest is not compared. The file is not entered in
// downloadedImage_ either, so removing it is left to the caller.
template <typename Derived>
void LineFirmwareUpdateContext<Derived>::downloadFirmwareFile(DownloadCompletion completion) {
    startDownload(info_.value_or(FirmwareInfoAPIData{}), std::move(completion));
}

// Runs before any request, so a record whose image could not be verified afterwards costs no
// download. The empty record used when no check has succeeded fails at the first test.
template <typename Derived>
std::optional<std::string> LineFirmwareUpdateContext<Derived>::serverRecordError(
    const FirmwareInfoAPIData& record) const {
    if (!record.name || record.name->empty()) {
        return std::string(FirmwareUpdateError::noFirmwareRecord);
    }
    if (auto error = firmwareDownloadAddressError(*record.name)) {
        return error;
    }
    if (!record.md5 || !normalizedMd5Hex(*record.md5)) {
        return std::string(FirmwareUpdateError::noServerDigest);
    }
    return std::nullopt;
}

template <typename Derived>
void LineFirmwareUpdateContext<Derived>::startDownload(const FirmwareInfoAPIData& record,
                                                       DownloadCompletion completion) {
    // The replaced download's completion runs inside this call, before the new one is stored. In
    // the other order a completion that leads to downloadFinished would reset download_ and lose
    // the new download.
    if (download_ && !download_->finished) {
        download_->fail(std::string(FirmwareUpdateError::downloadCancelled));
    }
    auto pending = std::make_shared<PendingDownload>();
    pending->tag = std::string(Line::logTag);
    pending->maxBytes = environment_.maxImageBytes;
    pending->completion = std::move(completion);
    // Stored even if the record turns out to be unusable, so that the destructor also covers a
    // download whose failure is still waiting in the run loop.
    download_ = pending;

    HttpClient* client = http();
    std::optional<std::string> error = serverRecordError(record);
    if (!error && client == nullptr) {
        error = std::string(FirmwareUpdateError::noHttpClient);
    }
    if (error) {
        // Posted so that the completion does not run before startDownload has returned to its
        // caller.
        runLoop().post([pending, error = std::move(*error)] { pending->fail(error); });
        return;
    }

    const std::string& url = *record.name;
    log(LogFlag::info, "开始下载" + kindText() + ", URL: " + url);
    // The progress handler and the timer hold the download weakly; a strong reference in the
    // timer, which the download itself owns, would form a cycle. `done` holds it strongly, so a
    // late file can still be dealt with after the context is gone.
    const std::weak_ptr<PendingDownload> weakPending = pending;
    auto progress = [weakPending](const HttpDownloadProgress& report) {
        const auto download = weakPending.lock();
        // The announced size counts as well as the received bytes: with a cap of 100, a report of
        // 10 received out of 250 expected ends the download at once. Exactly 100 is accepted.
        if (download && (report.receivedBytes > download->maxBytes ||
                         report.expectedBytes.value_or(0) > download->maxBytes)) {
            download->fail(firmwareImageTooLargeText(download->maxBytes));
        }
    };
    auto done = [pending](HttpDownloadResponse response) {
        std::error_code ignored;
        // The cap, the deadline or a cancellation came first and the caller has already been told
        // of a failure, so a file that still arrives has no taker and is deleted.
        if (pending->finished) {
            if (response.file) {
                std::filesystem::remove(*response.file, ignored);
            }
            return;
        }
        // An error outweighs a file: what came with it may be incomplete and is deleted.
        if (!response.file || response.error) {
            if (response.file) {
                std::filesystem::remove(*response.file, ignored);
            }
            pending->fail(response.error ? response.error->description
                                         : std::string("The download failed."));
            return;
        }
        // The size on disk is tested too, since the cap above depends on what the client reports.
        // A negative size means the file could not be read; it is tested before the cast, which
        // would turn -1 into 18446744073709551615 and make it look too large.
        const std::int64_t size = FileUtils::fileSize(response.file->string());
        if (size < 0 || static_cast<std::uint64_t>(size) > pending->maxBytes) {
            std::filesystem::remove(*response.file, ignored);
            pending->fail(size < 0 ? std::string(FirmwareUpdateError::unreadableImage)
                                   : firmwareImageTooLargeText(pending->maxBytes));
            return;
        }
        pending->finish(DownloadResult{true, *response.file, std::nullopt});
    };
    pending->task = client->download(HttpDownloadRequest{url, id_ + ".bin", {}},
                                     std::move(progress), std::move(done));
    // Limits the whole transfer, not a pause in it: progress reports do not restart the timer.
    pending->deadline = runLoop().startTimer(environment_.downloadTimeout, false, [weakPending] {
        if (const auto download = weakPending.lock()) {
            download->fail(std::string(FirmwareUpdateError::downloadTimedOut));
        }
    });
}

template <typename Derived>
void LineFirmwareUpdateContext<Derived>::downloadFinished(const DownloadResult& result,
                                                          const FirmwareInfoAPIData& record) {
    download_.reset();
    if (!result.succeeded) {
        endRun(false, result.error);
        return;
    }
    // Recorded before the verification, so that endRun deletes the file when the digest does not
    // match.
    downloadedImage_ = result.destination;
    if (auto error = verify(record, result.destination)) {
        endRun(false, error);
        return;
    }
    // No begin announcement, as beginUpgrade has made it. A missing version becomes an empty
    // string, not nullopt, because nullopt would send the image down the route for local files.
    startUpgrade(result.destination, false, record.version.value_or(""));
}

// Returns nullopt when the image matches and the error text otherwise, so a caller's `if (error)`
// is the failure branch.
template <typename Derived>
std::optional<std::string> LineFirmwareUpdateContext<Derived>::verify(
    const FirmwareInfoAPIData& record, const std::filesystem::path& image) const {
    const auto expected = record.md5 ? normalizedMd5Hex(*record.md5) : std::nullopt;
    if (!expected) {
        return std::string(FirmwareUpdateError::noServerDigest);
    }
    const Result<std::string> digest = FileUtils::md5(image.string());
    // A digest that cannot be computed at all is kept apart from a file that cannot be read, so
    // the user gets a fitting error for each.
    if (!digest && digest.error().code == ErrorCode::unavailable) {
        log(LogFlag::error, "cannot check the image: " + digest.error().text());
        return std::string(FirmwareUpdateError::noDigest);
    }
    if (!digest) {
        log(LogFlag::error, "cannot read the image: " + digest.error().text());
        return std::string(FirmwareUpdateError::unreadableImage);
    }
    log(LogFlag::info, "开始校验" + kindText() + "文件");
    // The comparison is exact, so normalizedMd5Hex and FileUtils::md5 must spell a digest the same
    // way, letter case included.
    if (*digest == *expected) {
        log(LogFlag::info, kindText() + "校验通过");
        return std::nullopt;
    }
    log(LogFlag::error, kindText() + "校验失败！MD5: " + *expected + ", Data: " + *digest);
    return std::string(FirmwareUpdateError::digestMismatch);
}

template <typename Derived>
bool LineFirmwareUpdateContext<Derived>::verifyFirmware() {
    // Uses the present info_, not the record a run was started with. It suits a file fetched by
    // downloadFirmwareFile; beginUpgrade's own file is gone once its run has ended.
    return info_ && !verify(*info_, downloadedImagePath());
}

// --- upgrade with an image ---

template <typename Derived>
void LineFirmwareUpdateContext<Derived>::upgrade(const std::filesystem::path& file,
                                                 bool notifyBegin, ProgressCallback progress,
                                                 CompletionCallback completion) {
    // Tested before the callbacks are stored, as a refused request would otherwise replace those
    // of the running upgrade.
    if (refuseWhileUpgrading(completion)) {
        return;
    }
    cancelCheck();
    upgradingProgress_ = std::move(progress);
    upgradingCompletion_ = std::move(completion);
    // A local file has no server record, so no digest is compared; nullopt selects the headset or
    // dongle route of the manager.
    startUpgrade(file, notifyBegin, std::nullopt);
}

template <typename Derived>
void LineFirmwareUpdateContext<Derived>::startUpgrade(
    const std::filesystem::path& file, bool notifyBegin,
    const std::optional<std::string>& serverVersion) {
    log(LogFlag::info, "准备发送固件数据到设备");
    state_ = State::upgrading;
    if (notifyBegin) {
        announce(true);
    }
    if constexpr (!hasUpgradeManager) {
        log(LogFlag::error, std::string(FirmwareUpdateError::noUpdateMode));
        endRun(false, std::string(FirmwareUpdateError::noUpdateMode));
    } else {
        std::error_code error;
        // Also false for a directory or when the status cannot be read; the error code keeps the
        // call from throwing. The failure is logged here with the path, so endRun is told not to
        // log another.
        if (!std::filesystem::is_regular_file(file, error)) {
            log(LogFlag::error, "升级失败。本地文件不存在。URL: " + file.string());
            endRun(false, "The firmware file does not exist: " + file.string(), false);
            return;
        }
        // An empty image can match a digest (the server's record of nothing) but is never
        // firmware; the upgrade managers would report a start and a finish before refusing it.
        if (std::filesystem::file_size(file, error) == 0 && !error) {
            endRun(false, std::string(FirmwareUpdateError::emptyImage));
            return;
        }
        // The context now owns itself, so the caller may let go of it during the transfer. endRun
        // breaks this cycle; a run that did not reach it would leave the context alive.
        keepAlive_ = this->shared_from_this();
        // Marks the callbacks of this run. If run_ goes from 4 to 5 here, endRun makes it 6, and a
        // status posted with 5 is then ignored.
        const std::uint64_t run = ++run_;
        RunLoop* loop = &runLoop();
        const auto weak = this->weak_from_this();
        // Touches no member where the manager calls it; the work is posted to the run loop and the
        // run number is compared there, when the task actually runs. The loop is held by plain
        // pointer and must outlive the transfer.
        auto onStatus = [loop, weak, run](UpgradeStatus status, int percentage) {
            loop->post([weak, run, status, percentage] {
                const auto self = weak.lock();
                if (self && self->run_ == run) {
                    self->upgradeCallback(status, percentage);
                }
            });
        };
        auto onOutcome = [loop, weak, run](const UpgradeOutcome& outcome) {
            loop->post([weak, run, outcome] {
                if (const auto self = weak.lock()) {
                    self->upgradeEnded(run, outcome);
                }
            });
        };
        UpgradeManager& manager = environment_.upgradeManager != nullptr
                                      ? *environment_.upgradeManager
                                      : UpgradeManager::shared();
        const std::optional<std::string> path = file.string();
        // Tests whether a version was given, not whether it has text: an empty string still means
        // a server image.
        if (serverVersion) {
            manager.upgradeServerImage(
                path, isHeadset() ? FirmwareImageKind::headset : FirmwareImageKind::dongle,
                *serverVersion, std::move(onStatus), std::move(onOutcome));
        } else if (isHeadset()) {
            manager.upgradeHeadset(path, std::move(onStatus), std::move(onOutcome));
        } else {
            manager.upgradeDongle(path, std::move(onStatus), std::move(onOutcome));
        }
        // The upgrade sends a private copy it has made by now, or has refused the image: the
        // download is of no more use. It goes now, not as the run ends here: a quit that waits
        // for the transfer once the event loop has ended never hears of that end.
        removeDownloadedImage();
    }
}

template <typename Derived>
void LineFirmwareUpdateContext<Derived>::upgradeCallback(UpgradeStatus status, int percentage) {
    log(LogFlag::info, "upgrade status = " + std::string(name(status)) +
                           ", progress = " + std::to_string(percentage));
    upgradeStatus_ = status;
    progress_ = percentage;
    if (const ProgressCallback progress = upgradingProgress_) {
        progress(percentage);
    }
}

template <typename Derived>
void LineFirmwareUpdateContext<Derived>::upgradeEnded(std::uint64_t run,
                                                      const UpgradeOutcome& outcome) {
    // Drops an outcome that belongs to an earlier run or arrives when no upgrade is in progress,
    // so that endRun is not run again for it.
    if (run != run_ || state_ != State::upgrading) {
        return;
    }
    if (outcome.refused) {
        endRun(false, std::string(FirmwareUpdateError::busy));
    } else if (outcome.succeeded) {
        endRun(true, std::nullopt);
    } else {
        endRun(false, firmwareUpgradeFailureText(rawValue(outcome.status)));
    }
}

// The single end of a run, whether it failed before the transfer or came back from the manager.
template <typename Derived>
void LineFirmwareUpdateContext<Derived>::endRun(bool succeeded,
                                                const std::optional<std::string>& error,
                                                bool logFailure) {
    // May hold the last reference: the context then goes when this call returns.
    const std::shared_ptr<Derived> keepAlive = std::move(keepAlive_);
    // Raised before the callbacks below, so that status reports still queued for this run are
    // ignored from now on.
    ++run_;
    if (succeeded) {
        log(LogFlag::warning, "升级完成！");
        state_ = State::upgraded;
    } else {
        if (logFailure) {
            log(LogFlag::error, "升级失败！");
        }
        lastError_ = error.value_or(std::string(FirmwareUpdateError::unknown));
        state_ = State::failed;
    }
    // Comes before the completion, which may start a new run: that run downloads to the same file
    // name.
    removeDownloadedImage();
    // state_ has already left `upgrading`, so the completion may begin another upgrade, which
    // assigns upgradingCompletion_. The local copy keeps the function alive while it runs.
    if (const CompletionCallback completion = upgradingCompletion_) {
        completion(succeeded);
    }
    announce(false);
}

template <typename Derived>
void LineFirmwareUpdateContext<Derived>::removeDownloadedImage() {
    // Set only for files fetched by beginUpgrade, so an image passed to upgrade() is not deleted.
    // The reset makes the second call, from endRun after startUpgrade, do nothing.
    if (downloadedImage_) {
        std::error_code ignored;
        std::filesystem::remove(*downloadedImage_, ignored);
        downloadedImage_.reset();
    }
}

}  // namespace quorvel

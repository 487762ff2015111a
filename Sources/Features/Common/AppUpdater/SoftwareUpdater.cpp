/*
 * Runs one update session at a time, from a timed feed check to the launch of the new version. A
 * check creates session_, and the later steps work on it in turn: feed, offer, download,
 * verification and staging on worker_, install, quit question, relaunch. Callbacks that touch the
 * session are wrapped by guarded, so they do nothing once the updater is gone or the session has
 * changed. finishSession closes a session, discards what is still staged and sets the next timer;
 * while a session is open, no other check can start.
 */
#include "Features/Common/AppUpdater/SoftwareUpdater.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "Features/Common/AppUpdater/SoftwareUpdaterDelegate.h"
#include "Features/Common/AppUpdater/UpdateSignature.h"
#include "Features/Common/AppUpdater/UpdaterConfiguration.h"
#include "Features/Manager/Network/APIURL.h"
#include "Ports/HttpClient.h"
#include "Ports/SettingsStore.h"
#include "Ports/UpdateInstaller.h"
#include "Ports/Workspace.h"
#include "Utils/VersionUtils.h"

namespace quorvel {
namespace {

// The one file name downloads use: nothing from the feed ever becomes part of a path.
constexpr std::string_view kDownloadFileName = "quorvel-update.archive";
// Applied by fetch, so to the feed and the release notes; startDownload does not pass it on for
// the archive.
constexpr std::chrono::seconds kFeedTimeout{30};

// Returns none when the address may be used. The caller gives the code and the noun for the
// message, so feed, archive and release notes share one rule.
std::optional<UpdaterError> addressError(std::string_view url, UpdaterErrorCode code,
                                         std::string_view what) {
    const auto parsed = ParsedURL::parse(url);
    if (!parsed) {
        return UpdaterError{code, "The " + std::string(what) + " address \"" + std::string(url) +
                                      "\" is not a valid address."};
    }
    if (!isSecureTransferURL(*parsed)) {
        return UpdaterError{code, "Refused the " + std::string(what) + " address \"" +
                                      std::string(url) + "\": only https is allowed."};
    }
    return std::nullopt;
}

// Leaves out the full stop, which the callers add. Status 404 without a description reads "the
// transfer failed (HTTP 404)".
std::string httpFailureText(const HttpError& error) {
    std::string text = error.description.empty() ? "the transfer failed" : error.description;
    if (error.statusCode) {
        text += " (HTTP " + std::to_string(*error.statusCode) + ")";
    }
    return text;
}

// Reads a whole file of exactly `length` bytes; none when it is missing or of another size.
std::optional<std::string> readArchive(const std::filesystem::path& path, std::uint64_t length,
                                       std::string& error) {
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    if (code) {
        error = "The downloaded archive cannot be read: " + code.message() + ".";
        return std::nullopt;
    }
    // The size is compared before the buffer is allocated, so the feed's number alone cannot cause
    // a large allocation; a file of that size must exist.
    if (size != length) {
        error = "The downloaded archive has " + std::to_string(size) + " bytes, the feed says " +
                std::to_string(length) + ".";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(length));
    // Catches a file altered after the size query. With a length of 10, a file cut to 9 bytes
    // fails the read, and one grown to 11 still has a byte for peek where the end is expected.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
        file.peek() != std::char_traits<char>::eof()) {
        error = "The downloaded archive changed while it was read.";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

// State of one check and of what follows from it. Closures made by guarded hold it weakly and
// compare it with session_, so resetting session_ is what disarms them. While staged is set,
// finishSession and the destructor will discard the unpacked files; a path that hands those files
// over must reset it first.
struct SoftwareUpdater::Session {
    AppcastCandidate candidate;
    bool hasCandidate = false;
    // Holds the running feed request or archive download. It is reset when that ends, so a late
    // cancel finds nothing to stop.
    std::optional<HttpTask> task;
    // A failure found while the download runs; it is reported when the download ends.
    std::optional<UpdaterError> pendingFailure;
    bool expectedLengthShown = false;
    // The running total last passed to the driver, kept to turn totals into increments.
    std::uint64_t receivedBytes = 0;
    std::optional<StagedUpdate> staged;
    bool replied = false;
};

// Filled by the worker and read on the run loop after done is posted, so the two never use it at
// once. When staged is none, error is set; SoftwareUpdater::staged dereferences it on that
// promise.
struct SoftwareUpdater::StageResult {
    std::optional<StagedUpdate> staged;
    std::optional<UpdaterError> error;
};

SoftwareUpdater::SoftwareUpdater(SoftwareUpdaterEnvironment environment,
                                 std::unique_ptr<UpdaterUserDriver> driver,
                                 SoftwareUpdaterDelegate& delegate)
    : environment_(std::move(environment)),
      installedVersion_(environment_.runningVersion),
      driver_(std::move(driver)),
      delegate_(delegate) {
    // With a default in place, secondsSinceLastCheck and recordCheckTime can call the clock
    // without testing it.
    if (!environment_.wallClock) {
        environment_.wallClock = [] { return std::chrono::system_clock::now(); };
    }
}

SoftwareUpdater::~SoftwareUpdater() {
    *alive_ = false;
    // The worker uses the installer and the run loop through plain pointers, so it must end before
    // destruction goes on. alive_ is already false by then, so whatever the worker still posts
    // does nothing.
    if (worker_.joinable()) {
        worker_.join();
    }
    if (session_ && session_->task) {
        session_->task->cancel();
    }
    if (session_ && session_->staged) {
        environment_.installer->discard(*session_->staged);
    }
}

// Ties an action to the session that is current when guarded is called, not when the action runs.
// It must therefore be called after session_ is set. In return, a wrapped action can use session_
// without a null test.
std::function<void()> SoftwareUpdater::guarded(std::function<void()> action) {
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<Session> session = session_;
    return [this, alive, session, action = std::move(action)] {
        const auto living = alive.lock();
        // If there was no session at wrapping time and there is none now, both pointers are null
        // and compare equal; the last test catches that case.
        if (!living || !*living || session.lock() != session_ || !session_) {
            return;
        }
        action();
    };
}

// A failed start leaves started_ false and sets no timer, so it can be tried again. After a
// success, further calls return true without repeating the work.
bool SoftwareUpdater::start(UpdaterError& error) {
    if (started_) {
        return true;
    }
    if (auto feedError = addressError(delegate_.feedURLString(),
                                      UpdaterErrorCode::invalidFeedAddress, "update feed")) {
        error = std::move(*feedError);
        return false;
    }
    // Without a key updates are still found and offered; a key that is there must be usable.
    if (!environment_.publicKey.empty() && !UpdatePublicKey::fromBase64(environment_.publicKey)) {
        error = {UpdaterErrorCode::invalidPublicKey,
                 "The configured public key is not a base64 Ed25519 key of 32 bytes."};
        return false;
    }
    environment_.installer->cleanUpPreviousInstall();
    // Must be set before scheduleNextCheck, which does nothing for an updater that has not
    // started.
    started_ = true;
    scheduleNextCheck();
    return true;
}

// During a session only the flag changes, and finishSession applies it when it schedules.
// Otherwise the timer is set or cancelled at once.
void SoftwareUpdater::setAutomaticallyChecksForUpdates(bool enabled) {
    automaticallyChecks_ = enabled;
    if (started_ && !session_) {
        scheduleNextCheck();
    }
}

// None when there is no settings store or it holds no number. Wall time is used because the stored
// value is compared across runs; the result is negative when the clock was set back since the last
// check.
std::optional<double> SoftwareUpdater::secondsSinceLastCheck() const {
    if (environment_.settings == nullptr) {
        return std::nullopt;
    }
    const auto stored =
        environment_.settings->value(UpdaterConfiguration::lastCheckTimeSettingsKey);
    if (!stored || !stored->is_number()) {
        return std::nullopt;
    }
    const double now =
        std::chrono::duration<double>(environment_.wallClock().time_since_epoch()).count();
    return now - stored->get<double>();
}

void SoftwareUpdater::recordCheckTime() const {
    if (environment_.settings != nullptr) {
        const double now =
            std::chrono::duration<double>(environment_.wallClock().time_since_epoch()).count();
        environment_.settings->setApplicationValue(UpdaterConfiguration::lastCheckTimeSettingsKey,
                                                   now);
    }
}

void SoftwareUpdater::scheduleNextCheck() {
    // Cancelled before the early returns, so at most one check is pending and switching automatic
    // checks off also drops a timer already set.
    checkTimer_.cancel();
    if (!started_ || session_) {
        return;
    }
    if (!automaticallyChecks_) {
        delegate_.updaterWillNotScheduleUpdateCheck();
        return;
    }
    const double interval = std::chrono::duration<double>(environment_.checkInterval).count();
    double delay = interval;
    // A check made in an earlier run counts, so that checks keep their interval across launches;
    // a clock set back gives the whole interval.
    if (const auto elapsed = secondsSinceLastCheck(); elapsed && *elapsed >= 0) {
        // With an interval of 86400 seconds, a check 3600 seconds ago leaves 82800. One 100000
        // seconds ago gives -13600, which is raised to 0, so the check is due at once.
        delay = std::max(0.0, interval - *elapsed);
    }
    delegate_.willScheduleUpdateCheckAfterDelay(delay);
    const auto due =
        std::chrono::duration_cast<RunLoop::Duration>(std::chrono::duration<double>(delay));
    checkTimer_ =
        environment_.runLoop->startTimer(due, false, [this] { checkForUpdatesInBackground(); });
}

void SoftwareUpdater::checkForUpdatesInBackground() {
    if (!started_ || session_) {
        return;
    }
    checkTimer_.cancel();
    if (!delegate_.updaterMayCheckForUpdates()) {
        scheduleNextCheck();
        return;
    }
    // The session must exist before fetch is called, because the reply is bound to the session
    // current at that moment.
    session_ = std::make_shared<Session>();
    // Recorded before the outcome is known, so a failed check also counts towards the interval.
    recordCheckTime();
    const std::string feed = delegate_.feedURLString();
    // start has tested the address already, but the delegate is asked afresh for each check and
    // may answer differently.
    if (auto error = addressError(feed, UpdaterErrorCode::invalidFeedAddress, "update feed")) {
        delegate_.updaterDidNotFindUpdate(*error);
        finishSession();
        return;
    }
    session_->task =
        fetch(feed, [this](HttpDataResponse response) { feedArrived(std::move(response)); });
}

// Applies the refusals in order: transfer, parsing, version, address, completeness, skipped
// version. Each one tells the delegate and ends the session without calling the driver, so a check
// that finds nothing to offer shows nothing. Only an item that passes them all reaches offer.
void SoftwareUpdater::feedArrived(HttpDataResponse response) {
    session_->task.reset();
    if (response.error) {
        delegate_.updaterDidNotFindUpdate(
            {UpdaterErrorCode::feedDownloadFailed,
             "The update feed could not be loaded: " + httpFailureText(*response.error) + "."});
        finishSession();
        return;
    }
    std::string parseError;
    const auto appcast = parseAppcast(response.data.value_or(""), parseError);
    if (!appcast) {
        delegate_.updaterDidNotFindUpdate({UpdaterErrorCode::feedUnreadable, parseError});
        finishSession();
        return;
    }
    delegate_.didFinishLoadingAppcast(*appcast);
    const auto candidate = newestAppcastCandidate(*appcast, environment_.platform);
    // Compares with installedVersion_ and not the running version, because the two differ after an
    // install that waits for the next start; the same release would otherwise be offered again.
    if (!candidate || VersionUtils::compare(installedVersion_, candidate->item.version) !=
                          VersionCompareResult::Low) {
        delegate_.updaterDidNotFindUpdate();
        finishSession();
        return;
    }
    const AppcastEnclosure& enclosure = candidate->enclosure;
    if (auto error = addressError(enclosure.url, UpdaterErrorCode::insecureDownload, "download")) {
        delegate_.updaterDidNotFindUpdate(*error);
        finishSession();
        return;
    }
    // Later steps rely on this: the progress, completion and worker code dereference the length
    // without testing it.
    if (!enclosure.length || *enclosure.length == 0 || enclosure.edSignature.empty()) {
        delegate_.updaterDidNotFindUpdate(
            {UpdaterErrorCode::incompleteItem,
             "Version " + candidate->item.version +
                 " in the feed has no archive length or no signature; it is not offered."});
        finishSession();
        return;
    }
    if (environment_.settings != nullptr) {
        const auto skipped =
            environment_.settings->value(UpdaterConfiguration::skippedVersionSettingsKey);
        if (skipped && skipped->is_string() &&
            VersionUtils::compare(skipped->get<std::string>(), candidate->item.version) ==
                VersionCompareResult::Equal) {
            delegate_.updaterDidNotFindUpdate();
            finishSession();
            return;
        }
    }
    delegate_.didFindValidUpdate(candidate->item);
    offer(*candidate);
}

// Without replace access both flags are false, key or no key, and choiceMade then points to the
// package tools. With access, exactly one flag is true, depending on whether a key is configured.
UpdateFoundState SoftwareUpdater::foundState() const {
    const bool replaceable = environment_.installer->installAccess() == InstallAccess::installable;
    const bool verifiable = !environment_.publicKey.empty();
    UpdateFoundState state;
    state.installable = replaceable && verifiable;
    state.unverifiable = replaceable && !verifiable;
    return state;
}

void SoftwareUpdater::offer(const AppcastCandidate& candidate) {
    session_->candidate = candidate;
    session_->hasCandidate = true;
    const UpdateFoundState state = foundState();
    // guarded takes an action without arguments, so the choice travels in this shared holder: the
    // driver's callback fills it, then posts chosen, which reads it. Because of the post, a driver
    // that replies from inside showUpdateFound does not run choiceMade in the middle of this
    // method.
    auto reply = std::make_shared<std::optional<UpdateChoice>>();
    const auto chosen = guarded([this, reply] { choiceMade(**reply); });
    driver_->showUpdateFound(
        candidate.item, state,
        [this, reply, chosen, alive = std::weak_ptr<bool>(alive_)](UpdateChoice choice) {
            // Only the first reply counts; it continues on the run loop.
            if (reply->has_value() || alive.expired()) {
                return;
            }
            *reply = choice;
            environment_.runLoop->post(chosen);
        });
    // The driver's code has run in between, so the session is tested again before more work is
    // started for it.
    if (session_ && !candidate.item.releaseNotesURL.empty()) {
        fetchReleaseNotes(candidate.item.releaseNotesURL);
    }
}

void SoftwareUpdater::fetchReleaseNotes(const std::string& url) {
    if (auto error = addressError(url, UpdaterErrorCode::downloadFailed, "release notes")) {
        driver_->showUpdateReleaseNotesFailedToDownload(*error);
        return;
    }
    // The notes are extra: the session does not wait for them.
    fetch(url, [this](HttpDataResponse response) {
        // Notes that arrive after the session has ended never get here, since fetch wraps this
        // callback with guarded.
        if (response.error) {
            driver_->showUpdateReleaseNotesFailedToDownload(
                {UpdaterErrorCode::downloadFailed, "The release notes could not be loaded: " +
                                                       httpFailureText(*response.error) + "."});
        } else {
            driver_->showUpdateReleaseNotes(response.data.value_or(""));
        }
    });
}

HttpTask SoftwareUpdater::fetch(const std::string& url,
                                std::function<void(HttpDataResponse)> arrived) {
    HttpRequest request;
    request.method = "GET";
    request.url = url;
    request.timeout = kFeedTimeout;
    // The response is parked here because deliver takes no argument. The wrapping happens when the
    // request is sent, which binds the reply to the session that asked.
    auto holder = std::make_shared<std::optional<HttpDataResponse>>();
    const auto deliver =
        guarded([holder, arrived = std::move(arrived)] { arrived(std::move(**holder)); });
    return environment_.http->send(std::move(request),
                                   [holder, deliver](HttpDataResponse response) {
                                       *holder = std::move(response);
                                       deliver();
                                   });
}

void SoftwareUpdater::choiceMade(UpdateChoice choice) {
    const AppcastItem& item = session_->candidate.item;
    // Worked out again, because the reply carries only a choice: a driver may answer install for
    // an update that was shown as not installable, and that must still be refused.
    const UpdateFoundState state = foundState();
    switch (choice) {
        case UpdateChoice::skip:
            if (environment_.settings != nullptr) {
                // Stores the four-part version and not the display version, because feedArrived
                // compares the stored text with item.version.
                environment_.settings->setValue(UpdaterConfiguration::skippedVersionSettingsKey,
                                                item.version);
            }
            finishSession();
            return;
        case UpdateChoice::dismiss:
            finishSession();
            return;
        case UpdateChoice::install:
            // Nothing is downloaded that could not be verified.
            if (state.unverifiable) {
                abort({UpdaterErrorCode::notInstallable,
                       "This build has no key to verify updates with; get version " +
                           item.displayVersion + " from its release page."});
                return;
            }
            if (!state.installable) {
                abort({UpdaterErrorCode::notInstallable,
                       "This installation cannot update itself; install version " +
                           item.displayVersion + " with the system's package tools."});
                return;
            }
            startDownload();
            return;
    }
}

void SoftwareUpdater::startDownload() {
    const AppcastItem& item = session_->candidate.item;
    const AppcastEnclosure& enclosure = session_->candidate.enclosure;
    delegate_.willDownloadUpdate(item, enclosure.url);
    // The hook only asks the transfer to stop; the session ends when downloadFinished sees the
    // cancelled error. Before the task is stored and after the download has ended, the hook does
    // nothing.
    driver_->showDownloadInitiated(guarded([this] {
        if (session_->task) {
            session_->task->cancel();
        }
    }));
    auto progress = std::make_shared<HttpDownloadProgress>();
    const auto progressed = guarded([this, progress] { downloadProgressed(*progress); });
    auto result = std::make_shared<std::optional<HttpDownloadResponse>>();
    const auto finished = guarded([this, result] { downloadFinished(std::move(**result)); });
    session_->task = environment_.http->download(
        {enclosure.url, std::string(kDownloadFileName), {}},
        [progress, progressed](const HttpDownloadProgress& report) {
            *progress = report;
            progressed();
        },
        [result, finished](HttpDownloadResponse response) {
            *result = std::move(response);
            finished();
        });
}

void SoftwareUpdater::downloadProgressed(const HttpDownloadProgress& progress) {
    const std::uint64_t length = *session_->candidate.enclosure.length;
    if (session_->pendingFailure) {
        return;
    }
    // Stops a transfer as soon as it contradicts the feed. If the feed says 5000 bytes, a server
    // that announces 6000 is stopped at the first report, and one that announces nothing is
    // stopped once more than 5000 have arrived.
    if ((progress.expectedBytes && *progress.expectedBytes != length) ||
        progress.receivedBytes > length) {
        session_->pendingFailure = UpdaterError{
            UpdaterErrorCode::lengthMismatch,
            "The server sends " +
                std::to_string(progress.expectedBytes.value_or(progress.receivedBytes)) +
                " bytes where the feed says " + std::to_string(length) + "."};
        if (session_->task) {
            session_->task->cancel();
        }
        return;
    }
    if (!session_->expectedLengthShown) {
        session_->expectedLengthShown = true;
        driver_->showDownloadDidReceiveExpectedContentLength(length);
    }
    // Reports carry running totals while the driver takes increments: totals of 300 and then 1000
    // are shown as 300 and 700. A repeated or smaller total is passed over, which also keeps the
    // unsigned subtraction from wrapping.
    if (progress.receivedBytes > session_->receivedBytes) {
        driver_->showDownloadDidReceiveData(progress.receivedBytes - session_->receivedBytes);
        session_->receivedBytes = progress.receivedBytes;
    }
}

void SoftwareUpdater::downloadFinished(HttpDownloadResponse response) {
    session_->task.reset();
    const auto removeFile = [&response] {
        if (response.file) {
            std::error_code ignored;
            std::filesystem::remove(*response.file, ignored);
        }
    };
    // Tested before the cancelled case: here downloadProgressed itself cancelled the transfer, and
    // the end must be reported as a length mismatch and not as the user's wish.
    if (session_->pendingFailure) {
        removeFile();
        failDownload(*session_->pendingFailure);
        return;
    }
    if (response.error && response.error->kind == HttpErrorKind::cancelled) {
        delegate_.userDidCancelDownload();
        driver_->dismissUpdateInstallation();
        finishSession();
        return;
    }
    if (response.error || !response.file) {
        removeFile();
        failDownload({UpdaterErrorCode::downloadFailed,
                      "The update could not be downloaded: " +
                          (response.error ? httpFailureText(*response.error)
                                          : std::string("no file arrived")) +
                          "."});
        return;
    }
    const std::uint64_t length = *session_->candidate.enclosure.length;
    // downloadProgressed objects only to a wrong announcement or too many bytes, so a transfer
    // that ends short is caught here.
    if (response.receivedBytes != length) {
        removeFile();
        failDownload({UpdaterErrorCode::lengthMismatch,
                      "The download ended after " + std::to_string(response.receivedBytes) +
                          " bytes where the feed says " + std::to_string(length) + "."});
        return;
    }
    delegate_.didDownloadUpdate(session_->candidate.item);
    driver_->showDownloadDidStartExtractingUpdate();
    verifyAndStage(*response.file);
}

void SoftwareUpdater::verifyAndStage(const std::filesystem::path& archive) {
    // A worker from an earlier session stays joinable after its work is done, so it is joined
    // before worker_ is used again.
    if (worker_.joinable()) {
        worker_.join();
    }
    // The worker gets copies and plain pointers and does not touch session_, which belongs to the
    // run loop's thread.
    const AppcastEnclosure enclosure = session_->candidate.enclosure;
    const std::string publicKey = environment_.publicKey;
    UpdateInstaller* installer = environment_.installer;
    RunLoop* loop = environment_.runLoop;
    auto result = std::make_shared<StageResult>();
    // Atomic because the worker stores fractions while the run loop reads them. A posted report
    // shows the latest value, so some fractions may be skipped and others shown twice.
    auto progressValue = std::make_shared<std::atomic<double>>(0.0);
    const auto progressed =
        guarded([this, progressValue] { driver_->showExtractionReceivedProgress(*progressValue); });
    const auto done = guarded([this, result] { staged(std::move(*result)); });
    worker_ = std::jthread(
        [archive, enclosure, publicKey, installer, loop, result, progressValue, progressed, done] {
            std::string error;
            // The file is read once and then removed. Verification and staging both use these
            // bytes in memory, so what is unpacked is exactly what was verified, whatever happens
            // on disk.
            const auto bytes = readArchive(archive, *enclosure.length, error);
            std::error_code ignored;
            std::filesystem::remove(archive, ignored);
            const auto key = UpdatePublicKey::fromBase64(publicKey);
            if (!bytes) {
                result->error = UpdaterError{UpdaterErrorCode::lengthMismatch, error};
            } else if (!key || !key->verify(*bytes, enclosure.edSignature)) {
                // Nothing of an archive that does not verify is ever unpacked.
                result->error = UpdaterError{UpdaterErrorCode::signatureInvalid,
                                             "The update's signature does not verify against the "
                                             "application's public key; it was not installed."};
            } else {
                result->staged = installer->stage(
                    *bytes,
                    [loop, progressValue, progressed](double fraction) {
                        progressValue->store(fraction);
                        loop->post(progressed);
                    },
                    error);
                if (!result->staged) {
                    result->error = UpdaterError{UpdaterErrorCode::unpackFailed, error};
                }
            }
            loop->post(done);
        });
}

void SoftwareUpdater::staged(StageResult result) {
    if (!result.staged) {
        abort(*result.error);
        return;
    }
    session_->staged = std::move(result.staged);
    auto reply = std::make_shared<std::optional<UpdateChoice>>();
    const auto chosen = guarded([this, reply] { installChoiceMade(**reply); });
    // As in offer, the first answer is stored and handled later on the run loop; further answers
    // are ignored.
    driver_->showReadyToInstallAndRelaunch(
        [this, reply, chosen, alive = std::weak_ptr<bool>(alive_)](UpdateChoice choice) {
            if (reply->has_value() || alive.expired()) {
                return;
            }
            *reply = choice;
            environment_.runLoop->post(chosen);
        });
}

void SoftwareUpdater::installChoiceMade(UpdateChoice choice) {
    if (choice != UpdateChoice::install) {
        environment_.installer->discard(*session_->staged);
        // Reset after the discard, so that finishSession does not discard the same update a second
        // time.
        session_->staged.reset();
        if (choice == UpdateChoice::skip && environment_.settings != nullptr) {
            environment_.settings->setValue(UpdaterConfiguration::skippedVersionSettingsKey,
                                            session_->candidate.item.version);
        }
        driver_->dismissUpdateInstallation();
        finishSession();
        return;
    }
    installAndRelaunch();
}

void SoftwareUpdater::installAndRelaunch() {
    UpdateInstaller& installer = *environment_.installer;
    const StagedUpdate update = *session_->staged;
    delegate_.willInstallUpdate(session_->candidate.item);
    driver_->showInstallingUpdate();
    std::string error;
    if (!installer.install(update, error)) {
        installer.discard(update);
        session_->staged.reset();
        abort({UpdaterErrorCode::installFailed,
               "The update could not be put in place: " + error + ". Nothing was changed."});
        return;
    }
    // The new files are in place. Nothing is handed over to the new instance before this one may
    // go, so that the two never run side by side: a quit that would lose the user's work asks
    // first, as every quit does.
    if (!environment_.askBeforeQuitting) {
        relaunch();
        return;
    }
    // The answer may come at once or much later. The session stays open meanwhile, so no new check
    // starts while the installed files wait for the relaunch.
    auto answer = std::make_shared<std::optional<bool>>();
    const auto answered = guarded([this, answer] { quitAnswered(**answer); });
    environment_.askBeforeQuitting([answer, answered, loop = environment_.runLoop,
                                    alive = std::weak_ptr<bool>(alive_)](bool quit) {
        if (answer->has_value() || alive.expired()) {
            return;
        }
        *answer = quit;
        loop->post(answered);
    });
}

void SoftwareUpdater::quitAnswered(bool quit) {
    if (quit) {
        relaunch();
        return;
    }
    // The user stays with this instance, which runs on from its own files (kept beside the
    // install until the next start clears them); the installed version opens at the next start.
    session_->staged.reset();
    installedVersion_ = session_->candidate.item.version;
    delegate_.updateWillOpenAtNextStart(session_->candidate.item);
    const auto acknowledged = guarded([this] { finishSession(); });
    driver_->showUpdateInstalledAndRelaunched(
        false, [loop = environment_.runLoop, acknowledged] { loop->post(acknowledged); });
}

void SoftwareUpdater::relaunch() {
    UpdateInstaller& installer = *environment_.installer;
    const StagedUpdate update = *session_->staged;
    std::string error;
    delegate_.updaterWillRelaunchApplication();
    // The new version is launched while this process still runs, because a failed launch needs
    // someone to put the old files back. rollBack must come before discard, which gives up the
    // update that rollBack works from.
    if (!environment_.workspace->launchApplication(installer.applicationExecutable(), {}, error)) {
        std::string rollBackError;
        const bool restored = installer.rollBack(update, rollBackError);
        installer.discard(update);
        session_->staged.reset();
        abort({UpdaterErrorCode::relaunchFailed,
               "The updated application could not be started: " + error +
                   (restored
                        ? ". The running version was put back."
                        : ". The running version could not be put back: " + rollBackError + ".")});
        return;
    }
    // The launch worked, so the staged record is dropped without a discard and the destructor
    // leaves the update alone. The session itself stays open, so no further check is scheduled
    // before this process ends.
    session_->staged.reset();
    driver_->showUpdateInstalledAndRelaunched(
        true, [terminate = environment_.terminateApplication, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired() && terminate) {
                terminate();
            }
        });
}

// Tells the delegate about a failed download, where abort reports a general failure. The
// acknowledgement is posted and not run directly, because error may refer to pendingFailure inside
// the session: a driver that acknowledges at once would otherwise destroy it while it is still in
// use.
void SoftwareUpdater::failDownload(const UpdaterError& error) {
    delegate_.failedToDownloadUpdate(session_->candidate.item, error);
    const auto acknowledged = guarded([this] { finishSession(); });
    driver_->showUpdaterError(
        error, [loop = environment_.runLoop, acknowledged] { loop->post(acknowledged); });
}

// Ends a session that failed outside the download. The session stays open until the driver
// acknowledges the error, so a driver must always do so for checks to go on.
void SoftwareUpdater::abort(const UpdaterError& error) {
    delegate_.didAbortWithError(error);
    const auto acknowledged = guarded([this] { finishSession(); });
    driver_->showUpdaterError(
        error, [loop = environment_.runLoop, acknowledged] { loop->post(acknowledged); });
}

// session_ must be reset before scheduleNextCheck, which returns early while a session is open.
// The reset also disarms the guarded callbacks still outstanding, such as late release notes.
void SoftwareUpdater::finishSession() {
    if (session_ && session_->staged) {
        environment_.installer->discard(*session_->staged);
    }
    session_.reset();
    scheduleNextCheck();
}

}  // namespace quorvel

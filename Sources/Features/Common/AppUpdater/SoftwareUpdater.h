#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Features/Common/AppUpdater/Appcast.h"
#include "Features/Common/AppUpdater/UpdaterError.h"
#include "Features/Common/AppUpdater/UpdaterUserDriver.h"
#include "Ports/RunLoop.h"

namespace quorvel {

class HttpClient;
class HttpTask;
class SettingsStore;
class SoftwareUpdaterDelegate;
class UpdateInstaller;
class Workspace;
struct HttpDataResponse;
struct HttpDownloadProgress;
struct HttpDownloadResponse;
struct StagedUpdate;

// What the updater works with. Every pointer must outlive the updater.
struct SoftwareUpdaterEnvironment {
    RunLoop* runLoop = nullptr;
    HttpClient* http = nullptr;
    UpdateInstaller* installer = nullptr;
    Workspace* workspace = nullptr;
    SettingsStore* settings = nullptr;
    // The running application's four-part version.
    std::string runningVersion;
    UpdatePlatform platform;
    // Base64 of the Ed25519 key every archive must be signed with. Without one, updates are
    // found and offered but never downloaded.
    std::string publicKey;
    std::chrono::seconds checkInterval{86400};
    // The wall clock the time of the last check is kept in (the system clock when unset).
    std::function<std::chrono::system_clock::time_point()> wallClock;
    // Ends this process once the updated application has been started.
    std::function<void()> terminateApplication;
    // Asks the user what quitting now would lose, as every quit of the application does, and
    // tells `answered`: true once they let it go (at once when nothing would be lost), false when
    // they stay. Unset, nothing is asked.
    std::function<void(std::function<void(bool quit)> answered)> askBeforeQuitting;
};

// The application's own software-update framework: checks the appcast on a schedule, picks the
// newest release for this platform, hands the choices to a user driver, downloads the archive
// with its length checked, verifies its Ed25519 signature before anything is unpacked, installs
// it through the installer port and, once the user has let go of what quitting would lose,
// relaunches through the workspace. Without a public key it only checks and offers. Runs on the
// main run loop; archives are verified and unpacked on a worker thread of its own.
class SoftwareUpdater {
  public:
    SoftwareUpdater(SoftwareUpdaterEnvironment environment,
                    std::unique_ptr<UpdaterUserDriver> driver, SoftwareUpdaterDelegate& delegate);
    SoftwareUpdater(const SoftwareUpdater&) = delete;
    SoftwareUpdater& operator=(const SoftwareUpdater&) = delete;
    ~SoftwareUpdater();

    // Checks the configuration (feed address, public key when there is one), clears what an
    // earlier update left behind and schedules the automatic checks. False with `error` when the
    // updater cannot run.
    bool start(UpdaterError& error);
    bool isStarted() const { return started_; }

    bool automaticallyChecksForUpdates() const { return automaticallyChecks_; }
    void setAutomaticallyChecksForUpdates(bool enabled);
    std::chrono::seconds updateCheckInterval() const { return environment_.checkInterval; }

    // Checks now without the user having asked; a check or update already under way goes on
    // instead.
    void checkForUpdatesInBackground();
    // Whether a check or an update is under way.
    bool sessionInProgress() const { return session_ != nullptr; }

    UpdaterUserDriver& userDriver() { return *driver_; }

  private:
    struct Session;
    struct StageResult;

    // Whether a found update may be downloaded and installed here, and why not.
    UpdateFoundState foundState() const;
    void scheduleNextCheck();
    std::optional<double> secondsSinceLastCheck() const;
    void recordCheckTime() const;

    void feedArrived(HttpDataResponse response);
    void offer(const AppcastCandidate& candidate);
    void fetchReleaseNotes(const std::string& url);
    // GETs `url`; `arrived` runs on the run loop while the session that asked still exists.
    HttpTask fetch(const std::string& url, std::function<void(HttpDataResponse)> arrived);
    void choiceMade(UpdateChoice choice);
    void startDownload();
    void downloadProgressed(const HttpDownloadProgress& progress);
    void downloadFinished(HttpDownloadResponse response);
    void verifyAndStage(const std::filesystem::path& archive);
    void staged(StageResult result);
    void installChoiceMade(UpdateChoice choice);
    void installAndRelaunch();
    void quitAnswered(bool quit);
    void relaunch();

    void failDownload(const UpdaterError& error);
    void abort(const UpdaterError& error);
    void finishSession();

    // A reply or completion that runs later on the run loop, only while this updater and the
    // session it was made for still exist.
    std::function<void()> guarded(std::function<void()> action);

    SoftwareUpdaterEnvironment environment_;
    // The version the install holds: the running one's, until an update was installed that
    // takes effect at the next start.
    std::string installedVersion_;
    std::unique_ptr<UpdaterUserDriver> driver_;
    SoftwareUpdaterDelegate& delegate_;
    bool started_ = false;
    bool automaticallyChecks_ = false;
    TimerHandle checkTimer_;
    std::shared_ptr<Session> session_;
    std::jthread worker_;
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quorvel

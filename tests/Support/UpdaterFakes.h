#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Features/Common/AppUpdater/SoftwareUpdater.h"
#include "Features/Common/AppUpdater/UpdaterUserDriver.h"
#include "Ports/UpdateInstaller.h"
#include "Ports/Workspace.h"
#include "Utils/Log.h"

namespace quorvel::testing {

// An Ed25519 key pair made for one test, signing like the maker's release tooling.
class TestSigningKey {
  public:
    TestSigningKey();
    const std::string& publicKeyBase64() const { return publicKey_; }
    std::string signatureBase64(std::string_view data) const;

  private:
    std::string publicKey_;
    std::string secretKey_;
};

// Records the steps the updater hands to its driver and keeps the replies for the test to give.
class RecordingUserDriver final : public UpdaterUserDriver {
  public:
    struct Log {
        std::vector<std::string> steps;
        std::optional<AppcastItem> foundItem;
        std::optional<UpdateFoundState> foundState;
        ChoiceReply foundReply;
        ChoiceReply installReply;
        Acknowledgement errorAcknowledgement;
        Acknowledgement relaunchAcknowledgement;
        CancelHook cancel;
        std::optional<UpdaterError> error;
        std::string releaseNotes;
    };
    // The log outlives the driver, which the updater owns.
    explicit RecordingUserDriver(Log& log) : log_(log) {}

    void showUpdateFound(const AppcastItem& item, const UpdateFoundState& state,
                         ChoiceReply reply) override;
    void showUpdateReleaseNotes(const std::string& html) override;
    void showUpdateReleaseNotesFailedToDownload(const UpdaterError& error) override;
    void showUpdaterError(const UpdaterError& error, Acknowledgement acknowledgement) override;
    void showDownloadInitiated(CancelHook cancel) override;
    void showDownloadDidReceiveExpectedContentLength(std::uint64_t expectedLength) override;
    void showDownloadDidReceiveData(std::uint64_t length) override;
    void showDownloadDidStartExtractingUpdate() override;
    void showExtractionReceivedProgress(double progress) override;
    void showReadyToInstallAndRelaunch(ChoiceReply reply) override;
    void showInstallingUpdate() override;
    void showUpdateInstalledAndRelaunched(bool relaunched,
                                          Acknowledgement acknowledgement) override;
    void dismissUpdateInstallation() override;

  private:
    Log& log_;
};

// An installer that records its calls and stages the archive's bytes as one file.
class FakeUpdateInstaller final : public UpdateInstaller {
  public:
    explicit FakeUpdateInstaller(std::filesystem::path folder) : folder_(std::move(folder)) {}

    InstallAccess installAccess() const override { return access; }
    std::filesystem::path applicationExecutable() const override { return folder_ / "bin/quorvel"; }
    std::optional<StagedUpdate> stage(std::string_view archive, ProgressHandler progress,
                                      std::string& error) override;
    bool install(const StagedUpdate& update, std::string& error) override;
    bool rollBack(const StagedUpdate& update, std::string& error) override;
    void discard(const StagedUpdate& update) override;
    void cleanUpPreviousInstall() override { calls.push_back("cleanUp"); }

    InstallAccess access = InstallAccess::installable;
    bool installSucceeds = true;
    std::vector<std::string> calls;
    std::vector<std::string> stagedArchives;

  private:
    std::filesystem::path folder_;
};

// Records the programs started; fails when told to.
class RecordingWorkspace final : public Workspace {
  public:
    bool openURL(std::string_view url, Opened opened) override;
    bool launchApplication(const std::filesystem::path& executable,
                           const std::vector<std::string>& arguments, std::string& error) override;
    bool isApplicationRunning(std::string_view /*bundleIdentifier*/) override { return false; }

    bool launchSucceeds = true;
    std::vector<std::filesystem::path> launched;
    std::vector<std::string> openedURLs;
};

// One release of a test feed.
struct FeedRelease {
    std::string version;
    std::string url;
    std::optional<std::uint64_t> length;
    std::string signature;
    std::string os = "linux";
    std::string releaseNotesURL;
};
// A release whose archive holds `archive`, signed by `key`.
FeedRelease signedRelease(std::string version, std::string url, std::string_view archive,
                          const TestSigningKey& key);
// An appcast of these releases.
std::string appcastFeed(const std::vector<FeedRelease>& releases);

// The updater's environment of a test: version 1.0.0.0 running on linux-x86_64; every end of
// the application it asks for counts in `terminated`.
SoftwareUpdaterEnvironment testUpdaterEnvironment(RunLoop& loop, HttpClient& http,
                                                  UpdateInstaller& installer, Workspace& workspace,
                                                  SettingsStore& settings, int& terminated);

// The updater's log lines, as written (before the front end frames errors).
using UpdaterLogLines = std::vector<std::pair<LogFlag, std::string>>;

}  // namespace quorvel::testing

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Features/Common/AppUpdater/Appcast.h"
#include "Features/Common/AppUpdater/UpdaterError.h"

namespace quorvel {

// What the user chose for a found update.
enum class UpdateChoice {
    install,  // download (or install) it now
    dismiss,  // later: offered again at the next check
    skip,     // skip this version: not offered again by scheduled checks
};

struct UpdateFoundState {
    // False when this install cannot replace itself, or when the build names no key to verify
    // updates with: the update is only offered (version and link); install is then not a choice.
    bool installable = true;
    // The install could replace itself, but nothing downloaded could be verified.
    bool unverifiable = false;
    // The check was asked for by the user rather than by the schedule.
    bool userInitiated = false;
};

// The updater's side of every step that concerns the user. A driver answers a step that takes a
// reply by calling the reply exactly once (at once, or when the user has chosen); the updater
// calls every step on the main run loop.
class UpdaterUserDriver {
  public:
    using ChoiceReply = std::function<void(UpdateChoice)>;
    using Acknowledgement = std::function<void()>;
    using CancelHook = std::function<void()>;

    UpdaterUserDriver() = default;
    UpdaterUserDriver(const UpdaterUserDriver&) = delete;
    UpdaterUserDriver& operator=(const UpdaterUserDriver&) = delete;
    virtual ~UpdaterUserDriver() = default;

    virtual void showUpdateFound(const AppcastItem& item, const UpdateFoundState& state,
                                 ChoiceReply reply) = 0;
    virtual void showUpdateReleaseNotes(const std::string& html) = 0;
    virtual void showUpdateReleaseNotesFailedToDownload(const UpdaterError& error) = 0;
    virtual void showUpdaterError(const UpdaterError& error, Acknowledgement acknowledgement) = 0;
    virtual void showDownloadInitiated(CancelHook cancel) = 0;
    virtual void showDownloadDidReceiveExpectedContentLength(std::uint64_t expectedLength) = 0;
    virtual void showDownloadDidReceiveData(std::uint64_t length) = 0;
    virtual void showDownloadDidStartExtractingUpdate() = 0;
    virtual void showExtractionReceivedProgress(double progress) = 0;
    // The update is unpacked and verified: install now, or dismiss (it is thrown away).
    virtual void showReadyToInstallAndRelaunch(ChoiceReply reply) = 0;
    virtual void showInstallingUpdate() = 0;
    virtual void showUpdateInstalledAndRelaunched(bool relaunched,
                                                  Acknowledgement acknowledgement) = 0;
    // The update session ended without an installation; whatever the driver shows goes away.
    virtual void dismissUpdateInstallation() = 0;
};

}  // namespace quorvel

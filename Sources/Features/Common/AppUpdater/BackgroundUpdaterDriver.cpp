/*
 * Answers each question of the update flow inside the call that asks it and ignores the progress
 * reports. SoftwareUpdater posts the answers that continue a session to its run loop, so replying
 * this early does not re-enter it. The cancel hook is dropped, so this driver cannot stop a
 * download.
 */
#include "Features/Common/AppUpdater/BackgroundUpdaterDriver.h"

namespace quorvel {

void BackgroundUpdaterDriver::showUpdateFound(const AppcastItem& /*item*/,
                                              const UpdateFoundState& state, ChoiceReply reply) {
    reply(state.installable ? UpdateChoice::install : UpdateChoice::dismiss);
}

void BackgroundUpdaterDriver::showUpdateReleaseNotes(const std::string& /*html*/) {}

void BackgroundUpdaterDriver::showUpdateReleaseNotesFailedToDownload(
    const UpdaterError& /*error*/) {}

void BackgroundUpdaterDriver::showUpdaterError(const UpdaterError& /*error*/,
                                               Acknowledgement acknowledgement) {
    // The session ends only once the error is acknowledged; without this call it would stay open
    // and block later checks.
    acknowledgement();
}

void BackgroundUpdaterDriver::showDownloadInitiated(CancelHook /*cancel*/) {}

void BackgroundUpdaterDriver::showDownloadDidReceiveExpectedContentLength(
    std::uint64_t /*expectedLength*/) {}

void BackgroundUpdaterDriver::showDownloadDidReceiveData(std::uint64_t /*length*/) {}

void BackgroundUpdaterDriver::showDownloadDidStartExtractingUpdate() {}

void BackgroundUpdaterDriver::showExtractionReceivedProgress(double /*progress*/) {}

void BackgroundUpdaterDriver::showReadyToInstallAndRelaunch(ChoiceReply reply) {
    reply(UpdateChoice::install);
}

void BackgroundUpdaterDriver::showInstallingUpdate() {}

void BackgroundUpdaterDriver::showUpdateInstalledAndRelaunched(bool /*relaunched*/,
                                                               Acknowledgement acknowledgement) {
    // After a relaunch this lets the old process quit; otherwise it ends the session.
    acknowledgement();
}

void BackgroundUpdaterDriver::dismissUpdateInstallation() {}

}  // namespace quorvel

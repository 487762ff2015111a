#pragma once

#include "Features/Common/AppUpdater/UpdaterUserDriver.h"

namespace quorvel {

// The silent driver of automatic updates: answers every step at once and shows nothing, so a
// found update is downloaded, installed and relaunched without a window or a question. An update
// that this install cannot apply itself is dismissed (the system's package tools bring it).
class BackgroundUpdaterDriver final : public UpdaterUserDriver {
  public:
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
};

}  // namespace quorvel

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "Features/Common/AppUpdater/UI/UpdateViewModels.h"
#include "Features/Common/AppUpdater/UpdaterUserDriver.h"

class QProgressBar;
class QLabel;
class QTextBrowser;

namespace quorvel {

class AlertController;
class BaseViewController;

// The interactive driver: a found update shows an alert with its version and release notes and
// the choices install now, later and skip this version (or, for an install that cannot replace
// itself, a link to the release's page); an accepted update shows its progress, asks before the
// application quits and relaunches, says so when the user stayed and the update waits for the
// next start, and every failure shows an alert. Alerts are presented over the screen the user
// sees.
class StandardUpdaterDriver : public QObject, public UpdaterUserDriver {
    Q_OBJECT
  public:
    // `runningVersion`: the version the message names as the user's own.
    explicit StandardUpdaterDriver(QString runningVersion);
    ~StandardUpdaterDriver() override;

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
    void refreshProgress();
    void closeProgress();

    QString runningVersion_;
    std::unique_ptr<UpdateOfferViewModel> offer_;
    QPointer<QTextBrowser> releaseNotesView_;
    UpdateProgressViewModel progress_;
    QPointer<AlertController> progressAlert_;
    QPointer<QProgressBar> progressBar_;
};

}  // namespace quorvel

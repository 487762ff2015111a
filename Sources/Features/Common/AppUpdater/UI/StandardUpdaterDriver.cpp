/*
 * Turns the updater's callbacks into alerts: the offer, the download progress, the question before
 * installing, the closing message and errors. Texts and states come from two view models, offer_
 * and progress_; a callback changes the model first and then pushes it into the widgets. The
 * widgets are held through QPointer, so a callback that comes after its alert was destroyed finds
 * null and touches only the model. When an alert that owes the caller a reply or acknowledgement
 * cannot be presented, the driver gives the answer itself, so the caller is not left waiting.
 */
#include "Features/Common/AppUpdater/UI/StandardUpdaterDriver.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>

#include "Common/Base/BaseViewController.h"
#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/MainUI/Services/AppEnvironment.h"
#include "Features/MainUI/Services/MainUIServices.h"

namespace quorvel {
namespace {

// Install and Learn More share the default style because UpdateOfferViewModel::buttons() offers at
// most one of the two.
AlertAction::Style styleOf(UpdateOfferViewModel::Action action) {
    switch (action) {
        case UpdateOfferViewModel::Action::install:
        case UpdateOfferViewModel::Action::learnMore:
            return AlertAction::Style::defaultStyle;
        case UpdateOfferViewModel::Action::later:
            return AlertAction::Style::cancel;
        case UpdateOfferViewModel::Action::skip:
            return AlertAction::Style::destructive;
    }
    return AlertAction::Style::defaultStyle;
}

}  // namespace

StandardUpdaterDriver::StandardUpdaterDriver(QString runningVersion)
    : runningVersion_(std::move(runningVersion)) {}

// The driver holds the progress alert only through a QPointer, which does not own it, so the alert
// has to be taken down here, along with its cancel hook.
StandardUpdaterDriver::~StandardUpdaterDriver() {
    closeProgress();
}

void StandardUpdaterDriver::showUpdateFound(const AppcastItem& item, const UpdateFoundState& state,
                                            ChoiceReply reply) {
    // The model outlives this alert: release notes that arrive later are written into it, and
    // showUpdateInstalledAndRelaunched() reads the version from it. A new offer replaces it.
    offer_ = std::make_unique<UpdateOfferViewModel>(item, state, runningVersion_);
    auto* alert = new AlertController(offer_->title(), offer_->message());
    alert->setObjectName(QStringLiteral("updateOfferAlert"));
    auto* notes = new QTextBrowser;
    notes->setObjectName(QStringLiteral("releaseNotesView"));
    // Notes are shown, never followed: links open nothing and nothing is fetched for them.
    notes->setOpenLinks(false);
    notes->setOpenExternalLinks(false);
    notes->setFixedHeight(170);
    notes->setHtml(offer_->releaseNotesHtml());
    notes->setVisible(offer_->showsReleaseNotes());
    alert->addContentView(notes);
    // Kept so that notes fetched after the alert is up can still be filled in; it turns null by
    // itself once the view is destroyed.
    releaseNotesView_ = notes;
    for (const UpdateOfferViewModel::Button& button : offer_->buttons()) {
        std::function<void()> handler;
        // An action with a direct answer replies with it; Learn More has none and takes the other
        // branch. The reply is copied into each handler because several buttons, and the fallback
        // below, need it. The page address is captured by value, so the handler does not depend on
        // offer_ still being the same.
        if (const auto choice = UpdateOfferViewModel::choice(button.action)) {
            handler = [reply, choice] { reply(*choice); };
        } else {
            // The page opens in the browser; the update is left for later.
            handler = [reply, url = offer_->learnMoreURL()] {
                mainUIServices().environment->openURL(url.toStdString(), {});
                reply(UpdateChoice::dismiss);
            };
        }
        alert->addAction({button.title, styleOf(button.action), std::move(handler)});
    }
    // With no alert on screen no button can be pressed, so the update is put off as if the user
    // had chosen Remind Me Later.
    if (!quorvel::presentAlert(alert)) {
        reply(UpdateChoice::dismiss);
    }
}

void StandardUpdaterDriver::showUpdateReleaseNotes(const std::string& html) {
    if (offer_ == nullptr) {
        return;
    }
    offer_->setReleaseNotes(QString::fromStdString(html));
    if (releaseNotesView_ != nullptr) {
        releaseNotesView_->setHtml(offer_->releaseNotesHtml());
        // Empty notes hide the view again, even if the feed's own text was showing before.
        releaseNotesView_->setVisible(offer_->showsReleaseNotes());
    }
}

void StandardUpdaterDriver::showUpdateReleaseNotesFailedToDownload(const UpdaterError& /*error*/) {
    if (offer_ == nullptr) {
        return;
    }
    offer_->releaseNotesFailed();
    if (releaseNotesView_ != nullptr) {
        releaseNotesView_->setHtml(offer_->releaseNotesHtml());
        // Can be shown without a check: after releaseNotesFailed() there is text in any case,
        // either the feed's or the failure sentence.
        releaseNotesView_->setVisible(true);
    }
}

void StandardUpdaterDriver::showUpdaterError(const UpdaterError& error,
                                             Acknowledgement acknowledgement) {
    // Takes the progress alert down first, so the error does not appear on top of a download that
    // has ended.
    closeProgress();
    auto* alert =
        new AlertController(L("updater_error_title", "Update Error!"), updateErrorMessage(error));
    alert->setObjectName(QStringLiteral("updateErrorAlert"));
    alert->addAction(
        {L("alert_button_ok", "OK"), AlertAction::Style::defaultStyle, acknowledgement});
    if (!quorvel::presentAlert(alert)) {
        acknowledgement();
    }
}

void StandardUpdaterDriver::showDownloadInitiated(CancelHook cancel) {
    closeProgress();
    // Received bytes are added up in the model, so a second download without this reset would
    // start from the first one's count and possibly from a phase in which Cancel is disabled.
    progress_ = {};
    auto* alert = new AlertController(progress_.title(), QString());
    alert->setObjectName(QStringLiteral("updateProgressAlert"));
    auto* bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("updateProgressBar"));
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    alert->addContentView(bar);
    // Cancel is the only action of this alert; refreshProgress() relies on that when it takes the
    // button at index 0.
    alert->addAction(
        {L("updater_button_cancel", "Cancel"), AlertAction::Style::cancel, std::move(cancel)});
    progressAlert_ = alert;
    progressBar_ = bar;
    // Fills the alert before it is presented; with no expected length yet, the bar starts as a
    // busy one.
    refreshProgress();
    quorvel::presentAlert(alert);
}

void StandardUpdaterDriver::showDownloadDidReceiveExpectedContentLength(
    std::uint64_t expectedLength) {
    progress_.setExpectedLength(expectedLength);
    refreshProgress();
}

void StandardUpdaterDriver::showDownloadDidReceiveData(std::uint64_t length) {
    // `length` is the size of the newly arrived piece, not the running total.
    progress_.addReceived(length);
    refreshProgress();
}

void StandardUpdaterDriver::showDownloadDidStartExtractingUpdate() {
    // Leaving the download phase also disables Cancel at the next refresh, since canCancel() holds
    // only while downloading.
    progress_.startExtracting();
    refreshProgress();
}

void StandardUpdaterDriver::showExtractionReceivedProgress(double progress) {
    progress_.setExtractionProgress(progress);
    refreshProgress();
}

void StandardUpdaterDriver::showReadyToInstallAndRelaunch(ChoiceReply reply) {
    closeProgress();
    auto* alert = new AlertController(
        L("updater_ready_title", "Ready to Install"),
        L("updater_ready_message", "Quorvel will quit, install the update and open again."));
    alert->setObjectName(QStringLiteral("updateReadyAlert"));
    alert->addAction({L("updater_button_install_relaunch", "Install and Relaunch"),
                      AlertAction::Style::defaultStyle, [reply] { reply(UpdateChoice::install); }});
    alert->addAction({L("updater_button_later", "Remind Me Later"), AlertAction::Style::cancel,
                      [reply] { reply(UpdateChoice::dismiss); }});
    if (!quorvel::presentAlert(alert)) {
        reply(UpdateChoice::dismiss);
    }
}

void StandardUpdaterDriver::showInstallingUpdate() {
    progress_.startInstalling();
    refreshProgress();
}

void StandardUpdaterDriver::showUpdateInstalledAndRelaunched(bool relaunched,
                                                             Acknowledgement acknowledgement) {
    closeProgress();
    // After a relaunch there is nothing to tell the user here, so the acknowledgement is given at
    // once without an alert.
    if (relaunched) {
        acknowledgement();
        return;
    }
    // The user stayed rather than lose their work: what became of the update they asked for.
    auto* alert = new AlertController(
        L("updater_installed_title", "Update Installed"),
        L("updater_installed_next_start_message",
          "Quorvel %1 is installed. It opens the next time you start Quorvel; until you quit, "
          "you go on with version %2.")
            .arg(offer_ != nullptr ? offer_->version() : QString(), runningVersion_));
    alert->setObjectName(QStringLiteral("updateInstalledAlert"));
    alert->addAction(
        {L("alert_button_ok", "OK"), AlertAction::Style::defaultStyle, acknowledgement});
    if (!quorvel::presentAlert(alert)) {
        acknowledgement();
    }
}

void StandardUpdaterDriver::dismissUpdateInstallation() {
    closeProgress();
}

void StandardUpdaterDriver::refreshProgress() {
    if (progressAlert_ == nullptr) {
        return;
    }
    progressAlert_->setTitle(progress_.title());
    progressAlert_->setMessage(progress_.status());
    // Disabled rather than removed, so the button keeps its index for later refreshes.
    if (QPushButton* cancel = progressAlert_->buttonAt(0)) {
        cancel->setEnabled(progress_.canCancel());
    }
    if (progressBar_ != nullptr) {
        const auto percent = progress_.percent();
        // A range of 0 to 0 makes QProgressBar show a busy indicator, used when the percentage is
        // unknown. With 30 percent the range is 0 to 100 and the value 30.
        progressBar_->setRange(0, percent ? 100 : 0);
        progressBar_->setValue(percent.value_or(0));
    }
}

void StandardUpdaterDriver::closeProgress() {
    // An alert that was never presented, or is already dismissed, has no presenting controller and
    // must not be dismissed again.
    if (progressAlert_ != nullptr && progressAlert_->presentingViewController() != nullptr) {
        progressAlert_->dismiss(false);
    }
    // Cleared by hand, since the QPointer would only turn null when the alert is destroyed; from
    // here on refreshProgress() does nothing until a new download sets an alert.
    progressAlert_ = nullptr;
}

}  // namespace quorvel

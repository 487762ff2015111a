/*
 * Builds the body of a firmware card once, then refills it from the card model at every reload. A
 * reload stores the model's status, and that one value decides the icon, the status box's style
 * and which boxes are visible. Upgrades from the server and from a picked file both go through
 * runUpgrade, which disables the card and passes the model two callbacks: one refreshes the
 * progress, the other ends the upgrade. The callbacks hold a guarded pointer, so the card may be
 * destroyed while an upgrade runs. After a success, a helper object owned by the presented screen
 * closes it following a delay.
 */
#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"

#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <chrono>

#include "Common/Base/BaseViewController.h"
#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/HUD.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Firmware/FirmwareProgressBar.h"
#include "Ports/RunLoop.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

constexpr int kButtonHeight = 40;
constexpr int kStatusIconSide = 20;
constexpr int kProgressLabelWidth = 44;

// Closes a presented screen after a delay, unless the screen goes first. It belongs to the
// screen, so that it outlives the card that asked for it.
class DelayedDismissal final : public QObject {
  public:
    // The presenter is looked up when the timer fires, not when it is set: if the screen has no
    // presenter by then, nothing is dismissed. The timer handle is a member, so it lives as long
    // as this object, which the screen deletes as its child.
    DelayedDismissal(BaseViewController* screen, double seconds) : QObject(screen) {
        const auto delay =
            std::chrono::duration_cast<RunLoop::Duration>(std::chrono::duration<double>(seconds));
        timer_ = mainRunLoop().startTimer(delay, false, [screen] {
            if (BaseViewController* presenting = screen->presentingViewController()) {
                presenting->dismiss(false);
            }
        });
    }

  private:
    TimerHandle timer_;
};

// The label has no parent yet: it gets one when the layout it is added to is installed on a
// widget. The same holds for the layouts from makeLayout, so each of them must end up in a box or
// in the card.
QLabel* makeLabel(const char* objectName, const char* role) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(objectName));
    label->setProperty("role", QString::fromLatin1(role));
    return label;
}

template <typename Layout>
Layout* makeLayout(QMargins margins, int spacing) {
    auto* layout = new Layout;
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

// Installing the layout makes the box its owner and the parent of the widgets already in it, so a
// box is made after its layout is filled or can still take more. The styled background attribute
// lets a style sheet paint this otherwise plain container.
QWidget* makeBox(const char* objectName, QBoxLayout* layout) {
    auto* box = new QWidget;
    box->setObjectName(QString::fromLatin1(objectName));
    box->setAttribute(Qt::WA_StyledBackground, true);
    box->setLayout(layout);
    return box;
}

// A caption above a version number, in a box of its own.
QWidget* makeVersionBox(const char* objectName, QLabel* caption, QLabel* version,
                        QMargins margins) {
    auto* layout = makeLayout<QVBoxLayout>(margins, 2);
    layout->addWidget(caption);
    layout->addWidget(version);
    return makeBox(objectName, layout);
}

}  // namespace

// A card without a model gives null quietly; a model of the wrong type gives null too but is
// logged. Callers must test the result, and those here do nothing without a model.
std::shared_ptr<FirmwareViewModel> FirmwareUpdateView::firmwareViewModel() const {
    auto model = std::dynamic_pointer_cast<FirmwareViewModel>(cardViewModel());
    if (!model && cardViewModel()) {
        logError("A firmware card was given a view model of another kind");
    }
    return model;
}

// Runs before any reload, because reload and the progress methods use these widgets without null
// checks. The order of the additions to the layout is the order on screen, from the current
// version at the top to the buttons at the bottom.
void FirmwareUpdateView::setupUI() {
    FeatureCardContentView::setupUI();
    setObjectName(QStringLiteral("FirmwareUpdateView"));
    auto* layout = makeLayout<QVBoxLayout>({}, 0);
    setLayout(layout);

    QLabel* currentCaption = makeLabel("currentVersionCaption", "firmwareCaption");
    currentCaption->setText(L("firmware_current_version", "Current version"));
    currentVersionLabel_ = makeLabel("currentVersionLabel", "firmwareVersion");
    currentVersionView_ =
        makeVersionBox("currentVersionView", currentCaption, currentVersionLabel_, {});
    layout->addWidget(currentVersionView_);
    layout->addSpacing(18);

    auto* upToDateLayout = makeLayout<QHBoxLayout>({12, 12, 12, 12}, 10);
    upToDateIcon_ = new QLabel;
    upToDateIcon_->setObjectName(QStringLiteral("upToDateIcon"));
    upToDateIcon_->setFixedSize(kStatusIconSide, kStatusIconSide);
    upToDateLayout->addWidget(upToDateIcon_, 0, Qt::AlignTop);
    upToDateLab_ = makeLabel("upToDateLab", "firmwareStatus");
    upToDateLab_->setWordWrap(true);
    upToDateLayout->addWidget(upToDateLab_, 1);
    upToDateView_ = makeBox("upToDateView", upToDateLayout);
    // The status box and the new version box below share this place: reload shows one and hides
    // the other.
    layout->addWidget(upToDateView_);

    QLabel* newCaption = makeLabel("newVersionCaption", "firmwareNewCaption");
    newCaption->setText(L("firmware_new_version", "New version available"));
    newCaption->setWordWrap(true);
    newVersionLabel_ = makeLabel("newVersionLabel", "firmwareVersion");
    outdateView_ = makeVersionBox("outdateView", newCaption, newVersionLabel_, {12, 10, 12, 12});
    layout->addWidget(outdateView_);
    layout->addSpacing(12);

    versionInfoCaption_ = makeLabel("versionInfoCaption", "firmwareCaption");
    versionInfoCaption_->setText(L("firmware_whats_new", "What’s new"));
    versionInfoCaption_->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(versionInfoCaption_);
    auto* infoLayout = makeLayout<QVBoxLayout>({}, 0);
    versionInfoTextView_ = new QTextEdit;
    versionInfoTextView_->setObjectName(QStringLiteral("versionInfoTextView"));
    versionInfoTextView_->setReadOnly(true);
    versionInfoTextView_->setFrameShape(QFrame::NoFrame);
    // The box around the notes draws their background.
    makeViewportTransparent(versionInfoTextView_);
    versionInfoTextView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The notes start flush with the box's padding, without the document's own margin.
    versionInfoTextView_->document()->setDocumentMargin(0);
    versionInfoTextView_->setAccessibleName(versionInfoCaption_->text());
    infoLayout->addWidget(versionInfoTextView_);
    versionInfoView_ = makeBox("versionInfoView", infoLayout);
    // The notes have the only non-zero stretch in this layout, so they take the spare height when
    // they are visible.
    layout->addWidget(versionInfoView_, 1);
    // Takes the room of the notes while they are hidden, so that the boxes above keep their
    // heights and stay at the top.
    layout->addStretch(0);

    auto* progressLayout = makeLayout<QHBoxLayout>({0, 12, 0, 0}, 10);
    progressBar_ = new FirmwareProgressBar;
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressLayout->addWidget(progressBar_, 1, Qt::AlignVCenter);
    progressLabel_ = makeLabel("progressLabel", "firmwareProgress");
    // A fixed width keeps the bar from changing its length as the text grows from "0%" to "100%".
    progressLabel_->setFixedWidth(kProgressLabelWidth);
    progressLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    progressLayout->addWidget(progressLabel_);
    progressView_ = makeBox("progressView", progressLayout);
    layout->addWidget(progressView_);

    auto* buttonsLayout = makeLayout<QVBoxLayout>({0, 14, 0, 0}, 8);
    beginUpdateBtn_ = new QPushButton;
    beginUpdateBtn_->setObjectName(QStringLiteral("beginUpdateBtn"));
    beginUpdateBtn_->setProperty("role", QStringLiteral("primary"));
    beginUpdateBtn_->setFixedHeight(kButtonHeight);
    beginUpdateBtn_->setCursor(Qt::PointingHandCursor);
    buttonsLayout->addWidget(beginUpdateBtn_);
    localUpdateBtn_ = new QPushButton(L("firmware_local_update", "Update from File…"));
    localUpdateBtn_->setObjectName(QStringLiteral("localUpdateBtn"));
    localUpdateBtn_->setProperty("role", QStringLiteral("secondary"));
    localUpdateBtn_->setFixedHeight(kButtonHeight);
    localUpdateBtn_->setCursor(Qt::PointingHandCursor);
    buttonsLayout->addWidget(localUpdateBtn_);
    updateBtnsView_ = makeBox("updateBtnsView", buttonsLayout);
    layout->addWidget(updateBtnsView_);

    // The start button was made without text; this gives it its idle wording. The icon call at the
    // end likewise fills the status icon, using the initial status, so the card is complete before
    // its first reload.
    setBeginButtonSelected(false);
    connect(beginUpdateBtn_, &QPushButton::clicked, this, &FirmwareUpdateView::onTapUpdateBtn);
    connect(localUpdateBtn_, &QPushButton::clicked, this, &FirmwareUpdateView::onBtnLocalUpdate);
    applyIcons();
}

void FirmwareUpdateView::refreshUI() {
    reload();
}

namespace {

// Gives the sentence for the status box. The switch has no default and lists each status by name,
// so that a compiler warning can point out a status added later without a text. A new version
// yields an empty string, since reload hides the status box then.
QString statusText(const FirmwareViewModel& model) {
    using Status = FirmwareViewModel::Status;
    switch (model.status()) {
        case Status::noUpdatesOffered:
            return L("firmware_mouse_no_updates",
                     "No firmware updates are offered for this mouse.");
        case Status::versionUnknown:
            return L("firmware_version_unknown",
                     "The device has not reported its firmware version yet.");
        case Status::notChecked:
            return L("firmware_not_checked", "Updates have not been checked yet.");
        case Status::checking:
            return L("firmware_checking", "Checking for updates…");
        case Status::upToDate:
            return L("firmware_up_to_date", "Firmware is up to date.");
        case Status::notComparable:
            return L("firmware_check_not_comparable",
                     "The newest version could not be compared with the installed one.");
        case Status::unreachable:
            return L("firmware_check_unreachable",
                     "Could not check for updates: the update server cannot be reached. Check "
                     "the network connection.");
        case Status::serverError:
            return L("firmware_check_server_error",
                     "Could not check for updates: the update server answered with an error.");
        case Status::checkNotStarted:
            return L("firmware_check_not_started", "Could not check for updates.");
        case Status::unsupported:
            // The placeholder takes the name of the library the model reports, or nothing when it
            // reports none.
            return L("firmware_check_unsupported",
                     "Updates cannot be checked on this system: the library %1 is missing or "
                     "cannot be loaded.")
                .arg(QString::fromStdString(model.missingLibrary().value_or("")));
        case Status::newVersion:
            break;
    }
    return {};
}

// Counts a version that could not be compared and a system that cannot check as failures too: in
// each of these cases the check has left the user without an answer. A check not done yet or still
// running is not a failure and gets the information icon.
bool isCheckFailure(FirmwareViewModel::Status status) {
    using Status = FirmwareViewModel::Status;
    return status == Status::unreachable || status == Status::serverError ||
           status == Status::checkNotStarted || status == Status::notComparable ||
           status == Status::unsupported;
}

}  // namespace

// Rewrites everything from the model, so it can be called at any time and any number of times.
// Texts are cleared as well as set: a missing new version or missing notes become empty strings,
// and nothing from an earlier check remains.
void FirmwareUpdateView::reload() {
    const auto model = firmwareViewModel();
    if (!model) {
        return;
    }
    // Must come first: the style property and the icon below are chosen from this field, not from
    // the model, and would otherwise show the previous status.
    status_ = model->status();
    const bool newer = status_ == FirmwareViewModel::Status::newVersion;
    // A device that is offered no updates shows no version here, even if the model knows one.
    const QString current = model->offersUpdates() ? model->currentVersion() : QString();
    currentVersionLabel_->setText(current);
    // No caption above a version that is not known.
    currentVersionView_->setHidden(current.isEmpty());
    upToDateView_->setHidden(newer);
    setStyleProperty(upToDateView_, "status",
                     confirmsUpToDate() ? QStringLiteral("upToDate") : QStringLiteral("neutral"));
    upToDateLab_->setText(statusText(*model));
    applyIcons();
    outdateView_->setHidden(!newer);
    newVersionLabel_->setText(model->newVersion().value_or(QString()));
    versionInfoCaption_->setHidden(!newer);
    // The box draws the notes' background: without notes to show it goes too.
    versionInfoView_->setHidden(!newer);
    // The server's notes are shown as text, never interpreted as markup.
    versionInfoTextView_->setPlainText(model->releaseNotes().value_or(QString()));
    updateBtnsView_->setHidden(!newer);
    beginUpdateBtn_->setHidden(!newer);
    localUpdateBtn_->setHidden(true);
    refreshProgress();
}

bool FirmwareUpdateView::confirmsUpToDate() const {
    return status_ == FirmwareViewModel::Status::upToDate;
}

bool FirmwareUpdateView::showsCheckFailure() const {
    return isCheckFailure(status_);
}

// Reads both the state and the percentage from the model, so it needs no arguments and works for a
// card created in the middle of an upgrade. A percentage of 45 slides the bar to 0.45 and shows
// "45%" at once.
void FirmwareUpdateView::refreshProgress() {
    const auto model = firmwareViewModel();
    if (!model) {
        return;
    }
    const bool upgrading = model->isUpgrading();
    const int percentage = model->progress();
    progressView_->setHidden(!upgrading);
    progressBar_->setProgress(static_cast<double>(percentage) / 100.0, true);
    progressLabel_->setText(QString::number(percentage) + QLatin1Char('%'));
    setBeginButtonSelected(upgrading);
}

// Wording and style change together here, so a button that says "Updating…" also carries the
// selected property. It does not disable the button: that is done by runUpgrade for the whole
// card, and by the check in onTapUpdateBtn.
void FirmwareUpdateView::setBeginButtonSelected(bool selected) {
    beginUpdateBtn_->setText(selected ? L("firmware_updating", "Updating…")
                                      : L("firmware_update_now", "Update Now"));
    setStyleProperty(beginUpdateBtn_, "selected", selected);
}

void FirmwareUpdateView::onTapUpdateBtn() {
    const auto model = firmwareViewModel();
    // A card made while an upgrade runs shows it, but must not ask for another.
    if (!model || model->isUpgrading()) {
        return;
    }
    startUpgrade();
}

void FirmwareUpdateView::startUpgrade() {
    const auto model = firmwareViewModel();
    if (!model) {
        return;
    }
    // The lambda holds a shared pointer to the model, so the model stays alive for the call even
    // if the card lets go of it.
    runUpgrade([model](FirmwareViewModel::ProgressCallback progress,
                       FirmwareViewModel::CompletionCallback completion) {
        model->beginUpgrade(std::move(progress), std::move(completion));
    });
}

// Common path of both kinds of upgrade: the caller supplies only the call that starts it. That
// call is made once, before this method returns, and its completion callback must eventually run,
// because only upgradeEnded enables the card again.
void FirmwareUpdateView::runUpgrade(
    const std::function<void(FirmwareViewModel::ProgressCallback,
                             FirmwareViewModel::CompletionCallback)>& start) {
    // The card takes no input while the upgrade runs, which takes the focus from the control that
    // started it (Qt gives it to none): a failed upgrade gives it back.
    QWidget* focus = window()->focusWidget();
    // Focus outside this card is not remembered, so a failure will not pull it into the card.
    upgradeStarter_ = isAncestorOf(focus) ? focus : nullptr;
    setEnabled(false);
    // The callbacks can run after the card is gone, or before the start call returns, so each
    // tests this pointer first, as does the code after the call.
    const QPointer<FirmwareUpdateView> guard(this);
    start(
        [guard](int /*percentage*/) {
            // The context is read again: it holds the state that goes with the percentage.
            if (guard != nullptr) {
                guard->refreshProgress();
            }
        },
        [guard](bool success) {
            if (guard != nullptr) {
                guard->upgradeEnded(success);
            }
        });
    // The download comes before the first report: show at once that the upgrade runs.
    if (guard != nullptr) {
        refreshProgress();
    }
}

void FirmwareUpdateView::upgradeEnded(bool success) {
    // Enabling comes first: a control inside a disabled card counts as disabled, and the test on
    // the starter below would then fail every time.
    setEnabled(true);
    refreshProgress();
    if (success) {
        dismissAfterUpgrade();
        return;
    }
    HUD::show(QString::fromLatin1(upgradeFailedMessage), QString(), QString(), nullptr, 0);
    // The user is back where they were, on the control that started the upgrade, unless the focus
    // went elsewhere meanwhile. Not after a success: the screen closes, and the next Space is not
    // to start the same upgrade again.
    QWidget* starter = upgradeStarter_.data();
    if (starter != nullptr && starter->isVisible() && starter->isEnabled() &&
        window()->focusWidget() == nullptr) {
        giveFocusBack(starter);
    }
}

void FirmwareUpdateView::dismissAfterUpgrade() {
    // The screen that holds the card is the first one up the chain that was presented.
    BaseViewController* screen = parentViewController(this);
    // Screens without a presenter are skipped: a page embedded in a presented detail screen is
    // passed over and the detail screen is chosen. If no screen in the chain was presented,
    // nothing is closed.
    while (screen != nullptr && screen->presentingViewController() == nullptr) {
        screen = parentViewController(screen);
    }
    if (screen != nullptr) {
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): `screen`, its Qt parent, owns it.
        new DelayedDismissal(screen, dismissDelaySeconds);
    }
}

BaseViewController* FirmwareUpdateView::owningViewController() const {
    return parentViewController(this);
}

void FirmwareUpdateView::onBtnLocalUpdate() {
    BaseViewController* owner = owningViewController();
    if (owner == nullptr) {
        return;
    }
    // Only one dialog at a time: a second press raises the open one. The pointer clears itself
    // when the closed dialog is deleted, after which a new one can be made.
    if (documentPicker_ != nullptr) {
        documentPicker_->raise();
        return;
    }
    auto* picker = new QFileDialog(owner, L("firmware_pick_file", "Choose a Firmware File"));
    picker->setObjectName(QStringLiteral("firmwareDocumentPicker"));
    picker->setAcceptMode(QFileDialog::AcceptOpen);
    picker->setFileMode(QFileDialog::ExistingFile);
    picker->setWindowModality(Qt::WindowModal);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QFileDialog::filesSelected, this,
            &FirmwareUpdateView::documentPickerDidPickDocuments);
    connect(picker, &QFileDialog::rejected, this, &FirmwareUpdateView::documentPickerWasCancelled);
    documentPicker_ = picker;
    // Returns at once; the choice arrives later through the signals connected above.
    picker->open();
}

void FirmwareUpdateView::documentPickerWasCancelled() {
    if (documentPicker_ != nullptr) {
        documentPicker_->close();
    }
}

void FirmwareUpdateView::documentPickerDidPickDocuments(const QStringList& paths) {
    if (documentPicker_ != nullptr) {
        documentPicker_->close();
    }
    if (paths.isEmpty()) {
        return;
    }
    upgradeFromLocalFile(paths.front());
}

// The model judges the file before anything starts. The version read from it replaces the one on
// display even when the file is then refused, and stays until the next reload. A refused file
// brings up a message and leaves the card enabled.
void FirmwareUpdateView::upgradeFromLocalFile(const QString& path) {
    const auto model = firmwareViewModel();
    if (!model) {
        return;
    }
    const std::string file = path.toStdString();
    const FirmwareViewModel::LocalFile judged = model->judgeLocalFile(file);
    if (judged.version) {
        newVersionLabel_->setText(*judged.version);
    }
    if (!judged.accepted) {
        MessageBoxUtils::showFirmwareVersionInvalid(owningViewController());
        return;
    }
    runUpgrade([model, file](FirmwareViewModel::ProgressCallback progress,
                             FirmwareViewModel::CompletionCallback completion) {
        model->upgrade(file, true, std::move(progress), std::move(completion));
    });
}

void FirmwareUpdateView::changeEvent(QEvent* event) {
    FeatureCardContentView::changeEvent(event);
    // The icons are pixmaps already tinted with named colours, so a change of palette reaches them
    // only by making them again.
    if (event->type() == QEvent::PaletteChange) {
        applyIcons();
    }
}

// Depends on the stored status, so reload sets that first. A failed check and a confirmed newest
// version exclude each other; all other statuses get the information icon.
void FirmwareUpdateView::applyIcons() {
    const QSize side(kStatusIconSide, kStatusIconSide);
    QIcon icon;
    if (confirmsUpToDate()) {
        icon = tintedIconNamed(upToDateIconName, namedColor("c_firmware_up_to_date"), side);
    } else if (showsCheckFailure()) {
        icon = tintedIconNamed(warningIconName, namedColor("c_firmware_check_failed"), side);
    } else {
        icon = tintedIconNamed(informationIconName, namedColor("c_text_secondary"), side);
    }
    // The ratio of 2 asks for up to 40 pixels per side for the 20-unit label, which keeps the icon
    // sharp on dense screens.
    upToDateIcon_->setPixmap(icon.pixmap(side, 2.0));
}

}  // namespace quorvel

#include "Features/MainUI/Controllers/MainViewController.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/Common/Core/DurableSettingsStore.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/BlankViewController.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/MainUI/Controllers/HamburgerMenuButton.h"
#include "Features/MainUI/Controllers/MainConnectListener.h"
#include "Features/MainUI/Controllers/UpgradeShieldView.h"
#include "Features/MainUI/Services/AppEnvironment.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Firmware/FirmwareUpdateContext.h"
#include "Utils/Uuid.h"

namespace quorvel {
namespace {

QWidget* makeContainer(QWidget* parent, const char* name, BaseViewController* child) {
    auto* container = new QWidget(parent);
    container->setObjectName(QString::fromLatin1(name));
    auto* layout = new QGridLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child, 0, 0);
    return container;
}

// Why the settings cannot be written, in the user's words; the path and the system's own
// message are in the log.
QString reasonInWords(SettingsWriteProblem::Kind kind) {
    using Kind = SettingsWriteProblem::Kind;
    switch (kind) {
        case Kind::diskFull:
            return L("alert_settings_reason_disk_full", "The disk is full.");
        case Kind::notPermitted:
            return L("alert_settings_reason_not_permitted",
                     "Quorvel may not write to the settings folder.");
        case Kind::folderNotMade:
            return L("alert_settings_reason_folder_not_made",
                     "The settings folder cannot be created.");
        case Kind::tooLarge:
            return L("alert_settings_reason_too_large",
                     "The settings have grown too large to be saved.");
        case Kind::unreadFileKept:
            return L("alert_settings_reason_unread_file_kept",
                     "The settings file could not be read, and Quorvel does not write over what "
                     "it could not read.");
        case Kind::other:
            break;
    }
    return L("alert_settings_reason_other", "The settings file cannot be written.");
}

}  // namespace

MainViewController::MainViewController(QWidget* parent) : BaseViewController(parent) {
    // One key per headset line's manager, for the window's whole life.
    for (const HeadsetLineRecord& record : headsetLineRegistry) {
        mObserverUUIDs.emplace(record.line, makeUuidString());
    }
    setObjectName(QStringLiteral("MainViewController"));
    setProperty("role", QStringLiteral("page"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* topBar = new QWidget(this);
    topBar->setObjectName(QStringLiteral("topBar"));
    topBar->setFixedHeight(84);
    auto* barLayout = new QGridLayout(topBar);
    barLayout->setContentsMargins(28, 20, 28, 0);
    hamburgerButton_ = new HamburgerMenuButton(topBar);
    barLayout->addWidget(hamburgerButton_, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto* wordmark = new QLabel(QStringLiteral("QUORVEL"), topBar);
    wordmark->setObjectName(QStringLiteral("wordmarkLabel"));
    barLayout->addWidget(wordmark, 0, 0, Qt::AlignCenter);
    // At the top also while neither page shows.
    layout->addWidget(topBar, 0, Qt::AlignTop);

    DevicesViewController::prepareCardPictures(devicePixelRatioF());
    // The screens of both containers exist from the start, like embedded screens do.
    blankVC_ = new BlankViewController;
    devicesVC_ = new DevicesViewController;
    blankContainerView_ = makeContainer(this, "blankContainerView", blankVC_);
    devicesContainerView_ = makeContainer(this, "devicesContainerView", devicesVC_);
    addChildViewController(blankVC_);
    addChildViewController(devicesVC_);
    layout->addWidget(blankContainerView_, 1);
    layout->addWidget(devicesContainerView_, 1);
    blankContainerView_->hide();
    devicesContainerView_->hide();

    // The headset lines' firmware upgrades; the mouse lines' are not watched.
    std::vector<std::string_view> firmwareNames;
    for (const HeadsetLineRecord& record : headsetLineRegistry) {
        const HeadsetLineEntry& entry = headsetLineEntry(record.line);
        firmwareNames.insert(firmwareNames.end(), {entry.firmwareWillBegin, entry.firmwareDidEnd});
    }
    for (const std::string_view name : firmwareNames) {
        QPointer<MainViewController> guard(this);
        firmwareObservers_.push_back(NotificationCenter::defaultCenter().addObserver(
            std::string(name), [guard](const Notification& notification) {
                // What to do is decided by the context's state at delivery, not by the name.
                const auto* context = notification.object.pointer<FirmwareUpdateContext>();
                if (guard != nullptr && context != nullptr) {
                    guard->firmwareNoficationReceiver(context->isUpgrading());
                }
            }));
    }

    // The settings say so once when the disk stops taking their writes (a full disk); the writer
    // may be in the middle of an edit, so the alert comes after it.
    settingsNotWrittenObserver_ = NotificationCenter::defaultCenter().addObserver(
        std::string(DurableSettingsStore::notSavedNotification),
        [this](const Notification& notification) {
            const auto* notSaved = notification.object.valueAs<SettingsNotSaved>();
            QMetaObject::invokeMethod(
                this,
                [this, notSaved = notSaved != nullptr ? *notSaved : SettingsNotSaved{}] {
                    showSettingsNotSaved(notSaved);
                },
                Qt::QueuedConnection);
        });

    HeadsetDevices& devices = *mainUIServices().devices;
    devices.startManagers();
    connectListener_ = std::make_shared<MainConnectListener<MainViewController>>(this);
    for (const HeadsetSubtype line : mainWindowHeadsetLines()) {
        devices.addConnectListener(line, mObserverUUIDs.at(line), connectListener_);
    }
    // Answered after the connections that first look found were told here, so that the list is
    // built once, with every headset found. The page is chosen before anyone is told, so that a
    // window that waited for it shows it laid out in its first frame.
    QPointer<MainViewController> guard(this);
    devices.whenFirstScanned([guard] {
        if (guard == nullptr) {
            return;
        }
        guard->firstScanAnswered_ = true;
        guard->refreshContainers();
        emit guard->firstScanAnswered();
    });
}

MainViewController::~MainViewController() {
    HeadsetDevices& devices = *mainUIServices().devices;
    for (const auto& [line, key] : mObserverUUIDs) {
        devices.removeConnectListener(line, key);
    }
}

void MainViewController::refreshContainers() {
    if (!firstScanAnswered_) {
        return;
    }
    const HeadsetDevices& devices = *mainUIServices().devices;
    const std::vector<DeviceMetadataPtr> listed = mainWindowDevices(devices);
    const bool hasDevices = !listed.empty();
    QWidget* shown = hasDevices ? devicesContainerView_ : blankContainerView_;
    QWidget* hidden = hasDevices ? blankContainerView_ : devicesContainerView_;
    // The page shown from now on shows, with its cards made anew, before the other page hides:
    // the focus goes over to where the user had it (see DevicesViewController), or to the first
    // control of the page shown, rather than on from a hiding control as Tab does, round to the
    // menu button.
    shown->show();
    devicesVC_->reloadDevices(listed, hasDevices ? nullptr : firstControlWithin(blankVC_));
    handFocusOver(hidden, firstControlWithin(hasDevices ? devicesVC_->stackView() : blankVC_));
    hidden->hide();
}

void MainViewController::deviceConnectStatusChanged(HeadsetSubtype line,
                                                    DeviceConnectStatus status) {
    refreshContainers();
    if (status == DeviceConnectStatus::disconnected && devicesVC_->dismissPresented(line)) {
        keepTheFocusOnThePage();
    }
}

void MainViewController::keepTheFocusOnThePage() {
    // The card the user came from went with its device, and the focus with it, or it stays on the
    // list itself, where no key does anything: the first control of the page now shown takes it
    // (the list's, or the empty page's once the last device went), so that the user sees where
    // they are and Tab goes on from there. The card's picture takes it back as the device comes
    // back: the screen kept its place (see BaseViewController), which the list made anew gives
    // the focus back to (see DevicesViewController).
    const QWidget* focus = window()->focusWidget();
    if (focus != nullptr && focus != devicesVC_ && focus->isVisible()) {
        return;
    }
    QWidget* page = devicesContainerView_->isVisible() ? devicesVC_->stackView() : blankVC_;
    if (QWidget* first = firstControlWithin(page)) {
        giveFocusBack(first);
    }
}

void MainViewController::firmwareNoficationReceiver(bool isUpgrading) {
    QWidget* host = window();
    if (host == nullptr) {
        return;
    }
    if (shieldView_ == nullptr || shieldView_->parentWidget() != host) {
        delete shieldView_.data();
        shieldView_ = new UpgradeShieldView(host);
    }
    shieldView_->raise();
    shieldView_->setHidden(!isUpgrading);

    AppDelegate* delegate = appDelegate();
    if (delegate == nullptr) {
        return;
    }
    delegate->setCanQuitApp(!isUpgrading);
    mainUIServices().environment->setCloseButtonEnabled(delegate->canQuitApp);
    delegate->setNeedsRebuildMenu();
}

void MainViewController::showSettingsNotSaved(const SettingsNotSaved& notSaved) {
    if (notSaved.userChanges) {
        showOKAlert(L("alert_settings_not_written_title", "Settings not saved"),
                    L("alert_settings_not_written_message",
                      "Your changes could not be written to the settings file. The disk may be "
                      "full. Quorvel keeps them while it is open and saves them as soon as the "
                      "file can be written again."),
                    this);
        return;
    }
    // Only what the application wrote itself (the preset profiles at start) is waiting: there
    // are no changes of the user to speak of.
    QString message = L("alert_settings_cannot_be_saved_message",
                        "Quorvel cannot save its settings to disk. The disk may be full. Quorvel "
                        "keeps them while it is open and saves them as soon as the file can be "
                        "written again.");
    if (notSaved.reason) {
        message +=
            QStringLiteral("\n\n") + L("alert_settings_cannot_be_saved_reason", "The reason: %1")
                                         .arg(reasonInWords(notSaved.reason->kind));
    }
    showOKAlert(L("alert_settings_cannot_be_saved_title", "Settings cannot be saved"), message,
                this);
}

}  // namespace quorvel

/*
 * Assembles the application inside the benchmark process and drives its window through clicks and
 * the event loop. The constructor hands parts owned here to process-wide setters, then launches
 * the delegate and connects the scene; the destructor undoes this in a fixed order. A benchmark
 * gets the shared instance, waits for the device cards, opens a detail screen, works on it and
 * closes it. Settling after each step lets the widgets catch up before the next one looks at them.
 */
#include "UiBenchApp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "Common/UIKit/Localization.h"
#include "Device/Managers/HeadsetLineDeviceManagers.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/Common/Core/SystemVolumeManager.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/MainUI/Controllers/MainUIScreens.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Features/MainUI/Models/DeviceCardViewModel.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Features/MainUI/Services/ManagedHeadsetDevices.h"
#include "Features/MainUI/Services/RegistryProfileDirectory.h"
#include "Features/Manager/Profiles/Headset/HeadsetDeviceManagerSenders.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Platform/Linux/CurlHttpClient.h"
#include "Platform/Linux/PulseSystemVolume.h"
#include "Platform/Qt/QtRunLoop.h"
#include "Ports/SettingsStore.h"
#include "Simulated/SimulatedAudioRecorder.h"
#include "Simulated/SimulatedDevices.h"
#include "Utils/AppLanguage.h"

namespace quorvel::bench {

// Members are destroyed in reverse order. The run loop and settings come first because later
// members are constructed with references or pointers to them, so keep them above their users.
struct UiBenchApp::Parts {
    QtRunLoop runLoop;
    InMemorySettingsStore settings;
    SharedProfileManagers profileManagers{settings, &runLoop, headsetDeviceManagerSenders()};
    std::unique_ptr<SimulatedDevices> simulated = makeSimulatedDevices();
    std::unique_ptr<SimulatedAudioRecorder> audio;
    CurlHttpClient http{runLoop};
    PulseSystemVolume volume{runLoop};
    std::unique_ptr<ManagedHeadsetDevices> headsets;
    std::unique_ptr<RegistryProfileDirectory> profiles;
    AppDelegate appDelegate;
    SceneDelegate scene;
};

// Returns the owning pointer by reference so that shared() can fill it and tearDown() can empty
// it. Left filled, it would be destroyed at process exit, after the QApplication local to main.
std::unique_ptr<UiBenchApp>& UiBenchApp::instance() {
    static std::unique_ptr<UiBenchApp> app;
    return app;
}

UiBenchApp& UiBenchApp::shared() {
    std::unique_ptr<UiBenchApp>& app = instance();
    if (!app) {
        app.reset(new UiBenchApp);  // NOLINT(cppcoreguidelines-owning-memory): private constructor
    }
    return *app;
}

void UiBenchApp::tearDown() {
    instance().reset();
}

// The setters receive raw pointers into Parts, so whatever is installed here must be detached in
// the destructor before Parts is freed.
UiBenchApp::UiBenchApp() : parts_(std::make_unique<Parts>()) {
    Parts& parts = *parts_;
    parts.runLoop.makeMain();
    setStandardUserDefaults(&parts.settings);
    installInterfaceLanguage(currentLanguage());
    setHidManager(parts.simulated->hidManager.get());
    parts.audio = std::make_unique<SimulatedAudioRecorder>(parts.runLoop);
    setAudioRecorder(parts.audio.get());
    setHttpClient(&parts.http);
    // Called for the side effect of reaching each line's shared manager, once the HID manager is
    // set; the result is not needed.
    forEachHeadsetLine([]<HeadsetSubtype Line>() { (void)HeadsetDeviceManager<Line>::shared(); });
    parts.headsets = ManagedHeadsetDevices::shared();
    parts.profiles = std::make_unique<RegistryProfileDirectory>(parts.profileManagers.registry());
    MainUIServices services;
    services.devices = parts.headsets.get();
    services.profiles = parts.profiles.get();
    installMainUIServices(services);
    registerApplicationScreens();
    // Set before didFinishLaunching so the hook is in place during launch. Capturing parts by
    // reference works because Parts lives on the heap until this object is destroyed.
    parts.appDelegate.attachSystemVolume = [&parts] {
        SystemVolumeManager::shared().attachPostingChanges(&parts.volume,
                                                           NotificationCenter::defaultCenter());
    };
    parts.appDelegate.didFinishLaunching();
    window_ = parts.scene.connectScene(parts.appDelegate);
}

UiBenchApp::~UiBenchApp() {
    // The window goes first, while the services and ports its widgets may use are still installed.
    // Deleting a null QPointer value does nothing. Settling then runs pending deletions before the
    // pointers are cleared, and parts_ is freed only after this body ends.
    delete window_.data();
    settle();
    installMainUIServices({});
    SystemVolumeManager::shared().attach(nullptr);
    setHttpClient(nullptr);
    setAudioRecorder(nullptr);
    setHidManager(nullptr);
    setStandardUserDefaults(nullptr);
}

MainWindow& UiBenchApp::window() const {
    return *window_.data();
}

void UiBenchApp::settle() {
    // Handling events can post more of them, hence several rounds; the fixed count keeps a source
    // that constantly reposts from blocking forever. Deferred deletions are sent explicitly
    // because processEvents alone does not deliver them when no event loop is running.
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

bool UiBenchApp::waitForDeviceCards() {
    // The managers' check timer tells the window of a device on its third tick (0.8 s apart); a
    // card opens its screen only once its headset is online with a data model and the card holds
    // its current profile, which can come a little later.
    const auto opens = [this](const DeviceCardView* card) {
        const auto& model = card->model();
        // A card without a model or for another kind of device counts as not ready, so a single
        // such card keeps the wait going until it times out.
        if (!model || !model->deviceType().isHeadset()) {
            return false;
        }
        const HeadsetSubtype line = model->deviceType().headsetSubtype();
        const std::optional<CardProfile> current = model->currentProfile();
        DeviceProfileManager* manager = model->profileManager();
        return parts_->headsets->dataModel(line) != nullptr && parts_->headsets->isOnline(line) &&
               current && manager != nullptr && manager->profileObject(*current) != nullptr;
    };
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!deadline.hasExpired()) {
        const DevicesViewController* list = window_->rootViewController()->devicesVC();
        // The size test matters because all_of is true for an empty list.
        if (list != nullptr && list->isVisible() && list->cardViews().size() >= 2 &&
            std::ranges::all_of(list->cardViews(), opens)) {
            settle();
            return true;
        }
        // Events must run between checks, or the timers that bring the devices online would never
        // fire.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return false;
}

DeviceDetailViewController* UiBenchApp::openDetail(HeadsetSubtype line) {
    const DevicesViewController* list = window_->rootViewController()->devicesVC();
    for (DeviceCardView* card : list->cardViews()) {
        if (!card->model() || card->model()->deviceType() != DeviceType::headset(line)) {
            continue;
        }
        QLabel* picture = card->deviceImageView();
        const QPointF centre = QRectF(picture->rect()).center();
        // Only the release is sent, straight to the picture. The left button is the one that
        // changed, while the set of held buttons is empty, as it is once a button is up.
        QMouseEvent release(QEvent::MouseButtonRelease, centre, picture->mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &release);
        settle();
        // The cast gives null when the top presented controller is absent or of another type.
        return qobject_cast<DeviceDetailViewController*>(
            window_->rootViewController()->topPresentedViewController());
    }
    return nullptr;
}

void UiBenchApp::showEveryPage(DeviceDetailViewController& screen) {
    DeviceDetailContainerViewController* container = screen.container();
    const std::size_t pages = container->pageConfigs().size();
    const std::vector<QPushButton*> buttons = container->featureButtons();
    // Stops at the shorter of the two lists: with four page configurations and three buttons,
    // three pages are shown.
    for (std::size_t index = 0; index < pages && index < buttons.size(); ++index) {
        buttons[index]->click();
        settle();
    }
}

void UiBenchApp::closeDetail(DeviceDetailViewController& screen) {
    // Settling can delete the screen, so callers must not use their reference after this returns.
    screen.container()->closeBtn()->click();
    settle();
}

}  // namespace quorvel::bench

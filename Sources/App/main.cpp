// The Quorvel application: chooses the adapters, starts the shell and runs the Qt event loop.

#include <sys/types.h>

#include <QApplication>
#include <QDBusConnection>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Common/UIKit/ApplicationStyle.h"
#include "Common/UIKit/Localization.h"
#include "DesktopAppEnvironment.h"
#include "Device/Managers/HeadsetLineDeviceManagers.h"
#include "Features/Common/AppUpdater/AppUpdater.h"
#include "Features/Common/AppUpdater/UI/CustomizedUpdaterDriver.h"
#include "Features/Common/Core/AppVersion.h"
#include "Features/Common/Core/DurableSettingsStore.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/Common/Core/RelaunchHandOver.h"
#include "Features/Common/Core/SystemVolumeManager.h"
#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTester.h"
#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/MainUIScreens.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Features/MainUI/Services/ManagedHeadsetDevices.h"
#include "Features/MainUI/Services/RegistryProfileDirectory.h"
#include "Features/Manager/Profiles/Headset/HeadsetDeviceManagerSenders.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Features/Manager/Profiles/SettingsInWords.h"
#include "FirmwareUpdatesAtExit.h"
#include "Platform/Linux/CurlHttpClient.h"
#include "Platform/Linux/DeferredSystemVolume.h"
#include "Platform/Linux/JsonFileSettingsStore.h"
#include "Platform/Linux/LibusbDFUConnection.h"
#include "Platform/Linux/LinuxHidManager.h"
#include "Platform/Linux/NetlinkReachabilityWatcher.h"
#include "Platform/Linux/PrefixUpdateInstaller.h"
#include "Platform/Linux/PulseSystemVolume.h"
#include "Platform/Linux/XdgAutostartLoginItems.h"
#include "Platform/Modules/AdapterModule.h"
#include "Platform/Modules/DeferredBleCentral.h"
#include "Platform/Modules/OnDemandAudioRecorder.h"
#include "Platform/Qt/DBusDistributedNotificationCenter.h"
#include "Platform/Qt/QtRunLoop.h"
#include "Platform/Qt/QtWorkspace.h"
#include "Platform/Qt/SingleInstance.h"
#include "Ports/AppKitBridgeLoader.h"
#include "Ports/AudioRecorder.h"
#include "QuitOnSignal.h"
#include "QuitReport.h"
#include "Shared/SharedContents.h"
#include "Simulated/SimulatedAudioRecorder.h"
#include "Simulated/SimulatedBleCentral.h"
#include "Simulated/SimulatedDevices.h"
#include "StoreBeforeExit.h"
#include "TestHooks.h"
#include "TransportKit/TransportKitLaunch.h"
#include "Utils/AppLanguage.h"
#include "Utils/Console.h"
#include "Utils/FileUtils.h"
#include "Utils/HeldFolder.h"
#include "Utils/LeftoverRemoval.h"
#include "Utils/Log.h"
#include "Utils/LogSetup.h"
#include "Utils/VersionUtils.h"

namespace {

using namespace quorvel;

std::unique_ptr<SettingsStore> makeSettingsStore() {
    if (const auto path = JsonFileSettingsStore::defaultFilePath()) {
        // Only this instance writes the file: what an interrupted write left is ours and stale.
        if (const int removed = FileUtils::removeAtomicWriteLeftovers(*path); removed > 0) {
            logWarning("Removed " + std::to_string(removed) +
                       " temporary file(s) of an interrupted settings write");
        }
        return std::make_unique<JsonFileSettingsStore>(*path);
    }
    logError("No home folder: settings are kept in memory only");
    return std::make_unique<InMemorySettingsStore>();
}

std::unique_ptr<HidManager> makeLinuxHidManager() {
    try {
        return std::make_unique<LinuxHidManager>();
    } catch (const std::exception& error) {
        logError(std::string("USB HID is not available: ") + error.what());
        return nullptr;
    }
}

// The install this process runs from; an empty path (which never updates itself) outside the
// install layout.
std::filesystem::path installPrefix() {
    try {
        return SharedContents::mainAppBundlePath();
    } catch (const std::logic_error& error) {
        logWarning(std::string("The application does not update itself: ") + error.what(),
                   AppUpdater::logTag);
        return {};
    }
}

template <typename Port>
Result<std::unique_ptr<Port>> makeFromModule(std::string_view moduleName) {
    return AdapterModule::create<Port>(AdapterModule::folder() / moduleName);
}

// Where the instance lock lies when there is no session bus: the runtime folder, else the
// settings folder.
std::filesystem::path instanceFolder() {
    const std::string_view bundle = SharedContents::mainAppBundleIdentifier;
    const auto settings = JsonFileSettingsStore::defaultFilePath();
    const std::filesystem::path fallback = settings
                                               ? std::filesystem::path(*settings).parent_path()
                                               : std::filesystem::temp_directory_path() / bundle;
    return SingleInstance::runtimeFolder(bundle, fallback);
}

// What a later start says when the running instance does not answer it.
std::string notAnsweringLine(std::optional<pid_t> running) {
    const std::string process = running ? " as process " + std::to_string(*running) : std::string();
    return "quorvel: already running" + process +
           ", but it does not answer, so its window cannot be brought to the front; end that "
           "process to start Quorvel again";
}

}  // namespace

int main(int argc, char** argv) {
    if (!openClosedStandardStreams()) {
        return EXIT_FAILURE;
    }
    // Before any thread starts: a reader of the output that ends (quorvel | tee, a closed
    // terminal) must not end the application, least of all while it writes a device.
    keepRunningWhenTheConsoleCloses();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quorvel"));
    // The log files go where the kit bridge says; without it, to the default folder. Installed
    // before anything can log (the instance lock too): logging sets itself up on its first line.
    LogSetup::setLogDirectoryProvider([]() -> std::optional<std::string> {
        std::optional<std::string> folder;
        withAppKitSupport(
            [&](ZentrikAppKitSupport& bridge) { folder = bridge.logDirUsingAppName(false); });
        return folder;
    });

    installApplicationStyle();

    // Two instances would overwrite each other's settings: a second start brings the first
    // one's window to the front and leaves.
    SingleInstance instance(std::string(SharedContents::mainAppBundleIdentifier),
                            QDBusConnection::sessionBus(), instanceFolder());
    if (!instance.isPrimary()) {
        if (instance.activatePrimary()) {
            writeStandardErrorLine("quorvel: already running; its window was brought to the front");
            return 0;
        }
        // The running instance may have ended meanwhile: this start then takes its place. One
        // that is still there but does not answer (stopped, or stuck) holds the claim until it
        // is ended, and the user has to know which process that is.
        if (!instance.claim()) {
            writeStandardErrorLine(notAnsweringLine(instance.primaryProcessId()));
            return EXIT_FAILURE;
        }
    }

    // What is pending when the application quits: the profile edits still waiting for their
    // coalesced write, stored once the profiles exist (below).
    std::function<void()> storePendingEdits = [] {};
    // A logout, a service stop or a closed terminal quits as the menu's Quit does, so that the
    // pending profile edits and the log are written and the instance is given up, but without a
    // question.
    const QuitOnSignal quitOnSignal([&storePendingEdits] { storePendingEdits(); });

    QtRunLoop runLoop;
    runLoop.makeMain();
    const std::unique_ptr<SettingsStore> settingsFile = makeSettingsStore();
    // Every writer goes through it: what the disk refuses is kept, retried and said once.
    DurableSettingsStore settings(*settingsFile, &runLoop);
    setStandardUserDefaults(&settings);
    installInterfaceLanguage(currentLanguage());

    // QUORVEL_DEVICES=simulated: a Corvane and a Rondel 3 headset answer instead of USB devices,
    // their dongles in update mode too.
    const std::unique_ptr<SimulatedDevices> simulated = makeSimulatedDevicesIfRequested();
    const std::unique_ptr<HidManager> linuxHid = simulated ? nullptr : makeLinuxHidManager();
    setHidManager(simulated ? simulated->hidManager.get() : linuxHid.get());
    // The system's Bluetooth is made once the window has shown (see below).
    const std::unique_ptr<DeferredBleCentral> systemBle =
        simulated ? nullptr : std::make_unique<DeferredBleCentral>([] {
            return makeFromModule<BleCentral>(bluetoothAdapterModuleName);
        });
    const std::unique_ptr<BleCentral> simulatedBle =
        simulated ? std::make_unique<SimulatedBleCentral>() : nullptr;
    setBleCentral(simulated ? simulatedBle.get() : systemBle.get());
    // Dongles and headsets in their update mode are reached over raw USB.
    const std::unique_ptr<USBDFUProvider> updateModeUsb =
        simulated ? nullptr : std::make_unique<LibusbDFUProvider>();
    setUsbDfuProvider(simulated ? simulated->updateModeUsb.get() : updateModeUsb.get());
    // The microphone test's audio.
    const std::unique_ptr<AudioRecorderPort> audio =
        simulated
            ? std::unique_ptr<AudioRecorderPort>(std::make_unique<SimulatedAudioRecorder>(runLoop))
            : std::make_unique<OnDemandAudioRecorder>(
                  [] { return makeFromModule<AudioRecorderPort>(audioAdapterModuleName); },
                  runLoop);
    setAudioRecorder(audio.get());
    // The update server and firmware downloads.
    CurlHttpClient http(runLoop);
    setHttpClient(&http);
    NetlinkReachabilityWatcher network(runLoop);
    setNetworkReachabilityWatcher(&network);
    // Every headset line's manager exists from the start, so each line's firmware upgrade finds
    // its device-manager hooks; creating them starts nothing.
    forEachHeadsetLine([]<HeadsetSubtype Line>() { (void)HeadsetDeviceManager<Line>::shared(); });
    // The profile managers read and write the settings: they go before the settings do.
    SharedProfileManagers profileManagers(settings, &runLoop, headsetDeviceManagerSenders());
    // Every quit stores first: the edits still coalescing, then whatever the disk refused so far,
    // which may have found room since.
    storePendingEdits = [&profileManagers, &settings] {
        profileManagers.registry().flushPendingWrites();
        settings.retryWrite();
    };

    std::unique_ptr<DBusDistributedNotificationCenter> notifications;
    if (QDBusConnection::sessionBus().isConnected()) {
        notifications = std::make_unique<DBusDistributedNotificationCenter>();
    } else {
        logWarning("No session bus: the launcher cannot be told to quit");
    }
    const std::unique_ptr<XdgAutostartLoginItems> loginItems =
        XdgAutostartLoginItems::forInstalledLauncher();
    // A relaunch hands over: the new instance finds every setting on disk and the instance
    // free, and this one takes it back when the new one did not start. While the settings cannot
    // be written there is no relaunch, unless the user let go of what the disk refused.
    const RelaunchHandOver handOver = settingsKeepingHandOver(
        settings, [&storePendingEdits] { storePendingEdits(); },
        [&instance] { instance.release(); }, [&instance] { instance.claim(); });
    DesktopAppEnvironment environment(loginItems.get(), notifications.get(), handOver);

    // Preset profile names show in the interface language.
    setProfileTitleLocalizer([](std::string_view key, std::string_view fallback) {
        return L(std::string(key).c_str(), std::string(fallback).c_str()).toStdString();
    });
    const std::unique_ptr<ManagedHeadsetDevices> headsets = ManagedHeadsetDevices::shared();
    RegistryProfileDirectory profiles(profileManagers.registry());
    MainUIServices services;
    services.devices = headsets.get();
    services.profiles = &profiles;
    services.environment = &environment;
    installMainUIServices(services);
    registerApplicationScreens();

    // The system volume is made once the window has shown (see below).
    DeferredSystemVolume volume(
        [&runLoop] { return std::make_unique<PulseSystemVolume>(runLoop); });
    // The application updates itself from the maker's feed; the updater starts with the launch
    // steps and ends the application once an update has started.
    PrefixUpdateInstaller updateInstaller(installPrefix());
    QtWorkspace desktop;
    RelaunchingWorkspace workspace(desktop, handOver);
    SoftwareUpdaterEnvironment updaterEnvironment;
    updaterEnvironment.runLoop = &runLoop;
    updaterEnvironment.http = &http;
    updaterEnvironment.installer = &updateInstaller;
    updaterEnvironment.workspace = &workspace;
    updaterEnvironment.settings = &settings;
    updaterEnvironment.runningVersion = VersionUtils::appVersion();
    updaterEnvironment.platform = UpdatePlatform::current();
    updaterEnvironment.terminateApplication = [] {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    // The window made below; an update relaunches the application only after the questions its
    // quit asks.
    QPointer<MainWindow> mainWindow;
    updaterEnvironment.askBeforeQuitting =
        [&mainWindow](const std::function<void(bool)>& answered) {
            askBeforeQuittingIn(mainWindow, answered);
        };
    AppUpdater appUpdater(updaterEnvironment, [] {
        return std::make_unique<CustomizedUpdaterDriver>(QString::fromStdString(appShortVersion()));
    });
    AppDelegate appDelegate;
    appDelegate.storePendingChanges = storePendingEdits;
    appDelegate.startUpdater = [&appUpdater] { appUpdater.setupUpdater(); };
    appDelegate.attachSystemVolume = [&volume] {
        SystemVolumeManager::shared().attachPostingChanges(&volume,
                                                           NotificationCenter::defaultCenter());
    };
    appDelegate.createTransportFramework = [] { launchTransportFramework(); };
    appDelegate.didFinishLaunching();

    SceneDelegate scene;
    MainWindow* window = scene.connectScene(appDelegate);
    mainWindow = window;

    // What earlier runs left in the temporary folder (a download or a firmware copy of one that
    // was killed) goes on a thread of its own; the quit stops it as main ends, between two of
    // the entries it removes, and what it did not reach waits for a later start.
    std::optional<LeftoverRemoval> leftoverRemoval;
    // The sound server and Bluetooth are reached once the first frame is drawn, or a second after
    // start when the window does not show, so that opening libpulse and Qt Bluetooth and asking
    // their servers do not hold the window back; so is the removal of leftovers.
    bool servicesStarted = false;
    const auto startAfterFirstFrame = [&volume, &servicesStarted, &leftoverRemoval,
                                       ble = systemBle.get()] {
        if (std::exchange(servicesStarted, true)) {
            return;
        }
        volume.start();
        if (ble != nullptr) {
            ble->start();
        }
        leftoverRemoval.emplace(systemTemporaryDirectory());
    };
    QObject::connect(window, &MainWindow::firstPaint, window, startAfterFirstFrame,
                     Qt::QueuedConnection);
    QTimer::singleShot(std::chrono::seconds(1), window, startAfterFirstFrame);

    instance.activationHandler = [mainWindow] {
        if (mainWindow != nullptr) {
            mainWindow->bringToFront();
        }
    };
    const std::unique_ptr<TestHooks> testHooks =
        attachTestHooks({.window = *window, .profiles = profileManagers.registry()});
    // Whichever way the application ends, it ends storing what is pending, once a firmware update
    // that writes a device has ended, as a quit waits for it; what the disk still refuses then
    // ends with the process, and the log names it. Made last, just before the event loop: exit()
    // runs its handlers after the destructors of the statics made later, so what the step uses
    // (the notification centre, among others) is made by now.
    StoreBeforeExit storeBeforeExit([&storePendingEdits, &settings] {
        // A way out that never came back here (a lost display) drops what the screens still hold
        // unsaved with the window, which is still there to say what it was.
        tellOfDroppedWork();
        // What is pending is safe before the wait, as on a signal.
        letFirmwareUpdatesEnd(storePendingEdits);
        storePendingEdits();
        if (const std::string unsaved = settingsInWords(settings.unsavedKeys()); !unsaved.empty()) {
            logError("❌Quitting without saving " + unsaved + ": the settings cannot be written❌");
        }
    });
    const int status = QApplication::exec();
    // The window goes before the delegate, the services and the ports it uses.
    delete mainWindow.data();
    SystemVolumeManager::shared().attach(nullptr);
    // Edits made after a signal, or as the window closed, are still pending.
    storeBeforeExit.take();
    // The signal watcher outlives the profiles.
    storePendingEdits = [] {};
    installMainUIServices({});
    setNetworkReachabilityWatcher(nullptr);
    setHttpClient(nullptr);
    setUsbDfuProvider(nullptr);
    setAudioRecorder(nullptr);
    // The microphone test's recording does not outlive the application.
    HeadsetVoiceTester::deleteRecording();
    setBleCentral(nullptr);
    setHidManager(nullptr);
    setStandardUserDefaults(nullptr);
    return status;
}

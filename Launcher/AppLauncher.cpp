/*
 * Starts the main application unless it already runs, then ends the launcher through the quit
 * callback. The work begins in launchMainAppUnlessRunning, which subscribes, checks and launches
 * in that order. With a subscription in place it returns to the event loop after launching, and
 * onTerminateNotification quits later, when the application announces itself.
 */
#include "AppLauncher.h"

#include <string>
#include <system_error>
#include <utility>

#include "LauncherLog.h"
#include "Shared/SharedContents.h"

namespace quorvel::launcher {

// The workspace and the notification center are kept by reference, so both must outlive this
// object.
AppLauncher::AppLauncher(Workspace& workspace, DistributedNotificationCenter& notifications,
                         std::filesystem::path mainAppExecutable, std::function<void()> quit)
    : workspace_(workspace),
      notifications_(notifications),
      mainAppExecutable_(std::move(mainAppExecutable)),
      quit_(std::move(quit)) {}

void AppLauncher::launchMainAppUnlessRunning() {
    const std::string mainApp{SharedContents::mainAppBundleIdentifier};
    // Observing before looking leaves no moment in which an application that starts right now
    // could announce itself unheard. Only the owner of the application's bus name is believed.
    terminateObservation_ =
        notifications_.observe(SharedContents::terminateAppLauncherName, mainApp, mainApp,
                               [this](const DistributedNotification& notification) {
                                   onTerminateNotification(notification);
                               });
    // A null observation does not stop the launch: the application is still started, and the same
    // test after launchApp ends the launcher.
    if (!terminateObservation_) {
        launcherLog("❌Cannot observe terminateAppLauncher on the session bus❌");
    }

    // An application that is already up needs no launch, so there is no announcement to wait for.
    if (workspace_.isApplicationRunning(mainApp)) {
        launcherLog("⚠️主程序已经在运行了⚠️");
        launcherLog("✅退出助手程序✅");
        quit_();
        return;
    }

    launchApp(mainAppExecutable_);
    if (!terminateObservation_) {
        // Nothing could ever tell this launcher to go.
        launcherLog("✅退出助手程序✅");
        quit_();
    }
}

void AppLauncher::onTerminateNotification(const DistributedNotification& notification) {
    launcherLog("terminateAppLauncher for " + notification.object + " from " + notification.sender);
    launcherLog("✅退出助手程序✅");
    terminateObservation_.reset();
    quit_();
}

bool AppLauncher::launchApp(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload does not throw: a path that cannot be examined yields false and is
    // logged as not found, like an empty one.
    if (path.empty() || !std::filesystem::exists(path, error)) {
        launcherLog("❌没有找到主程序！Path: " + path.string() + "❌");
        return false;
    }
    std::string reason;
    if (!workspace_.launchApplication(path, {}, reason)) {
        launcherLog("❌启动程序失败！Path: " + path.string() + " (" + reason + ")❌");
        return false;
    }
    launcherLog("✅启动程序成功！✅");
    return true;
}

}  // namespace quorvel::launcher

/*
 * Passes each desktop service on to the port that performs it. Bridge calls run inside a callback
 * that receives the plug-in's support object, and their result comes back through a captured
 * local. That local starts as false, so a callback that never runs counts as a failure. The
 * login-item and notification pointers are not deleted here and are tested for null before use.
 */
#include "DesktopAppEnvironment.h"

#include "Ports/AppKitBridgeLoader.h"
#include "Ports/DistributedNotificationCenter.h"
#include "Ports/LoginItems.h"
#include "Shared/SharedContents.h"

namespace quorvel {

bool DesktopAppEnvironment::openURL(const std::string& url,
                                    std::function<void(bool opened)> opened) {
    bool started = false;
    withAppKitSupport(
        [&](ZentrikAppKitSupport& bridge) { started = bridge.openURL(url, std::move(opened)); });
    return started;
}

bool DesktopAppEnvironment::launchMainApp() {
    return handOver_.around([] {
        bool started = false;
        withAppKitSupport([&](ZentrikAppKitSupport& bridge) { started = bridge.launchMainApp(); });
        return started;
    });
}

void DesktopAppEnvironment::setCloseButtonEnabled(bool enabled) {
    withAppKitSupport(
        [enabled](ZentrikAppKitSupport& bridge) { bridge.setCloseButtonWithEnabled(enabled); });
}

LoginItemOutcome DesktopAppEnvironment::setLoginItemEnabled(bool enabled) {
    if (loginItems_ == nullptr) {
        return {false, "the launcher is not installed beside the application"};
    }
    const LoginItemResult result =
        loginItems_->setEnabled(SharedContents::launcherBundleIdentifier, enabled);
    return {result.succeeded, result.error};
}

void DesktopAppEnvironment::postTerminateAppLauncher() {
    // Without a notification port the signal is dropped silently, as there is no result to report
    // it.
    if (notifications_ != nullptr) {
        notifications_->post(SharedContents::terminateAppLauncherName,
                             SharedContents::mainAppBundleIdentifier);
    }
}

}  // namespace quorvel

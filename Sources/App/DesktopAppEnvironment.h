#pragma once

#include "Features/Common/Core/RelaunchHandOver.h"
#include "Features/MainUI/Services/AppEnvironment.h"

namespace quorvel {

class LoginItems;
class DistributedNotificationCenter;

// The shell's desktop services on Linux: links, relaunching and the close button through the kit
// bridge plug-in (each call skipped when the plug-in cannot be loaded), the launcher's login item
// as an XDG autostart entry, and the launcher's stop signal on the session bus.
class DesktopAppEnvironment final : public AppEnvironment {
  public:
    // Either port may be absent (no install layout, no session bus): its services then fail.
    DesktopAppEnvironment(LoginItems* loginItems, DistributedNotificationCenter* notifications,
                          RelaunchHandOver handOver = {})
        : loginItems_(loginItems), notifications_(notifications), handOver_(std::move(handOver)) {}

    bool openURL(const std::string& url, std::function<void(bool opened)> opened) override;
    bool launchMainApp() override;
    void setCloseButtonEnabled(bool enabled) override;
    LoginItemOutcome setLoginItemEnabled(bool enabled) override;
    // The autostart entry names the launcher by its absolute path, so an install anywhere can be
    // started at login.
    bool isInApplicationsFolder() const override { return true; }
    void postTerminateAppLauncher() override;

  private:
    LoginItems* loginItems_;
    DistributedNotificationCenter* notifications_;
    RelaunchHandOver handOver_;
};

}  // namespace quorvel

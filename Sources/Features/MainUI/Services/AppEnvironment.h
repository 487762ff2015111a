#pragma once

#include <functional>
#include <string>

namespace quorvel {

// What became of a login-item change.
struct LoginItemOutcome {
    bool succeeded = false;
    std::string error;
};

// The desktop services the shell reaches outside itself: through the kit bridge (opening links,
// relaunching, the window's close button) and the platform ports (login items, notifications).
class AppEnvironment {
  public:
    AppEnvironment() = default;
    AppEnvironment(const AppEnvironment&) = delete;
    AppEnvironment& operator=(const AppEnvironment&) = delete;
    virtual ~AppEnvironment() = default;

    // Hands an address to the default browser; false when the bridge is missing or refused it.
    // `opened`, when given, is called on the main thread once the browser's opener has ended:
    // false when it opened nothing (no browser found).
    virtual bool openURL(const std::string& url, std::function<void(bool opened)> opened) = 0;
    // Starts a new instance of the application; true only once it has started.
    virtual bool launchMainApp() = 0;
    // Lets the user close the main window, or refuses every close request.
    virtual void setCloseButtonEnabled(bool enabled) = 0;
    // Registers or unregisters the launcher as login item.
    virtual LoginItemOutcome setLoginItemEnabled(bool enabled) = 0;
    // Whether the application lies where a login item may start it from.
    virtual bool isInApplicationsFolder() const = 0;
    // Tells a running launcher to quit ("terminateAppLauncher").
    virtual void postTerminateAppLauncher() = 0;
};

// The environment without bridge and ports: links open nothing, nothing relaunches, the login
// item cannot be changed.
class DetachedAppEnvironment final : public AppEnvironment {
  public:
    bool openURL(const std::string&, std::function<void(bool)>) override { return false; }
    bool launchMainApp() override { return false; }
    void setCloseButtonEnabled(bool) override {}
    LoginItemOutcome setLoginItemEnabled(bool) override {
        return {false, "login items are not available"};
    }
    bool isInApplicationsFolder() const override { return true; }
    void postTerminateAppLauncher() override {}
};

}  // namespace quorvel

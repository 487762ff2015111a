/*
 * Declares the bridge's Linux services, which pass most work on to free functions and the Qt
 * workspace. Since objects keep no state, a monitor started through one can be ended through
 * another by its token.
 */
#pragma once

#include "Shared/Bridge/ZentrikAppKitBridge.h"

namespace quorvel::kitbridge {

// The bridge's services in their Linux form. Objects hold no state of their own.
class ZentrikAppKitImpl final : public ZentrikAppKitSupport {
  public:
    int bridgeProtocolVersion() const override;

    bool launchMainApp() override;
    // A refused address returns false without calling `opened`; a true result only means that the
    // opener started.
    bool openURL(const std::string& url, std::function<void(bool opened)> opened) override;
    void setCloseButtonWithEnabled(bool enabled) override;
    std::string logDir() override;
    std::string logDirUsingAppName(bool useProcessName) override;
    void sysDefaultsWriteWithKey(const std::string& key, const std::string& value) override;
    std::string sysDefaultsReadWithKey(const std::string& key) override;
    std::optional<ZentrikKeyboardMonitorToken> startKeyboardMonitorForModifiers(
        ZentrikModifiersHandler handler) override;
    std::optional<ZentrikKeyboardMonitorToken> startKeyboardMonitorForKeyUpDown(
        ZentrikKeyHandler handler) override;
    void endKeyboardMonitor(std::optional<ZentrikKeyboardMonitorToken> token) override;
};

}  // namespace quorvel::kitbridge

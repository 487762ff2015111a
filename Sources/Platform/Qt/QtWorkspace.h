#pragma once

#include "Ports/Workspace.h"

namespace quorvel {

// The desktop through Qt: xdg-open for addresses, QProcess for programs (an argument vector,
// never a shell), the session bus for running applications.
class QtWorkspace final : public Workspace {
  public:
    // Whether an address may be handed to the desktop: http and https with a host, mailto with
    // an address. Everything else (files, scripts, other schemes) is refused.
    static bool isOpenableUrl(std::string_view url);

    bool openURL(std::string_view url, Opened opened) override;
    bool launchApplication(const std::filesystem::path& executable,
                           const std::vector<std::string>& arguments, std::string& error) override;
    bool isApplicationRunning(std::string_view bundleIdentifier) override;
};

}  // namespace quorvel

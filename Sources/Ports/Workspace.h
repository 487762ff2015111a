#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The desktop around the application: the user's default handlers, other programs, and which
// applications run in the session.
class Workspace {
  public:
    Workspace() = default;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    virtual ~Workspace() = default;

    // Hands an http, https or mailto address to the default handler; false when refused or
    // when no handler could be started.
    virtual bool openURL(std::string_view url) = 0;
    // Starts `executable` with `arguments` as an independent process (no shell); false when it
    // could not be started, with the reason in `error`.
    virtual bool launchApplication(const std::filesystem::path& executable,
                                   const std::vector<std::string>& arguments,
                                   std::string& error) = 0;
    // Whether the application with this bundle identifier runs in the user's session.
    virtual bool isApplicationRunning(std::string_view bundleIdentifier) = 0;
};

}  // namespace quorvel

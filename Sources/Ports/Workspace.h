#pragma once

#include <filesystem>
#include <functional>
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

    // What became of an address handed to the default handler, told on the main thread once the
    // handler has ended: false when it opened nothing (xdg-open found no browser, or failed).
    using Opened = std::function<void(bool opened)>;
    // Hands an http, https or mailto address to the default handler; false when refused or
    // when no handler could be started. `opened`, when given, hears later what became of it.
    virtual bool openURL(std::string_view url, Opened opened) = 0;
    // Starts `executable` with `arguments` as an independent process (no shell); false when it
    // could not be started, with the reason in `error`.
    virtual bool launchApplication(const std::filesystem::path& executable,
                                   const std::vector<std::string>& arguments,
                                   std::string& error) = 0;
    // Whether the application with this bundle identifier runs in the user's session.
    virtual bool isApplicationRunning(std::string_view bundleIdentifier) = 0;
};

}  // namespace quorvel

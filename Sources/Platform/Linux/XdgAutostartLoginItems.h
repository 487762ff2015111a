#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Ports/LoginItems.h"

namespace quorvel {

// Login items as XDG autostart entries: "<autostart folder>/<bundle identifier>.desktop", which
// the desktop starts at login. This adapter knows one login item, the launcher.
class XdgAutostartLoginItems final : public LoginItems {
  public:
    struct Program {
        std::string bundleIdentifier;
        std::string name;
        std::filesystem::path executable;
    };

    XdgAutostartLoginItems(Program program, std::filesystem::path autostartFolder);

    // The launcher of the running install in the user's autostart folder; none for a process
    // outside the install layout or without a home folder.
    static std::unique_ptr<XdgAutostartLoginItems> forInstalledLauncher();

    // $XDG_CONFIG_HOME/autostart when that is absolute, else $HOME/.config/autostart; none
    // without either.
    static std::optional<std::filesystem::path> defaultAutostartFolder();

    // The entry's text; none (with the reason in `error`) for a program path that an entry
    // cannot carry.
    static std::optional<std::string> desktopEntry(const Program& program, std::string& error);

    LoginItemResult setEnabled(std::string_view bundleIdentifier, bool enabled) override;
    bool isEnabled(std::string_view bundleIdentifier) const override;

    std::filesystem::path entryPath() const;

  private:
    Program program_;
    std::filesystem::path autostartFolder_;
};

}  // namespace quorvel

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Utils/FileDescriptor.h"

namespace quorvel {

// Tells when a socket appears at a path: an inotify watch on the socket's folder and on the folder
// above it, for when the socket's folder is made later too (a sound server that starts after the
// application makes both). Reading is up to the owner's loop: `fd` becomes readable when something
// may have appeared, and `takeEvents` reads what is pending.
class SocketAppearanceWatch {
  public:
    explicit SocketAppearanceWatch(std::filesystem::path socket);

    // -1 when no watch could be made: the owner then relies on its own retries.
    int fd() const { return inotify_.get(); }
    // Reads the pending events without blocking; true when the socket or its folder appeared.
    bool takeEvents();

  private:
    void watchSocketFolder();

    std::filesystem::path socket_;
    FileDescriptor inotify_;
    int folderWatch_ = -1;
    int parentWatch_ = -1;
};

// The unix socket a libpulse client reaches: that of `server` when one is given ("unix:PATH" or a
// path), else that of PULSE_SERVER, else "native" in PULSE_RUNTIME_PATH or in the "pulse" folder of
// XDG_RUNTIME_DIR. None for a server reached otherwise (over TCP) or when nothing tells the path.
std::optional<std::filesystem::path> soundServerSocketPath(
    const std::optional<std::string>& server);

}  // namespace quorvel

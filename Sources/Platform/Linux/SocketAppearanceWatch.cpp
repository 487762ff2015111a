/*
 * Watches for a socket to appear by name through one non-blocking inotify descriptor, and works
 * out which path a sound server's socket has. The constructor sets the watches; later takeEvents
 * drains the descriptor and compares each event's watch number and name with the stored path. When
 * the folder itself turns up, takeEvents watches it anew, so a folder that is removed and made
 * again is followed too.
 */
#include "Platform/Linux/SocketAppearanceWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

namespace quorvel {
namespace {

constexpr std::uint32_t kAppearing = IN_CREATE | IN_MOVED_TO;

// Entries are split at whitespace and the ones that are no absolute path are passed over:
// "tcp:host {id}unix:/run/pulse/native" gives "/run/pulse/native". An entry with an unclosed brace
// becomes empty and is skipped.
std::optional<std::filesystem::path> unixSocketOf(const std::string& server) {
    // A server string may list several servers; the first that names a unix socket is taken.
    std::istringstream entries(server);
    std::string entry;
    while (entries >> entry) {
        if (entry.starts_with("{")) {
            // "{machine id}address": the address alone matters here.
            const auto close = entry.find('}');
            entry = close == std::string::npos ? std::string() : entry.substr(close + 1);
        }
        if (entry.starts_with("unix:")) {
            entry.erase(0, 5);
        }
        if (entry.starts_with("/")) {
            return std::filesystem::path(entry);
        }
    }
    return std::nullopt;
}

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace

SocketAppearanceWatch::SocketAppearanceWatch(std::filesystem::path socket)
    : socket_(std::move(socket)), inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (!inotify_.valid() || !socket_.has_parent_path()) {
        return;
    }
    const auto folder = socket_.parent_path();
    // The root is its own parent, so a socket directly below "/" gets the folder watch alone. The
    // parent is watched first: a folder made between the two calls is then still reported by the
    // parent.
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        parentWatch_ = inotify_add_watch(inotify_.get(), folder.parent_path().c_str(), kAppearing);
    }
    watchSocketFolder();
}

void SocketAppearanceWatch::watchSocketFolder() {
    // Adding the same folder again changes nothing but the mask.
    folderWatch_ = inotify_add_watch(inotify_.get(), socket_.parent_path().c_str(), kAppearing);
}

bool SocketAppearanceWatch::takeEvents() {
    if (!inotify_.valid()) {
        return false;
    }
    bool appeared = false;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t length = ::read(inotify_.get(), buffer.data(), buffer.size());
        // With nothing left to read, the non-blocking read fails and ends the loop; only an
        // interrupted read is tried again.
        if (length <= 0) {
            if (length < 0 && errno == EINTR) {
                continue;
            }
            return appeared;
        }
        for (ssize_t offset = 0; offset + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + offset, sizeof(event));
            const char* name = buffer.data() + offset + sizeof(inotify_event);
            // The kernel pads names with null bytes and counts them in len, so the name ends at
            // the first null. Events about a watched folder itself carry no name.
            const std::string_view entry = event.len > 0
                                               ? std::string_view(name, strnlen(name, event.len))
                                               : std::string_view();
            if (event.wd == parentWatch_ && entry == socket_.parent_path().filename().native()) {
                // The socket may have been made before the new folder is watched.
                watchSocketFolder();
                appeared = true;
            } else if (event.wd == folderWatch_ && entry == socket_.filename().native()) {
                appeared = true;
            }
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        }
    }
}

std::optional<std::filesystem::path> soundServerSocketPath(
    const std::optional<std::string>& server) {
    // A given server decides alone: if it names no unix socket the answer is none, and the
    // environment is not asked. PULSE_SERVER, once set, ends the search in the same way.
    if (server) {
        return unixSocketOf(*server);
    }
    if (const auto fromEnvironment = environmentValue("PULSE_SERVER")) {
        return unixSocketOf(*fromEnvironment);
    }
    if (const auto runtime = environmentValue("PULSE_RUNTIME_PATH")) {
        return std::filesystem::path(*runtime) / "native";
    }
    if (const auto runtime = environmentValue("XDG_RUNTIME_DIR")) {
        return std::filesystem::path(*runtime) / "pulse" / "native";
    }
    return std::nullopt;
}

}  // namespace quorvel

#pragma once

// Where the application's log files go: the XDG state folder of the user, in a folder named
// after the application's bundle identifier (or after the process), in "logs".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quorvel {

// The parts of the environment the rule reads, so that it can be worked out for any user.
struct LogFolderEnvironment {
    std::optional<std::string> xdgStateHome;
    std::optional<std::string> home;
    std::filesystem::path temporaryFolder;

    static LogFolderEnvironment current();
};

// $XDG_STATE_HOME (when absolute), else $HOME/.local/state (when absolute), else the temporary
// folder; then the folder name, then "logs". A folder name that is not one plain path component
// is replaced by `fallbackName`.
std::filesystem::path logFolderPath(const LogFolderEnvironment& environment,
                                    std::string_view folderName, std::string_view fallbackName);

// Creates `folder` and its missing parents, each new one open to this user alone, and makes sure
// that the folder and the `levels - 1` folders above it are folders of this user closed to
// everyone else: wider modes are narrowed to 0700. A level that is not this user's (another
// user's folder, or their link) stops the walk before anything is made inside it. `error` tells
// what failed.
void makePrivateFolders(const std::filesystem::path& folder, int levels, std::error_code& error);

// The log folder of the running process. It and the folder that holds it (the application's state
// folder) are made private to the user (makePrivateFolders): the logs hold profile names and the
// values sent to the devices. `useProcessName` names it after the process, else after the main
// application's bundle identifier. `error` tells why the folder could not be made; the path is
// returned either way.
std::filesystem::path makeLogFolder(bool useProcessName, std::error_code& error);

}  // namespace quorvel

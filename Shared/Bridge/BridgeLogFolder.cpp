#include "Shared/Bridge/BridgeLogFolder.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <iterator>

#include "Shared/SharedContents.h"

namespace quorvel {
namespace {

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string{value};
}

bool isAbsolute(const std::optional<std::string>& path) {
    return path && !path->empty() && std::filesystem::path{*path}.is_absolute();
}

bool isPlainComponent(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// The folder, links followed, is this user's and closed to others; a wider mode is narrowed.
std::error_code makeOwnFolderPrivate(const std::filesystem::path& folder) {
    struct stat info {};
    // A link of another user's (planted in a shared temporary folder, pointing at one of ours)
    // is not followed: the folder it names would be closed and written into on their behalf.
    if (::lstat(folder.c_str(), &info) != 0) {
        return lastError();
    }
    if (S_ISLNK(info.st_mode) && info.st_uid != ::geteuid()) {
        return std::make_error_code(std::errc::permission_denied);
    }
    if (::stat(folder.c_str(), &info) != 0) {
        return lastError();
    }
    if (!S_ISDIR(info.st_mode)) {
        return std::make_error_code(std::errc::not_a_directory);
    }
    // A folder of another user (say, planted in a shared temporary folder) is not written into.
    if (info.st_uid != ::geteuid()) {
        return std::make_error_code(std::errc::permission_denied);
    }
    if ((info.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
        return lastError();
    }
    return {};
}

}  // namespace

void makePrivateFolders(const std::filesystem::path& folder, int levels, std::error_code& error) {
    error.clear();
    std::filesystem::path clean = folder.lexically_normal();
    if (!clean.has_filename()) {
        clean = clean.parent_path();
    }
    const auto depth = std::distance(clean.begin(), clean.end());
    std::filesystem::path made;
    std::ptrdiff_t index = 0;
    for (const std::filesystem::path& part : clean) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            error = lastError();
            return;
        }
        // Each private level is checked before anything is made inside it: nothing of ours goes
        // into a folder of another user, or where their link points.
        if (++index > depth - levels) {
            error = makeOwnFolderPrivate(made);
            if (error) {
                return;
            }
        }
    }
}

LogFolderEnvironment LogFolderEnvironment::current() {
    LogFolderEnvironment environment;
    environment.xdgStateHome = environmentValue("XDG_STATE_HOME");
    environment.home = environmentValue("HOME");
    std::error_code error;
    environment.temporaryFolder = std::filesystem::temp_directory_path(error);
    if (error) {
        environment.temporaryFolder = "/tmp";
    }
    return environment;
}

std::filesystem::path logFolderPath(const LogFolderEnvironment& environment,
                                    std::string_view folderName, std::string_view fallbackName) {
    std::filesystem::path base;
    if (isAbsolute(environment.xdgStateHome)) {
        base = *environment.xdgStateHome;
    } else if (isAbsolute(environment.home)) {
        base = std::filesystem::path{*environment.home} / ".local" / "state";
    } else {
        base = environment.temporaryFolder;
    }
    const std::string_view name = isPlainComponent(folderName) ? folderName : fallbackName;
    return base / name / "logs";
}

std::filesystem::path makeLogFolder(bool useProcessName, std::error_code& error) {
    const std::string_view bundleIdentifier = SharedContents::mainAppBundleIdentifier;
    const std::string_view processName =
        useProcessName ? std::string_view{program_invocation_short_name} : bundleIdentifier;
    std::filesystem::path folder =
        logFolderPath(LogFolderEnvironment::current(), processName, bundleIdentifier);
    makePrivateFolders(folder, 2, error);
    return folder;
}

}  // namespace quorvel

#include "Shared/Bridge/BridgeLogFolder.h"

#include <errno.h>

#include <cstdlib>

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

}  // namespace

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
    error.clear();
    std::filesystem::create_directories(folder, error);
    return folder;
}

}  // namespace quorvel

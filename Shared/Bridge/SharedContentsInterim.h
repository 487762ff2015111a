#pragma once

// The part of the shared contents that the desktop pieces need: identifiers, names and the
// install-layout rule. It is a temporary stand-in, to be replaced by Shared/SharedContents.h.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quorvel {

struct SharedContentsInterim {
    static constexpr std::string_view mainAppBundleIdentifier = "com.zentrik.QuorvelDesktopApp";
    static constexpr std::string_view mainAppName = "Quorvel";
    static constexpr std::string_view launcherBundleIdentifier = "com.zentrik.QuorvelAppLauncher";
    static constexpr std::string_view launcherName = "Quorvel Launcher";
    static constexpr std::string_view bridgeBundleIdentifier = "com.zentrik.QuorvelAppKitBridge";
    static constexpr std::string_view bridgeName = "Quorvel Kit Bridge";
    static constexpr std::string_view terminateAppLauncherName = "terminateAppLauncher";

    // Folders relative to the install prefix, which plays the application bundle's part.
    static constexpr std::string_view executableFolder = "bin";
    static constexpr std::string_view pluginsFolder = "lib/quorvel/plugins";
    static constexpr std::string_view loginItemsFolder = "libexec/quorvel";

    static constexpr std::string_view mainAppExecutableName = "quorvel";
    static constexpr std::string_view launcherExecutableName = "quorvel-launcher";
    static constexpr std::string_view bridgeLibraryName = "libquorvel-kit-bridge.so";

    // The install prefix of an executable that lies in the executable or login-items folder.
    static std::optional<std::filesystem::path> installPrefixOf(
        const std::filesystem::path& executable) {
        const std::filesystem::path folder = executable.parent_path();
        for (const std::string_view relative : {loginItemsFolder, executableFolder}) {
            std::filesystem::path prefix = folder;
            bool matches = true;
            const std::filesystem::path relativePath{relative};
            std::vector<std::filesystem::path> parts(relativePath.begin(), relativePath.end());
            for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
                if (prefix.filename() != *part) {
                    matches = false;
                    break;
                }
                prefix = prefix.parent_path();
            }
            if (matches && !prefix.empty()) {
                return prefix;
            }
        }
        return std::nullopt;
    }

    // The install prefix of the running program (the application, its plug-in, the launcher).
    static std::filesystem::path mainAppBundlePath() {
        std::error_code error;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) {
            return {};
        }
        return installPrefixOf(self).value_or(std::filesystem::path{});
    }

    static std::filesystem::path mainAppExecutablePath() {
        return mainAppBundlePath() / executableFolder / mainAppExecutableName;
    }
    static std::filesystem::path pluginsPath() { return mainAppBundlePath() / pluginsFolder; }
    static std::filesystem::path launcherExecutablePath() {
        return mainAppBundlePath() / loginItemsFolder / launcherExecutableName;
    }
};

}  // namespace quorvel

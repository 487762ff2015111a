#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Names and folders that the application, the kit bridge plug-in and the launcher share, and the
// rule that finds the application's install prefix (its "bundle") from inside any of them.
//
// Install layout below the prefix:
//   bin/quorvel                                  the application
//   lib/quorvel/plugins/libquorvel-kit-bridge.so the kit bridge, loaded into the application
//   libexec/quorvel/quorvel-launcher             the login-item launcher
class SharedContents {
  public:
    SharedContents() = delete;

    static constexpr std::string_view mainAppBundleIdentifier = "com.zentrik.QuorvelDesktopApp";
    static constexpr std::string_view mainAppName = "Quorvel";
    static constexpr std::string_view launcherBundleIdentifier = "com.zentrik.QuorvelAppLauncher";
    static constexpr std::string_view launcherName = "Quorvel Launcher";
    static constexpr std::string_view bridgeBundleIdentifier = "com.zentrik.QuorvelAppKitBridge";
    static constexpr std::string_view bridgeName = "Quorvel Kit Bridge";

    // Folders relative to the prefix.
    static constexpr std::string_view executableFolder = "bin";
    static constexpr std::string_view pluginsFolder = "lib/quorvel/plugins";
    static constexpr std::string_view loginItemsFolder = "libexec/quorvel";

    static constexpr std::string_view mainAppExecutableName = "quorvel";
    static constexpr std::string_view launcherExecutableName = "quorvel-launcher";
    static constexpr std::string_view bridgeLibraryName = "libquorvel-kit-bridge.so";

    // The notification that makes a running launcher quit.
    static constexpr std::string_view terminateAppLauncherName = "terminateAppLauncher";

    // The fatal error of a deliverable that lies neither in the application's executable folder
    // nor below its login-items or plug-ins folder.
    static constexpr std::string_view pathErrorMessage = "路径设置错误！！！！";

    // The identifier of the running deliverable, judged from its executable: the application
    // (an executable "quorvel" in a folder "bin"; the bridge runs inside it), the launcher, or
    // empty for anything else.
    static std::string runningIdentifier(std::string_view executablePath);

    // The install prefix seen from the running process (/proc/self/exe). Throws std::logic_error
    // with pathErrorMessage when the process is none of the three deliverables in their places.
    static std::string mainAppBundlePath();
    // The same rule for a given executable path and running identifier: the application gets the
    // parent of its "bin" folder; any other deliverable the part of its path before the first
    // "libexec/quorvel" folder, else before the first "lib/quorvel/plugins" folder. One trailing
    // "/" is dropped from the path and from the result.
    static std::string mainAppBundlePath(std::string_view runningPath,
                                         std::string_view runningIdentifier);

    // <prefix>/bin/quorvel
    static std::string mainAppExecutablePath();
    static std::string mainAppExecutablePath(std::string_view bundlePath);
    // <prefix>/lib/quorvel/plugins and <prefix>/libexec/quorvel
    static std::string plugInsPath();
    static std::string loginItemsPath();
    static std::string plugInsPath(std::string_view bundlePath);
    static std::string loginItemsPath(std::string_view bundlePath);

    // The running executable's path (/proc/self/exe); empty when it cannot be read.
    static std::string runningExecutablePath();
};

}  // namespace quorvel

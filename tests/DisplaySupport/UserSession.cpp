/*
 * Gives the path of the application under test and the environment entries that keep a session's
 * files under one folder.
 */
#include "DisplaySupport/UserSession.h"

#include "Support/DesktopTestFiles.h"

namespace quorvel::testing {

namespace fs = std::filesystem;

fs::path testApplication() {
    return buildDirectory() / "test-app" / "bin" / "quorvel";
}

std::vector<std::string> userSessionEnvironment(const fs::path& home, const std::string& display) {
    fs::create_directories(home / "runtime");
    // The XDG base directory rules want the runtime folder open to its owner alone (0700), while
    // create_directories leaves the mode to the umask.
    fs::permissions(home / "runtime", fs::perms::owner_all);
    return {"DISPLAY=" + display,
            "QT_QPA_PLATFORM=xcb",
            "HOME=" + home.string(),
            "XDG_CONFIG_HOME=" + (home / "config").string(),
            "XDG_STATE_HOME=" + (home / "state").string(),
            "XDG_DATA_HOME=" + (home / "data").string(),
            "XDG_CACHE_HOME=" + (home / "cache").string(),
            "XDG_RUNTIME_DIR=" + (home / "runtime").string()};
}

}  // namespace quorvel::testing

#include "LauncherLog.h"

#include <cstdio>
#include <string>

namespace quorvel::launcher {

void launcherLog(std::string_view text) {
    const std::string line = "ZentrikAppLauncher " + std::string{text} + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace quorvel::launcher

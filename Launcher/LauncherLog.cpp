/*
 * Puts the launcher's fixed tag before each message on standard error.
 */
#include "LauncherLog.h"

#include "Utils/Console.h"

namespace quorvel::launcher {

void launcherLog(std::string_view text) {
    writeStandardErrorLine({"ZentrikAppLauncher ", text});
}

}  // namespace quorvel::launcher

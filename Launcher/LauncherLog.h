#pragma once

#include <string_view>

namespace quorvel::launcher {

// One line of the launcher's log on standard error, which the user session's journal keeps.
void launcherLog(std::string_view text);

}  // namespace quorvel::launcher

#pragma once

#include <string>

namespace quorvel {

// A step of a quit that does not come at once: in the log, and on the terminal that may have asked
// for the quit, so that a process that does not end at once says why.
void tellOfQuit(const std::string& line);

}  // namespace quorvel

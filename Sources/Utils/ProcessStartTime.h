#pragma once

#include <optional>
#include <string_view>

namespace quorvel {

// Milliseconds since this process started, for the start-up reports that compare processes with
// each other; -1 when that cannot be read.
//
// The kernel's record of the start (Linux's /proc) counts in clock ticks of 10 ms, too coarse for
// two programs that start within 100 ms. A launcher that wants a finer figure sets
// QUORVEL_LAUNCHED_AT to the wall-clock time in seconds at which it replaced itself with this
// program (bash's EPOCHREALTIME, with microseconds), and the time is counted from there.
double millisecondsSinceProcessStart();

// The seconds since the epoch that a launch stamp such as "1765836174.123456" (or "…,123456" in a
// locale with a decimal comma) names; nothing when it is not one.
std::optional<double> secondsOfLaunchStamp(std::string_view stamp);

}  // namespace quorvel

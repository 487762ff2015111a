#pragma once

#include <chrono>
#include <string>

namespace quorvel::testing {

// Breaks the connection of the client that owns the first top-level window on `display` (on a
// display of the test's own, the application the test started), as a display server that
// crashes, a dropped ssh -X or xkill does to an application: the server closes the client's
// connection. Empty when it did, else why not.
std::string breakTheWindowsConnection(const std::string& display);

// Waits until a top-level window shows (is mapped) on `display`, as the display server tells it;
// on a display of the test's own, the application's window. Empty once one shows, else why not
// (none within `deadline`, which only a client that never maps one reaches).
std::string waitForAWindowToShow(const std::string& display, std::chrono::milliseconds deadline);

}  // namespace quorvel::testing

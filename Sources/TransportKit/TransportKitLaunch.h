#pragma once

#include <iosfwd>

namespace quorvel {

// Called once at the end of the application's launch: creates the shared transport framework over
// the installed HID manager, Bluetooth central and main run loop, and writes its description to
// `out`. Returns false, after logging why, when the framework cannot be created (no HID manager or
// run loop installed).
bool launchTransportFramework(std::ostream& out);
// As above, writing the description to standard output.
bool launchTransportFramework();

}  // namespace quorvel

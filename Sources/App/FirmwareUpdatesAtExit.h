#pragma once

#include <functional>

namespace quorvel {

// Part of the last step of every way out of the application: a firmware update that writes a
// device runs to its end before the process does, as a quit waits for it, so that no dongle is
// left half written in its update mode. `beforeWaiting` runs once, before the first wait. Each
// update waited for, and how it ended, is told: the window that would have shown it may be gone.
void letFirmwareUpdatesEnd(const std::function<void()>& beforeWaiting);

}  // namespace quorvel

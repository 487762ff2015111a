#pragma once

#include <optional>

#include "Shared/Bridge/ZentrikAppKitBridge.h"

namespace quorvel::kitbridge {

// Application-wide keyboard monitors. They see the key events that reach the application's own
// windows, pass every event on unchanged and live until ended (from any bridge object).
// None without a running Qt application.
std::optional<ZentrikKeyboardMonitorToken> startModifiersMonitor(ZentrikModifiersHandler handler);
std::optional<ZentrikKeyboardMonitorToken> startKeyUpDownMonitor(ZentrikKeyHandler handler);
void endMonitor(ZentrikKeyboardMonitorToken token);

}  // namespace quorvel::kitbridge

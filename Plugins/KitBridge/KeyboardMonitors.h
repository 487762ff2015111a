#pragma once

#include <optional>

#include "Shared/Bridge/ZentrikAppKitBridge.h"

namespace quorvel::kitbridge {

// Application-wide keyboard monitors. They see the key events that reach the application's own
// windows, pass every event on unchanged and live until ended (from any bridge object).
// None without a running Qt application. On X, from the first monitor's start to the last one's
// end, and only then, the server sends the application's held keys as presses alone (see
// DetectableAutoRepeat), so that a monitor tells a held key's repeats from new keystrokes.
std::optional<ZentrikKeyboardMonitorToken> startModifiersMonitor(ZentrikModifiersHandler handler);
std::optional<ZentrikKeyboardMonitorToken> startKeyUpDownMonitor(ZentrikKeyHandler handler);
void endMonitor(ZentrikKeyboardMonitorToken token);

}  // namespace quorvel::kitbridge

#pragma once

#include <optional>

#include "Shared/Bridge/ZentrikAppKitTypes.h"

class QKeyEvent;

namespace quorvel::kitbridge {

// The modifier a key is, when it is one (Shift, Control, Alt, AltGr, Meta, Super, Caps Lock).
std::optional<ZentrikKeyModifier> modifierOfKey(int qtKey);

// The macOS virtual key code of a Qt key; `keypad` for keys of the numeric keypad.
std::optional<int> macKeyCodeForQtKey(int qtKey, bool keypad);

// The macOS virtual key code of an event: by the physical key on platforms that report XKB key
// codes, else by the Qt key; MacKeyCode::unknown when neither is known.
int macKeyCodeOf(const QKeyEvent& event);

// The modifier flags an event's modifiers stand for (caps lock is not among Qt's modifiers).
ZentrikModifierFlags modifierFlagsOf(const QKeyEvent& event);

// The key record of a press or release.
ZentrikAppKitKeyInfo keyInfoOf(const QKeyEvent& event);

}  // namespace quorvel::kitbridge

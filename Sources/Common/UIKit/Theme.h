#pragma once

#include <QString>

namespace quorvel {

// The application's style sheet in the appearance in force, built from the named colours.
QString applicationStyleSheet();

// Marks the focused control with the style property focusRing=true while its focus came from the
// keyboard (Tab, a shortcut, or handed back after an alert), not from a click: the style sheet
// draws the ring then only. Installed once for the application.
void installKeyboardFocusRings();

}  // namespace quorvel

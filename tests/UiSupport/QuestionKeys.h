#pragma once

#include <Qt>

class QAbstractButton;
class QWidget;

namespace quorvel::testing {

// Presses `key` on the control that has the focus in `window` (the window itself when none has
// it), as typing does, and lets Qt handle what follows.
void typeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Makes `window` the active window, so that the focus moves and rings show as for a user.
void activate(QWidget* window);

// How many pixels around `control` its focus ring changes now: 0 without a ring.
int ringPixels(QWidget* control);
// Enough changed pixels to see at a glance: a ring two points wide around a small button.
inline constexpr int visibleRingPixels = 60;

// The keyboard on an open question whose focus is on `safe`: Tab and Shift+Tab go round its two
// answers and nowhere else, each showing its ring. Leaves the focus on `safe`.
void expectTabWalksTheAnswers(QAbstractButton* safe, QAbstractButton* acting);

}  // namespace quorvel::testing

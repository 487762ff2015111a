#pragma once

#include <Qt>
#include <string>

class QAbstractButton;
class QWidget;

namespace quorvel::testing {

// What names a control in a failure: its class, its name and, for a button, what it says (its
// text, else that of its first label, as a tile of a list shows it).
std::string describeControl(const QWidget* control);

// Presses `key` on the control that has the focus in `window` (the window itself when none has
// it), as typing does, and lets Qt handle what follows.
void typeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Presses and lets go `key` as the window system delivers a key: to the window of `widget` first,
// where the window's shortcuts and the application's keyboard monitors see it, then on to the
// control that has the focus.
void typeKeyThroughWindow(QWidget* widget, Qt::Key key,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Gives `control` the focus as Tab does, with the user on the keyboard: its ring shows.
void focusFromKeyboard(QWidget* control);

// Presses Tab in the window of `control` until `control` has the focus, as the user does; fails
// when thirty Tabs do not reach it.
void tabTo(QWidget* control);

// Whether the whole of `control` lies in view in every scroll area around it and in its window.
bool showsWhole(const QWidget* control);

// Makes `window` the active window, so that the focus moves and rings show as for a user.
void activate(QWidget* window);

// How many pixels around `control` its focus ring changes now: 0 without a ring.
int ringPixels(QWidget* control);
// Enough changed pixels to see at a glance: a ring two points wide around a small button.
inline constexpr int visibleRingPixels = 60;
// How well the ring `control` shows now stands out from what lies around it, inside and outside,
// as the window draws it (see ringContrast in PixelMeasures.h); 1 without a ring.
double ringContrast(QWidget* control);
// How many pixels lie between the ring `control` shows now and its text or icon (see
// ringClearance in PixelMeasures.h).
int ringClearance(QWidget* control);
// The room a ring leaves its text or icon: at least two pixels, so that it never touches a letter.
inline constexpr int focusRingClearance = 2;
// The contrast a focus ring needs against what lies around it, in both appearances.
inline constexpr double focusRingContrast = 3.0;

// The keyboard on an open question whose focus is on `safe`: Tab and Shift+Tab go round its two
// answers and nowhere else, each showing its ring. Leaves the focus on `safe`.
void expectTabWalksTheAnswers(QAbstractButton* safe, QAbstractButton* acting);

}  // namespace quorvel::testing

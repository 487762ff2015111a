#pragma once

#include <QMargins>
#include <QPointer>
#include <Qt>
#include <functional>
#include <vector>

class QWidget;
class QString;
class QAbstractScrollArea;
class QScrollArea;

namespace quorvel {

class BaseViewController;

// The application's key window and its root screen. The main window registers itself; tests
// register the screen they drive. None when nothing is registered (a late callback after the
// window closed): callers then skip what they meant to show.
void setKeyWindowRootViewController(BaseViewController* root);
BaseViewController* keyWindowRootViewController();
QWidget* keyWindow();

// The first screen met walking up from the view's parent (not the view itself); none when the
// view is not inside a screen.
BaseViewController* parentViewController(const QWidget* view);

// The first scroll area among the screen's direct children, in child order; none when it has none.
QScrollArea* firstScrollView(const QWidget* screen);

// Lets what lies behind the scroll area show through its viewport, which then paints nothing of
// its own. Left to fill itself, a viewport under a style-sheet background is painted by the style
// sheet instead, and Qt keeps a style cache entry for every viewport it paints so that it never
// releases: every screen with such a scroll area would leave one behind. Call before the scroll
// area is first shown.
void makeViewportTransparent(QAbstractScrollArea* scrollView);

// Runs `then` once, after the next frame that paints `view`: queued behind its paint, so the frame
// has been handed to the display by then. Never when the view goes first.
void afterNextPaint(QWidget* view, std::function<void()> then);

// Adds `child` to `parent` with its edges pinned to the parent's, inset by `insets`.
void addSubview(QWidget* parent, QWidget* child, QMargins insets = {});

// Moves the focus to the next (or previous) control inside `container` that takes the focus by
// Tab, in the window's tab order, wrapping around; it never leaves the container. When the focused
// control is hiding or being disabled (Qt moves the focus on then), the focus goes instead to the
// first control of the nearest region around it that still shows one: into what replaced it, not
// round to the container's first control. True when the container holds such a control (or
// nothing to move to), so the key goes no further.
bool moveFocusWithin(QWidget* container, bool next);

// The first control inside `container` that Tab stops at, in the window's tab order; none when it
// shows none.
QWidget* firstControlWithin(QWidget* container);

// Orders the window's tab chain so that Tab goes through `containers` one after another, in the
// order given, each with its controls (shown or not) in the order they have: a container made
// after the others and placed before some of them is reached where it shows. The containers are
// in one window.
void chainTabOrder(const std::vector<QWidget*>& containers);

// Gives `control` the focus as the application moves it itself, for `reason`. A window that is not
// active yet (shown as the application starts, before the window manager activates it) passes the
// focus to its control only once it becomes active, and then as the window's own, which tells
// nothing of how it came and so shows no ring: the focus is given again as the window becomes
// active, with its reason, unless it has moved on by then.
void giveFocus(QWidget* control, Qt::FocusReason reason = Qt::OtherFocusReason);

// Gives `control` the focus back where the user left it (a screen over it closing, an upgrade it
// started ending), as giveFocus does, and scrolls it into view in every scroll area around it:
// the user sees where typing goes on, and its ring, also when the list around it was made anew.
void giveFocusBack(QWidget* control);

// Keeps `identity` (see setFocusIdentity) as the place of the user's focus in `window` while the
// control it stands for is away (the card of a device that restarts) and the focus waits
// elsewhere, until the list that makes that control anew gives it the focus back (see
// giveKeptFocusBack). Only until the user presses a key or clicks, anywhere in the application:
// the user goes on from wherever the focus is then. A later call for the same window takes the
// place of an earlier one.
void keepFocusPlace(QWidget* window, const QString& identity);
// The place kept for `window`; empty when none is kept.
QString keptFocusPlace(const QWidget* window);
// Gives the control of the place kept for `window` the focus back, as giveFocusBack does, when
// one shows there now, and keeps the place no longer; not when a screen is presented over it,
// which keeps the focus it took. True when it gave the focus back.
bool giveKeptFocusBack(QWidget* window);

// Names what a control stands for (a device's card, an entry of a list), the same for every control
// made anew for the same thing. A list rebuilt under a presented screen deletes the control the
// focus came from; as the screen leaves, the focus goes back to the control that now stands for
// the same thing (see BaseViewController).
void setFocusIdentity(QWidget* control, const QString& identity);
// The identity set on `control`; empty when it has none.
QString focusIdentity(const QWidget* control);
// The first control inside `root`, in child order, with `identity` that is shown, enabled and
// takes the focus, and lies outside `except`; none when there is none.
QWidget* controlWithFocusIdentity(const QWidget* root, const QString& identity,
                                  const QWidget* except);

// Gives `to` the focus when the focus is inside `leaving`, which is about to hide: what gives way
// hands the user's place to the control it came from rather than to the first of what replaces
// it. The ring shows as for any focus the application moves itself (see giveFocus), also in a
// window that is not active now. Call with `to` shown.
void handFocusOver(const QWidget* leaving, QWidget* to);

}  // namespace quorvel

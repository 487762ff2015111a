/*
 * Turns Qt key codes into key events of the X server: the Qt key becomes a keysym, the keysym the
 * server's keycode, and XTEST sends that code down or up. Every request is followed by XSync, so
 * the server has processed it when the method returns.
 */
#include "DisplaySupport/ServerKeyboard.h"

#include <gtest/gtest.h>

#include <Qt>

// After the other headers: Xlib's macros would rename what they declare.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quorvel::testing {
namespace {

KeySym keySymOf(int qtKey) {
    // Both alphabets run without gaps, so the distance from A carries over: Qt::Key_C is 2 past
    // Qt::Key_A and gives XK_a + 2, which is XK_c.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return XK_a + static_cast<KeySym>(qtKey - Qt::Key_A);
    }
    switch (qtKey) {
        case Qt::Key_Escape:
            return XK_Escape;
        case Qt::Key_Space:
            return XK_space;
        case Qt::Key_Tab:
            return XK_Tab;
        case Qt::Key_Return:
            return XK_Return;
        case Qt::Key_Alt:
            return XK_Alt_L;
        case Qt::Key_Shift:
            return XK_Shift_L;
        case Qt::Key_Control:
            return XK_Control_L;
        case Qt::Key_F11:
            return XK_F11;
        default:
            ADD_FAILURE() << "no key of this keyboard types Qt key " << qtKey;
            return NoSymbol;
    }
}

}  // namespace

void ServerKeyboard::setRepeat(std::chrono::milliseconds delay,
                               std::chrono::milliseconds interval) {
    ASSERT_TRUE(isConnected());
    XAutoRepeatOn(connection_.get());
    ASSERT_TRUE(XkbSetAutoRepeatRate(connection_.get(), XkbUseCoreKbd,
                                     static_cast<unsigned>(delay.count()),
                                     static_cast<unsigned>(interval.count())));
    XSync(connection_.get(), False);
}

void ServerKeyboard::focus(quintptr window) {
    ASSERT_TRUE(isConnected());
    // Should the window stop being viewable, RevertToParent passes the focus to its closest
    // viewable ancestor.
    XSetInputFocus(connection_.get(), static_cast<Window>(window), RevertToParent, CurrentTime);
    XSync(connection_.get(), False);
}

void ServerKeyboard::press(int qtKey) {
    send(qtKey, true);
}

void ServerKeyboard::release(int qtKey) {
    send(qtKey, false);
}

void ServerKeyboard::send(int qtKey, bool down) {
    ASSERT_TRUE(isConnected());
    const KeyCode code = XKeysymToKeycode(connection_.get(), keySymOf(qtKey));
    // 0 is never a real keycode, as X numbers keys from 8; it means that no key carries the
    // keysym.
    ASSERT_NE(code, 0) << "the keyboard has no key for Qt key " << qtKey;
    XTestFakeKeyEvent(connection_.get(), code, down ? True : False, CurrentTime);
    XSync(connection_.get(), False);
}

}  // namespace quorvel::testing

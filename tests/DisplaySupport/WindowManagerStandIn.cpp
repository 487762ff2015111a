/*
 * Takes the input focus from the application and asks its window to close, over a connection of
 * its own. otherWindow_ is 0 until the first focus change makes the window; later calls reuse it,
 * and the destructor destroys it while the connection is still open.
 */
#include "DisplaySupport/WindowManagerStandIn.h"

#include <gtest/gtest.h>

// After the other headers: Xlib's macros would rename what they declare.
#include <X11/Xlib.h>

namespace quorvel::testing {

WindowManagerStandIn::~WindowManagerStandIn() {
    if (otherWindow_ != 0) {
        XDestroyWindow(connection_.get(), otherWindow_);
    }
}

void WindowManagerStandIn::focusAnotherApplication() {
    ASSERT_TRUE(isConnected());
    Display* display = connection_.get();
    if (otherWindow_ == 0) {
        otherWindow_ =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 64, 64, 0, 0, 0);
        // Selected before the window is mapped, or the server would not report the MapNotify that
        // the loop below waits for.
        XSelectInput(display, otherWindow_, StructureNotifyMask);
        XMapWindow(display, otherWindow_);
        // Only a window that shows takes the focus.
        XEvent event{};
        // Other structure events may arrive first and are passed over.
        do {
            XWindowEvent(display, otherWindow_, StructureNotifyMask, &event);
        } while (event.type != MapNotify);
    }
    XSetInputFocus(display, otherWindow_, RevertToParent, CurrentTime);
    XSync(display, False);
}

void WindowManagerStandIn::askToClose(quintptr window) {
    ASSERT_TRUE(isConnected());
    Display* display = connection_.get();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window,
    // whatever that client has selected.
    ASSERT_NE(XSendEvent(display, static_cast<Window>(window), False, NoEventMask, &event), 0);
    XSync(display, False);
}

}  // namespace quorvel::testing

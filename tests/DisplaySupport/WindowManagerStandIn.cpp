#include "DisplaySupport/WindowManagerStandIn.h"

#include <gtest/gtest.h>

// After the other headers: Xlib's macros would rename what they declare.
#include <X11/Xlib.h>

namespace quorvel::testing {

WindowManagerStandIn::WindowManagerStandIn(const std::string& display)
    : display_(XOpenDisplay(display.c_str())) {}

WindowManagerStandIn::~WindowManagerStandIn() {
    if (display_ == nullptr) {
        return;
    }
    if (otherWindow_ != 0) {
        XDestroyWindow(display_, otherWindow_);
    }
    XCloseDisplay(display_);
}

void WindowManagerStandIn::focusAnotherApplication() {
    ASSERT_TRUE(isConnected());
    if (otherWindow_ == 0) {
        otherWindow_ =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 64, 64, 0, 0, 0);
        XSelectInput(display_, otherWindow_, StructureNotifyMask);
        XMapWindow(display_, otherWindow_);
        // Only a window that shows takes the focus.
        XEvent event{};
        do {
            XWindowEvent(display_, otherWindow_, StructureNotifyMask, &event);
        } while (event.type != MapNotify);
    }
    XSetInputFocus(display_, otherWindow_, RevertToParent, CurrentTime);
    XSync(display_, False);
}

void WindowManagerStandIn::askToClose(quintptr window) {
    ASSERT_TRUE(isConnected());
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    ASSERT_NE(XSendEvent(display_, static_cast<Window>(window), False, NoEventMask, &event), 0);
    XSync(display_, False);
}

}  // namespace quorvel::testing

/*
 * Reads from the X server where windows and the screen lie and clicks through XTEST. Without a
 * connection the readers return empty values, while click fails the test.
 */
#include "DisplaySupport/ServerScreen.h"

#include <gtest/gtest.h>

// After the other headers: Xlib's macros would rename what they declare.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace quorvel::testing {

QRect ServerScreen::geometryOf(quintptr window) const {
    Display* display = connection_.get();
    if (display == nullptr) {
        return {};
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, static_cast<Window>(window), &attributes) == 0) {
        return {};
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes' own x and y are relative to the parent, which is a frame once a window
    // manager has put one around the window. Translating the window's 0,0 to the root gives its
    // place on the screen.
    XTranslateCoordinates(display, static_cast<Window>(window), DefaultRootWindow(display), 0, 0,
                          &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

QRect ServerScreen::screenGeometry() const {
    Display* display = connection_.get();
    if (display == nullptr) {
        return {};
    }
    const int screen = DefaultScreen(display);
    return {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

ServerScreen::SizeLimits ServerScreen::sizeLimitsOf(quintptr window) const {
    Display* display = connection_.get();
    SizeLimits limits;
    XSizeHints hints{};
    long supplied = 0;
    if (display == nullptr ||
        XGetWMNormalHints(display, static_cast<Window>(window), &hints, &supplied) == 0) {
        return limits;
    }
    // The fields count only where their flag is set: a window with PMinSize alone gets its minimum
    // and keeps the default, empty maximum.
    if ((hints.flags & PMinSize) != 0) {
        limits.minimum = QSize(hints.min_width, hints.min_height);
    }
    if ((hints.flags & PMaxSize) != 0) {
        limits.maximum = QSize(hints.max_width, hints.max_height);
    }
    return limits;
}

void ServerScreen::click(QPoint at) {
    ASSERT_TRUE(isConnected());
    Display* display = connection_.get();
    // The -1 means the screen the pointer is on. The move goes first, as a button event lands on
    // the window under the pointer.
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XSync(display, False);
}

}  // namespace quorvel::testing

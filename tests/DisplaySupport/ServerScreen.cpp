#include "DisplaySupport/ServerScreen.h"

#include <gtest/gtest.h>

// After the other headers: Xlib's macros would rename what they declare.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace quorvel::testing {

ServerScreen::ServerScreen(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (display_ != nullptr && !XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        ADD_FAILURE() << "the X server " << display << " has no XTEST";
        XCloseDisplay(display_);
        display_ = nullptr;
    }
}

ServerScreen::~ServerScreen() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

QRect ServerScreen::geometryOf(quintptr window) const {
    if (display_ == nullptr) {
        return {};
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, static_cast<Window>(window), &attributes) == 0) {
        return {};
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, static_cast<Window>(window), DefaultRootWindow(display_), 0, 0,
                          &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

QRect ServerScreen::screenGeometry() const {
    if (display_ == nullptr) {
        return {};
    }
    const int screen = DefaultScreen(display_);
    return {0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

ServerScreen::SizeLimits ServerScreen::sizeLimitsOf(quintptr window) const {
    SizeLimits limits;
    XSizeHints hints{};
    long supplied = 0;
    if (display_ == nullptr ||
        XGetWMNormalHints(display_, static_cast<Window>(window), &hints, &supplied) == 0) {
        return limits;
    }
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
    XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

}  // namespace quorvel::testing

#include "DisplaySupport/ServerConnection.h"

#include <gtest/gtest.h>

// After the other headers: Xlib's macros would rename what they declare.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace quorvel::testing {

ServerConnection::ServerConnection(const std::string& display)
    : display_(XOpenDisplay(display.c_str())) {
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

ServerConnection::~ServerConnection() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

}  // namespace quorvel::testing

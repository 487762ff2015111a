/*
 * Opens and closes one Xlib connection and lets a test block on it until a condition holds. A null
 * display_ is the one mark of having no connection: get() hands it on, and waitUntil and the
 * destructor check it before they call Xlib.
 */
#include "DisplaySupport/ServerConnection.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <chrono>

#include "Support/EventDeadline.h"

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

bool ServerConnection::waitUntil(const std::function<bool()>& holds) const {
    if (display_ == nullptr) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + eventDeadline;
    for (;;) {
        // The events are dropped unread: they only mark that something changed, and `holds` judges
        // the state itself.
        while (XPending(display_) > 0) {
            XEvent event{};
            XNextEvent(display_, &event);
        }
        if (holds()) {
            return true;
        }
        // What came in while `holds` asked the server is taken first.
        if (XPending(display_) > 0) {
            continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        // Sleeps until the socket has bytes or the time left is up. Events Xlib has already read
        // into its queue would not wake poll, which is why the queue must be found empty just
        // before.
        pollfd server{ConnectionNumber(display_), POLLIN, 0};
        ::poll(&server, 1, static_cast<int>(std::min<long>(left.count(), 1L << 30)));
    }
}

ServerConnection::~ServerConnection() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

}  // namespace quorvel::testing

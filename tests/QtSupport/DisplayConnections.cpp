/*
 * Acts on the application under test from outside, over an X connection that each function opens
 * for itself and closes on return. One function has the server cut off the client that owns a
 * top-level window, the other waits until such a window is mapped. The first does not wait, so a
 * window must already exist when it is called.
 */
#include "QtSupport/DisplayConnections.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace quorvel::testing {

std::string breakTheWindowsConnection(const std::string& display) {
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()),
                                                                 &XCloseDisplay);
    if (connection == nullptr) {
        return "the display " + display + " cannot be opened";
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(connection.get(), DefaultRootWindow(connection.get()), &root, &parent, &children,
                   &count) == 0) {
        return "the windows of " + display + " cannot be listed";
    }
    // XQueryTree allocates the list and XFree has to release it. With no windows the pointer is
    // null, and a null unique_ptr calls no deleter.
    const std::unique_ptr<Window, int (*)(void*)> windows(children, &XFree);
    if (count == 0) {
        return "no window shows on " + display;
    }
    // One client: the application is the only one on a display of the test's own, and a second
    // kill of a client already gone would be an X error, which ends this process.
    XKillClient(connection.get(), windows.get()[0]);
    // XKillClient only queues the request. XSync sends it and waits until the server has handled
    // it, so the kill is done on return.
    XSync(connection.get(), False);
    return {};
}

std::string waitForAWindowToShow(const std::string& display, std::chrono::milliseconds deadline) {
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()),
                                                                 &XCloseDisplay);
    if (connection == nullptr) {
        return "the display " + display + " cannot be opened";
    }
    Display* server = connection.get();
    const Window rootWindow = DefaultRootWindow(server);
    // Told of every window mapped from now on, then looking at those mapped already.
    XSelectInput(server, rootWindow, SubstructureNotifyMask);
    // The selection has to come before the listing: a window mapped between a listing and a later
    // selection would be seen by neither.
    XSync(server, False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(server, rootWindow, &root, &parent, &children, &count) == 0) {
        return "the windows of " + display + " cannot be listed";
    }
    const std::unique_ptr<Window, int (*)(void*)> windows(children, &XFree);
    for (unsigned int index = 0; index < count; ++index) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(server, windows.get()[index], &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            return {};
        }
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        // The queue is emptied before each poll, since an event Xlib has already read from the
        // socket would not wake it.
        while (XPending(server) > 0) {
            XEvent event{};
            XNextEvent(server, &event);
            if (event.type == MapNotify && event.xmap.event == rootWindow) {
                return {};
            }
        }
        pollfd watched{ConnectionNumber(server), POLLIN, 0};
        const auto left = static_cast<int>(
            std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                          end - std::chrono::steady_clock::now())
                                          .count()));
        // 0 from poll means that time ran out. On -1, as after a signal, the loop goes round with
        // the time left worked out anew, so interruptions do not lengthen the wait.
        if (left <= 0 || ::poll(&watched, 1, left) == 0) {
            return "no window showed on " + display;
        }
    }
}

}  // namespace quorvel::testing

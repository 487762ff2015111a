#include "QtSupport/DisplayConnections.h"

#include <X11/Xlib.h>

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
    const std::unique_ptr<Window, int (*)(void*)> windows(children, &XFree);
    if (count == 0) {
        return "no window shows on " + display;
    }
    // One client: the application is the only one on a display of the test's own, and a second
    // kill of a client already gone would be an X error, which ends this process.
    XKillClient(connection.get(), windows.get()[0]);
    XSync(connection.get(), False);
    return {};
}

}  // namespace quorvel::testing

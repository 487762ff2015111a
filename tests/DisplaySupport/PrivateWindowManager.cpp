#include "DisplaySupport/PrivateWindowManager.h"

#include "DisplaySupport/ServerConnection.h"

// After the other headers: Xlib's macros would rename what they declare.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace quorvel::testing {
namespace {

// The window a window property names; none when it names none.
Window windowIn(Display* display, Window holder, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    if (XGetWindowProperty(display, holder, property, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &left, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}

// A window manager that manages the screen says so by a window of its own that the root window's
// _NET_SUPPORTING_WM_CHECK names, and that names itself the same way.
bool isManaged(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window named = windowIn(display, DefaultRootWindow(display), check);
    return named != 0 && windowIn(display, named, check) == named;
}

}  // namespace

PrivateWindowManager::PrivateWindowManager(const std::string& display)
    : openbox_({"openbox", "--sm-disable"}, {"DISPLAY=" + display}) {
    if (!openbox_.isStarted()) {
        missing_ = "no openbox here (scripts/install-deps installs it)";
        return;
    }
    ServerConnection server(display);
    Display* connection = server.get();
    if (connection == nullptr) {
        missing_ = "openbox has no display " + display + " to manage";
        return;
    }
    XSelectInput(connection, DefaultRootWindow(connection), PropertyChangeMask);
    const bool managed = server.waitUntil([&] { return isManaged(connection); });
    if (!managed) {
        missing_ = openbox_.isRunning() ? "openbox did not take the screen"
                                        : "openbox ended before it took the screen";
    }
}

}  // namespace quorvel::testing

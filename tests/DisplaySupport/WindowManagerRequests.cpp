#include "DisplaySupport/WindowManagerRequests.h"

#include <gtest/gtest.h>

#include <vector>

// After the other headers: Xlib's macros would rename what they declare.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quorvel::testing {
namespace {

// The 32-bit items of a window property of `type`; none when it has none.
std::vector<unsigned long> items(Display* display, Window holder, const char* property, Atom type) {
    Atom found = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, holder, XInternAtom(display, property, False), 0, 1024, False,
                           type, &found, &format, &count, &left, &data) == Success &&
        found == type && format == 32) {
        const auto* first = reinterpret_cast<const unsigned long*>(data);
        values.assign(first, first + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

bool hasClass(Display* display, Window window, const std::string& windowClass) {
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint) == 0) {
        return false;
    }
    const bool same = hint.res_class != nullptr && windowClass == hint.res_class;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return same;
}

// A request of the window manager about `window`, as EWMH has it: sent to the root window.
void ask(Display* display, Window window, const char* request, std::vector<long> data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, request, False);
    event.xclient.format = 32;
    for (std::size_t index = 0; index < data.size() && index < 5; ++index) {
        event.xclient.data.l[index] = data[index];
    }
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
}

// As EWMH names the source of a request: a pager or task bar, which acts for the user.
constexpr long fromAPager = 2;

}  // namespace

WindowManagerRequests::WindowManagerRequests(const std::string& display) : connection_(display) {
    Display* server = connection_.get();
    if (server == nullptr) {
        return;
    }
    XSelectInput(server, DefaultRootWindow(server), PropertyChangeMask);
    asker_ = XCreateSimpleWindow(server, DefaultRootWindow(server), 0, 0, 8, 8, 0, 0, 0);
    XSelectInput(server, asker_, PropertyChangeMask);
    XSync(server, False);
}

WindowManagerRequests::~WindowManagerRequests() {
    if (asker_ != 0) {
        XDestroyWindow(connection_.get(), asker_);
    }
}

quintptr WindowManagerRequests::waitForActiveWindowOf(const std::string& windowClass) const {
    Display* server = connection_.get();
    Window active = 0;
    connection_.waitUntil([&] {
        const std::vector<unsigned long> named =
            items(server, DefaultRootWindow(server), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        active = named.empty() ? 0 : named.front();
        return active != 0 && hasClass(server, active, windowClass);
    });
    return active != 0 && hasClass(server, active, windowClass) ? active : 0;
}

bool WindowManagerRequests::isFullScreen(quintptr window) const {
    Display* server = connection_.get();
    if (server == nullptr) {
        return false;
    }
    const Atom fullScreen = XInternAtom(server, "_NET_WM_STATE_FULLSCREEN", False);
    for (const unsigned long state :
         items(server, static_cast<Window>(window), "_NET_WM_STATE", XA_ATOM)) {
        if (state == fullScreen) {
            return true;
        }
    }
    return false;
}

void WindowManagerRequests::toggleFullScreen(quintptr window) const {
    ASSERT_TRUE(isConnected());
    constexpr long toggle = 2;
    Display* server = connection_.get();
    ask(server, static_cast<Window>(window), "_NET_WM_STATE",
        {toggle, static_cast<long>(XInternAtom(server, "_NET_WM_STATE_FULLSCREEN", False)), 0,
         fromAPager});
}

void WindowManagerRequests::move(quintptr window, QPoint to) const {
    ASSERT_TRUE(isConnected());
    // The window's own gravity places it: with Qt's, the inside goes where it is asked to.
    constexpr long ownGravityAndPlace = (1L << 8) | (1L << 9);
    ask(connection_.get(), static_cast<Window>(window), "_NET_MOVERESIZE_WINDOW",
        {ownGravityAndPlace | (fromAPager << 12), to.x(), to.y()});
}

bool WindowManagerRequests::roundTrip() const {
    Display* server = connection_.get();
    if (server == nullptr) {
        return false;
    }
    // The window manager answers the question about the frame it would give the asker by setting
    // _NET_FRAME_EXTENTS on it, in the order it takes its requests.
    const Atom extents = XInternAtom(server, "_NET_FRAME_EXTENTS", False);
    XDeleteProperty(server, asker_, extents);
    XSync(server, False);
    ask(server, asker_, "_NET_REQUEST_FRAME_EXTENTS", {});
    return connection_.waitUntil(
        [&] { return !items(server, asker_, "_NET_FRAME_EXTENTS", XA_CARDINAL).empty(); });
}

}  // namespace quorvel::testing

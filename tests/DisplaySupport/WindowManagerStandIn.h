#pragma once

#include <QtGlobal>
#include <string>

#include "DisplaySupport/ServerConnection.h"

namespace quorvel::testing {

// What a window manager does to the application's window, as an X client of its own: it gives
// the keyboard's focus to another application's window, as Alt+Tab or a click there does, and
// asks the window to close, as its ✕ and Alt+F4 do. The application gets both as it gets them
// from a real window manager: a focus taken away, and a close that is spontaneous.
class WindowManagerStandIn {
  public:
    explicit WindowManagerStandIn(const std::string& display) : connection_(display) {}
    ~WindowManagerStandIn();
    WindowManagerStandIn(const WindowManagerStandIn&) = delete;
    WindowManagerStandIn& operator=(const WindowManagerStandIn&) = delete;

    bool isConnected() const { return connection_.get() != nullptr; }
    // Gives the keyboard's focus to a window of another application (made on the first call and
    // shown before it takes the focus).
    void focusAnotherApplication();
    // Asks `window` to close: WM_DELETE_WINDOW, as the WM_PROTOCOLS the window offers it.
    void askToClose(quintptr window);

  private:
    ServerConnection connection_;
    unsigned long otherWindow_ = 0;
};

}  // namespace quorvel::testing

#pragma once

#include <QPoint>
#include <QtGlobal>
#include <string>

#include "DisplaySupport/ServerConnection.h"

namespace quorvel::testing {

// What a desktop's task bar and its user ask the window manager (PrivateWindowManager) to do with
// a window, and what the window manager tells of it on the display server, as an X client of its
// own: the window manager, not this client, carries it out.
class WindowManagerRequests {
  public:
    explicit WindowManagerRequests(const std::string& display);
    ~WindowManagerRequests();
    WindowManagerRequests(const WindowManagerRequests&) = delete;
    WindowManagerRequests& operator=(const WindowManagerRequests&) = delete;

    bool isConnected() const { return connection_.get() != nullptr; }
    // The window of the application of that class (WM_CLASS) once the window manager manages it
    // and has given it the keyboard; 0 when it did not by the shared deadline.
    quintptr waitForActiveWindowOf(const std::string& windowClass) const;
    // Whether the window manager has the window in full screen (_NET_WM_STATE).
    bool isFullScreen(quintptr window) const;
    // Asks for the window's full screen to be turned on or off, as a task bar does.
    void toggleFullScreen(quintptr window) const;
    // Asks for the window to be moved, its inside's top left to `to`, as the user drags it.
    void move(quintptr window, QPoint to) const;
    // Returns once the window manager has taken every request made of it before the call, from any
    // client, and carried out what it does for them; false when it did not answer by the shared
    // deadline.
    bool roundTrip() const;

  private:
    ServerConnection connection_;
    // An unmapped window of this client's, whose frame the window manager is asked about.
    unsigned long asker_ = 0;
};

}  // namespace quorvel::testing

#pragma once

#include <QtGlobal>
#include <chrono>
#include <string>

#include "DisplaySupport/ServerConnection.h"

namespace quorvel::testing {

// A keyboard plugged into an X server: its keys go down and up in the server (XTEST), which sends
// them on to the focused window as it does a user's, its own key repeat among it. A client of its
// own, as a keyboard is no part of the application.
class ServerKeyboard {
  public:
    explicit ServerKeyboard(const std::string& display) : connection_(display) {}

    bool isConnected() const { return connection_.get() != nullptr; }
    // The server repeats a held key after `delay`, every `interval`.
    void setRepeat(std::chrono::milliseconds delay, std::chrono::milliseconds interval);
    // Gives the keyboard's focus to a window, as a window manager does.
    void focus(quintptr window);
    // A key of the keyboard, named by the Qt key it types: Qt::Key_A ... Qt::Key_Z, Escape,
    // Space, Tab, Return, F11, and the left Alt, Shift and Control.
    void press(int qtKey);
    void release(int qtKey);

  private:
    void send(int qtKey, bool down);

    ServerConnection connection_;
};

}  // namespace quorvel::testing

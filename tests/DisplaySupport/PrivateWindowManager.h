#pragma once

#include <string>

#include "Support/ChildProcess.h"

namespace quorvel::testing {

// The window manager of a desktop, openbox with its own settings, on a test's display server: it
// frames and places the windows there, takes their full-screen and focus requests, and cycles
// them with Alt+Tab under a grab of the keyboard, as a user's does. Made once it manages the
// screen (it has said so on the root window, as window managers do); it ends with the object.
class PrivateWindowManager {
  public:
    explicit PrivateWindowManager(const std::string& display);

    // Why it does not manage the screen ("" when it does): no openbox here, or it never took the
    // screen.
    const std::string& missing() const { return missing_; }

  private:
    ChildProcess openbox_;
    std::string missing_;
};

}  // namespace quorvel::testing

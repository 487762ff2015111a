#pragma once

#include <string>

#include "Support/ChildProcess.h"

namespace quorvel::testing {

// A display server of the test's own (Xvfb, 1920 by 1080), with no window manager, taking clients
// on a display number it picked itself; it ends with the object.
class PrivateDisplay {
  public:
    PrivateDisplay();

    bool isRunning() const { return !name_.empty(); }
    // ":<number>", as DISPLAY takes it.
    const std::string& name() const { return name_; }
    pid_t pid() const { return server_.pid(); }

  private:
    ChildProcess server_;
    std::string name_;
};

}  // namespace quorvel::testing

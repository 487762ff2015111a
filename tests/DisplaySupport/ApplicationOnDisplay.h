#pragma once

#include <QApplication>
#include <memory>
#include <optional>
#include <string>

#include "DisplaySupport/PrivateWindowManager.h"
#include "Support/PrivateDisplay.h"

namespace quorvel::testing {

// The display test program's QApplication, on a private Xvfb with a desktop's window manager
// (PrivateWindowManager) through Qt's xcb platform, for the tests of what the window system itself
// does (key repeat, focus, keyboard grabs, window states). main makes one of these; the display,
// its window manager and the application are made when the first test asks for them, so that the
// tests that start the application in a process of its own pay nothing for them, and they last
// until main ends.
class ApplicationOnDisplay {
  public:
    ApplicationOnDisplay(int& argc, char** argv);
    ~ApplicationOnDisplay();
    ApplicationOnDisplay(const ApplicationOnDisplay&) = delete;
    ApplicationOnDisplay& operator=(const ApplicationOnDisplay&) = delete;

    // The display's name (":<number>"), making the display, its window manager and the
    // application on the first call; "" when no Xvfb runs here.
    static std::string start();
    // Why no window manager manages the display's screen; "" when one does.
    static std::string windowManagerMissing();

  private:
    int& argc_;
    char** argv_;
    std::optional<PrivateDisplay> display_;
    std::optional<PrivateWindowManager> windowManager_;
    std::unique_ptr<QApplication> application_;
};

}  // namespace quorvel::testing

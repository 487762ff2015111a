#pragma once

#include <QApplication>
#include <memory>
#include <optional>
#include <string>

#include "Support/PrivateDisplay.h"

namespace quorvel::testing {

// The display test program's QApplication, on a private Xvfb through Qt's xcb platform, for the
// tests of what the window system itself does (key repeat, focus). main makes one of these; the
// display and the application are made when the first test asks for them, so that the tests
// that start the application in a process of its own pay nothing for them, and they last until
// main ends.
class ApplicationOnDisplay {
  public:
    ApplicationOnDisplay(int& argc, char** argv);
    ~ApplicationOnDisplay();
    ApplicationOnDisplay(const ApplicationOnDisplay&) = delete;
    ApplicationOnDisplay& operator=(const ApplicationOnDisplay&) = delete;

    // The display's name (":<number>"), making the display and the application on the first
    // call; "" when no Xvfb runs here.
    static std::string start();

  private:
    int& argc_;
    char** argv_;
    std::optional<PrivateDisplay> display_;
    std::unique_ptr<QApplication> application_;
};

}  // namespace quorvel::testing

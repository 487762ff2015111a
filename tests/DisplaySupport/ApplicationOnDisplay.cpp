/*
 * Brings up an X display, a window manager and the QApplication on demand, in that order, and
 * takes them down in reverse. The static calls find the object through a pointer that the
 * constructor sets and the destructor clears. Each start() makes only what is still absent.
 */
#include "DisplaySupport/ApplicationOnDisplay.h"

#include <cstdlib>

#include "UiSupport/TestScreens.h"

namespace quorvel::testing {
namespace {

ApplicationOnDisplay*& current() {
    static ApplicationOnDisplay* made = nullptr;
    return made;
}

}  // namespace

ApplicationOnDisplay::ApplicationOnDisplay(int& argc, char** argv) : argc_(argc), argv_(argv) {
    current() = this;
}

ApplicationOnDisplay::~ApplicationOnDisplay() {
    // The application goes before its window manager and its display server.
    application_.reset();
    windowManager_.reset();
    display_.reset();
    current() = nullptr;
}

std::string ApplicationOnDisplay::start() {
    ApplicationOnDisplay* self = current();
    if (self == nullptr) {
        return {};
    }
    if (!self->display_) {
        self->display_.emplace();
    }
    // A display that failed to run stays in display_, so later calls return "" here without making
    // another.
    if (!self->display_->isRunning()) {
        return {};
    }
    if (!self->windowManager_) {
        self->windowManager_.emplace(self->display_->name());
    }
    // Qt reads both variables while the QApplication is constructed, so they are set before it.
    if (!self->application_) {
        ::setenv("DISPLAY", self->display_->name().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        self->application_ = std::make_unique<QApplication>(self->argc_, self->argv_);
        registerTestScreens();
    }
    return self->display_->name();
}

std::string ApplicationOnDisplay::windowManagerMissing() {
    ApplicationOnDisplay* self = current();
    if (self == nullptr || !self->windowManager_) {
        return "no window manager was started";
    }
    return self->windowManager_->missing();
}

}  // namespace quorvel::testing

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
    // The application goes before its display server.
    application_.reset();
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
    if (!self->display_->isRunning()) {
        return {};
    }
    if (!self->application_) {
        ::setenv("DISPLAY", self->display_->name().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        self->application_ = std::make_unique<QApplication>(self->argc_, self->argv_);
        registerTestScreens();
    }
    return self->display_->name();
}

}  // namespace quorvel::testing

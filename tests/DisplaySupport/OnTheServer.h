#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <functional>
#include <string>

#include "DisplaySupport/ApplicationOnDisplay.h"
#include "Support/EventDeadline.h"

namespace quorvel::testing {

// A test of the application's window, as `Fixture` makes it, shown on the display test program's
// X server, where a desktop's window manager manages it; skipped where no Xvfb or no openbox runs.
template <typename Fixture>
class OnTheServer : public Fixture {
  protected:
    static void SetUpTestSuite() { display() = ApplicationOnDisplay::start(); }

    void SetUp() override {
        if (display().empty()) {
            GTEST_SKIP() << "no Xvfb to show the window on (scripts/install-deps installs it)";
        }
        if (const std::string missing = ApplicationOnDisplay::windowManagerMissing();
            !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        Fixture::SetUp();
        this->window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this->window, eventDeadlineMilliseconds));
    }
    void TearDown() override {
        if (!display().empty()) {
            Fixture::TearDown();
        }
    }

    static std::string& display() {
        static std::string name;
        return name;
    }

    // Handles what comes in from the server, and what that sets going in the test's own loop,
    // until `done` holds; false when it did not by the deadline, as the server answers on its own
    // clock.
    bool waitUntil(const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > eventDeadlineMilliseconds) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            this->settle();
        }
        return true;
    }
};

}  // namespace quorvel::testing

// The application's window in and out of full screen under a desktop's window manager (openbox),
// as a user toggles it: by its key, by the View menu's command, and by the window manager itself
// (as a task bar asks it to). What counts is what the display server has: the window manager's
// full-screen state of the window and where the window lies.

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "DisplaySupport/PrivateWindowManager.h"
#include "DisplaySupport/ServerKeyboard.h"
#include "DisplaySupport/ServerScreen.h"
#include "DisplaySupport/UserSession.h"
#include "DisplaySupport/WindowManagerRequests.h"
#include "Support/ChildProcess.h"
#include "Support/EventDeadline.h"
#include "Support/PrivateDisplay.h"
#include "Support/ScratchFolder.h"

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

struct Session {
    const char* name;
    // XDG_CURRENT_DESKTOP: which key Qt's theme gives full screen.
    const char* desktop;
    // The key, with Control or alone.
    bool withControl;
};

std::string sessionName(const ::testing::TestParamInfo<Session>& info) {
    return info.param.name;
}

void PrintTo(const Session& session, std::ostream* out) {
    *out << session.name;
}

class FullScreenToggles : public ::testing::TestWithParam<Session> {
  protected:
    void SetUp() override {
        if (!fs::exists(testApplication())) {
            GTEST_SKIP() << testApplication() << " is not part of this build";
        }
        if (!display.isRunning()) {
            GTEST_SKIP() << "no Xvfb to show the window on (scripts/install-deps installs it)";
        }
        windowManager.emplace(display.name());
        if (!windowManager->missing().empty()) {
            GTEST_SKIP() << windowManager->missing();
        }
        std::vector<std::string> environment =
            userSessionEnvironment(home.location(), display.name());
        // Nothing else of the user's picks Qt's theme, which gives the key.
        environment.insert(
            environment.end(),
            {"XDG_CURRENT_DESKTOP=" + std::string(GetParam().desktop),
             "DESKTOP_SESSION=", "QT_QPA_PLATFORMTHEME=", "QUORVEL_DEVICES=simulated",
             // No session bus, whose daemon would outlive it.
             "DBUS_SESSION_BUS_ADDRESS=disabled:"});
        application = std::make_unique<ChildProcess>(
            std::vector<std::string>{testApplication().string()}, environment,
            ChildProcess::Read::standardError, ChildProcess::Input::fromTheTest);
        ASSERT_TRUE(application->isStarted());
        ASSERT_FALSE(awaitLine("quorvel: window drawn:").empty()) << said();
        ASSERT_TRUE(requests.isConnected() && screen.isConnected() && keyboard.isConnected());
        window = requests.waitForActiveWindowOf("Quorvel");
        ASSERT_NE(window, 0U) << "the window manager gave the window no keyboard" << said();
        // Where the user has put it, away from the corner that full screen takes.
        ASSERT_NO_FATAL_FAILURE(requests.move(window, {120, 60}));
        ASSERT_TRUE(requests.roundTrip());
        placed = screen.geometryOf(window);
        ASSERT_EQ(placed.topLeft(), QPoint(120, 60));
    }

    // The next line of the application's that starts with `start`; "" when none came by the
    // deadline.
    std::string awaitLine(const std::string& start) {
        return application->waitForLine(
            [&](const std::string& line) { return line.rfind(start, 0) == 0; }, eventDeadline);
    }
    std::string said() const { return "\n" + ::testing::PrintToString(application->lines()); }

    void pressTheKey() {
        if (GetParam().withControl) {
            keyboard.press(Qt::Key_Control);
        }
        keyboard.press(Qt::Key_F11);
        keyboard.release(Qt::Key_F11);
        if (GetParam().withControl) {
            keyboard.release(Qt::Key_Control);
        }
    }
    // Clicks the View menu's title, where the application says it lies in the window, then its
    // full-screen command, where the application says it lies on the screen.
    void chooseTheMenuCommand() {
        ASSERT_TRUE(application->writeLine("menu-title view"));
        const std::string title = awaitLine("quorvel: menu title: view ");
        ASSERT_FALSE(title.empty()) << said();
        QPoint inTheWindow;
        ASSERT_EQ(std::sscanf(title.c_str(), "quorvel: menu title: view %d %d", &inTheWindow.rx(),
                              &inTheWindow.ry()),
                  2);
        screen.click(screen.geometryOf(window).topLeft() + inTheWindow);
        const std::string shown = awaitLine("quorvel: menu shown: ");
        ASSERT_FALSE(shown.empty()) << "the click opened no menu" << said();
        const nlohmann::json menu =
            nlohmann::json::parse(shown.substr(std::string("quorvel: menu shown: ").size()));
        ASSERT_EQ(menu.at("menu"), "view") << shown;
        const nlohmann::json& command = menu.at("commands").at("fullscreenCommand");
        screen.click({command.at(0).get<int>(), command.at(1).get<int>()});
    }

    // After one toggle, which should leave the window in full screen or out of it: the application
    // says so, with the menu's command saying what it does next, and once the window manager has
    // taken every request made so far, it has the window so, covering the screen or back where
    // the user put it.
    void expectToggledTo(bool fullScreen) {
        const std::string told = awaitLine("quorvel: full screen: ");
        EXPECT_EQ(told, fullScreen ? "quorvel: full screen: yes; command: Exit Full Screen"
                                   : "quorvel: full screen: no; command: Enter Full Screen")
            << said();
        ASSERT_TRUE(requests.roundTrip()) << "the window manager did not answer";
        EXPECT_EQ(requests.isFullScreen(window), fullScreen);
        EXPECT_EQ(screen.geometryOf(window), fullScreen ? screen.screenGeometry() : placed);
    }

    // Toggles full screen `times` times in one way, starting out of it.
    void toggle(const char* way, int times, const std::function<void()>& by) {
        for (int count = 0; count < times; ++count) {
            SCOPED_TRACE(std::string(way) + ", toggle " + std::to_string(count + 1));
            ASSERT_NO_FATAL_FAILURE(by());
            ASSERT_NO_FATAL_FAILURE(expectToggledTo(count % 2 == 0));
            if (HasFailure()) {
                return;
            }
        }
    }
    void askTheWindowManager() { ASSERT_NO_FATAL_FAILURE(requests.toggleFullScreen(window)); }

    PrivateDisplay display;
    std::optional<PrivateWindowManager> windowManager;
    ScratchFolder home{"full-screen-home"};
    std::unique_ptr<ChildProcess> application;
    WindowManagerRequests requests{display.name()};
    ServerScreen screen{display.name()};
    ServerKeyboard keyboard{display.name()};
    quintptr window = 0;
    QRect placed;
};

// Each press of the key, each choice of the View menu's command and each toggle of the window
// manager's puts the window into full screen or out of it, twenty times over: the window manager
// has it so, covering the screen or back where the user put it, and the command says what it does
// next. The key is the desktop's (Ctrl+F11 on GNOME), or F11 where the desktop gives none.
TEST_P(FullScreenToggles, EveryToggleHoldsWhateverTheWay) {
    ASSERT_NO_FATAL_FAILURE(toggle("by its key", 20, [this] { pressTheKey(); }));
    ASSERT_NO_FATAL_FAILURE(toggle("by the menu", 20, [this] { chooseTheMenuCommand(); }));
    ASSERT_NO_FATAL_FAILURE(toggle("by the window manager", 4, [this] { askTheWindowManager(); }));
}

INSTANTIATE_TEST_SUITE_P(Sessions, FullScreenToggles,
                         ::testing::Values(Session{"Gnome", "GNOME", true},
                                           Session{"PlainX", "", false}),
                         sessionName);

}  // namespace
}  // namespace quorvel::testing

// The window in full screen on a real X server (1920 by 1080) under a desktop's window manager,
// which sizes and places it, chosen with the mouse from its View menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <optional>
#include <string>

#include "DisplaySupport/OnTheServer.h"
#include "DisplaySupport/ServerScreen.h"
#include "DisplaySupport/WindowManagerRequests.h"
#include "Features/MainUI/Controllers/AppSettingsViewController.h"
#include "UiSupport/AppWindowFixture.h"

namespace quorvel::testing {
namespace {

class FullScreenOnTheServer : public OnTheServer<AppWindowFixture> {
  protected:
    void SetUp() override {
        OnTheServer::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        screen.emplace(display());
        ASSERT_TRUE(screen->isConnected());
        requests.emplace(display());
        ASSERT_TRUE(requests->isConnected());
    }

    // Where the server has the window now.
    QRect windowOnTheServer() const { return screen->geometryOf(window->winId()); }
    // Chooses View's full-screen command with the mouse, as the user does: a click on the menu's
    // title, then one on the command.
    void chooseFullScreenCommand() {
        QMenuBar* bar = window->menuBar();
        QAction* title = window->findChild<QMenu*>(MenuIdentifier::view)->menuAction();
        screen->click(bar->mapToGlobal(bar->actionGeometry(title).center()));
        ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }))
            << "the click opened no menu";
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_EQ(menu->objectName(), MenuIdentifier::view);
        QAction* command = menu->findChild<QAction*>(QStringLiteral("fullscreenCommand"));
        ASSERT_NE(command, nullptr);
        screen->click(menu->mapToGlobal(menu->actionGeometry(command).center()));
        ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    }
    QString fullScreenCommandText() const {
        return window->findChild<QMenu*>(MenuIdentifier::view)
            ->findChild<QAction*>(QStringLiteral("fullscreenCommand"))
            ->text();
    }

    std::optional<ServerScreen> screen;
    std::optional<WindowManagerRequests> requests;
};

// In full screen the window covers the screen; its page keeps its size, centred below the menu
// bar on the window's background, and a screen presented over it covers the page. The command
// then reads "Exit Full Screen"; chosen again, it puts the window back where it was, at its size.
TEST_F(FullScreenOnTheServer, TheWindowCoversTheScreenWithItsPageCentred) {
    // Where the user left it, away from the screen's corner where full screen puts it.
    const int menuBarHeight = window->menuBar()->height();
    const QRect before(QPoint(120, 60), QSize(1440, 900 + menuBarHeight));
    ASSERT_NO_FATAL_FAILURE(requests->move(window->winId(), before.topLeft()));
    ASSERT_TRUE(waitUntil([&] { return windowOnTheServer() == before; }))
        << "the window is not at its size where it was put";
    // A window manager may make it neither larger nor smaller.
    EXPECT_EQ(screen->sizeLimitsOf(window->winId()).minimum, before.size());
    EXPECT_EQ(screen->sizeLimitsOf(window->winId()).maximum, before.size());
    QPointer<AppSettingsViewController> page = new AppSettingsViewController;
    root()->present(page, false);
    settle();
    EXPECT_EQ(fullScreenCommandText(), QStringLiteral("Enter Full Screen"));

    ASSERT_NO_FATAL_FAILURE(chooseFullScreenCommand());
    const QRect whole = screen->screenGeometry();
    ASSERT_TRUE(waitUntil([&] { return windowOnTheServer() == whole; }))
        << "the window did not cover the screen";
    ASSERT_TRUE(waitUntil([&] { return window->geometry() == whole; }));
    settle();
    // Told so, a window manager makes it as large as the screen itself (and one that keeps to a
    // window's size hints leaves it as it was).
    const QSize largest = screen->sizeLimitsOf(window->winId()).maximum;
    EXPECT_TRUE(largest.isEmpty() ||
                (largest.width() >= whole.width() && largest.height() >= whole.height()))
        << largest.width() << "x" << largest.height();
    const QPoint pageAt = windowOnTheServer().topLeft() + root()->mapTo(window, QPoint(0, 0));
    EXPECT_EQ(pageAt, QPoint((whole.width() - 1440) / 2,
                             menuBarHeight + (whole.height() - menuBarHeight - 900) / 2));
    EXPECT_EQ(root()->size(), QSize(1440, 900));
    EXPECT_EQ(window->menuBar()->width(), whole.width());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->geometry(), QRect(root()->mapTo(window, QPoint(0, 0)), root()->size()));
    EXPECT_EQ(fullScreenCommandText(), QStringLiteral("Exit Full Screen"));
    snapshotLightAndDark(window, QStringLiteral("full_screen_settings"));

    ASSERT_NO_FATAL_FAILURE(chooseFullScreenCommand());
    ASSERT_TRUE(waitUntil([&] { return windowOnTheServer() == before; }))
        << "the window did not come back";
    ASSERT_TRUE(waitUntil([&] { return window->geometry() == before; }));
    settle();
    EXPECT_EQ(screen->sizeLimitsOf(window->winId()).maximum, before.size());
    EXPECT_EQ(root()->mapTo(window, QPoint(0, 0)), QPoint(0, menuBarHeight));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->geometry(), QRect(QPoint(0, menuBarHeight), QSize(1440, 900)));
    EXPECT_EQ(fullScreenCommandText(), QStringLiteral("Enter Full Screen"));
}

}  // namespace
}  // namespace quorvel::testing

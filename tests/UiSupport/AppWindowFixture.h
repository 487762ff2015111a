#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <memory>

#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "UiSupport/QuestionKeys.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {

// The application's window as main makes it, on the fakes: opened before each test, closed after
// it.
class AppWindowFixture : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        scene = std::make_unique<SceneDelegate>();
        window = scene->connectScene(appDelegate);
        appDelegate.didFinishLaunching();
        settle();
    }
    void TearDown() override {
        delete window.data();
        settle();
        scene.reset();
        UiFixture::TearDown();
    }

    MainViewController* root() const { return window->rootViewController(); }

    // Clicks the title of the menu bar's menu `identifier` where the user sees it, through the
    // window: whatever lies on top there takes the click. The menu that opened; none when none did.
    QMenu* openMenuByClick(const QString& identifier) {
        QMenuBar* bar = window->menuBar();
        for (QAction* title : bar->actions()) {
            if (title->menu() != nullptr && title->menu()->objectName() == identifier) {
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                                  bar->mapTo(window, bar->actionGeometry(title).center()));
                settle();
                return qobject_cast<QMenu*>(QApplication::activePopupWidget());
            }
        }
        ADD_FAILURE() << "the menu bar has no menu " << identifier.toStdString();
        return nullptr;
    }
    // Closes the open menu as a keyboard user does: Escape closes it and leaves its title
    // highlighted in the menu bar, which has the keyboard then; a second Escape leaves the menu
    // bar, which hands the keyboard back to where it was before.
    void closeMenuByEscape() {
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "no menu is open";
        typeKeyThroughWindow(window, Qt::Key_Escape);
        settle();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape left the menu open";
        EXPECT_EQ(window->focusWidget(), window->menuBar());
        typeKeyThroughWindow(window, Qt::Key_Escape);
        settle();
        EXPECT_NE(window->focusWidget(), window->menuBar()) << "Escape left the menu bar on";
    }
    // Chooses the command `identifier` of the open `menu` by a click on it, through the menu's
    // window.
    void chooseByClick(QMenu* menu, const QString& identifier) {
        auto* command = menu->findChild<QAction*>(identifier);
        ASSERT_NE(command, nullptr) << "the menu has no " << identifier.toStdString();
        ASSERT_NE(menu->windowHandle(), nullptr) << "the menu is not open";
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          menu->actionGeometry(command).center());
        settle();
    }

    AppDelegate appDelegate;
    std::unique_ptr<SceneDelegate> scene;
    QPointer<MainWindow> window;
};

}  // namespace quorvel::testing

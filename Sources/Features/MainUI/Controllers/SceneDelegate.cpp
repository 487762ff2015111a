#include "Features/MainUI/Controllers/SceneDelegate.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QWindowStateChangeEvent>
#include <utility>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/AppLinks.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Utils/Log.h"
#include "Utils/UserDefaults.h"

namespace quorvel {
namespace {
SceneDelegate* newestScene = nullptr;

void addMenuElement(QMenu* menu, const MenuElement& element, bool& needsSeparator) {
    if (element.isCommand) {
        if (needsSeparator && !menu->isEmpty()) {
            menu->addSeparator();
        }
        needsSeparator = false;
        QAction* action = menu->addAction(element.title);
        action->setObjectName(element.identifier);
        action->setShortcut(element.shortcut);
        auto run = element.action;
        QObject::connect(action, &QAction::triggered, menu, [run] {
            if (run) {
                run();
            }
        });
        return;
    }
    // A group: its commands form one section of the menu.
    needsSeparator = true;
    for (const MenuElement& child : element.children) {
        addMenuElement(menu, child, needsSeparator);
    }
    needsSeparator = true;
}
}  // namespace

MainWindow::MainWindow(AppDelegate& appDelegate) : appDelegate_(appDelegate) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quorvel"));
    root_ = new MainViewController;
    root_->setFixedSize(contentWidth, contentHeight);
    // The window's own background, the page in its middle.
    auto* background = new QWidget;
    background->setObjectName(QStringLiteral("pageBackground"));
    auto* centring = new QGridLayout(background);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addWidget(root_, 0, 0, Qt::AlignCenter);
    setCentralWidget(background);
    setKeyWindowRootViewController(root_);
    afterNextPaint(root_, [this] { emit firstPaint(); });
    appDelegate_.menuRebuildHandler = [this] { rebuildMenus(); };
    rebuildMenus();
    keepThePageSize(true);
}

MainWindow::~MainWindow() {
    appDelegate_.menuRebuildHandler = nullptr;
}

void MainWindow::rebuildMenus() {
    StandardMenuActions actions;
    actions.about = [] {
        showOKAlert(QStringLiteral("Quorvel %1").arg(QStringLiteral(QUORVEL_VERSION)));
    };
    actions.hide = [this] { showMinimized(); };
    actions.quit = [this] { close(); };
    actions.closeWindow = [this] { close(); };
    actions.toggleFullScreen = [this] { toggleFullScreen(); };
    actions.minimize = [this] { showMinimized(); };
    actions.zoom = [this] { showNormal(); };
    actions.bringAllToFront = [this] {
        raise();
        activateWindow();
    };
    actions.help = [] { openAppLinkOrSayWhy(AppLinkKind::helpSite, nullptr); };

    MenuBuilder builder(standardMainMenu(actions, isFullScreen()), true);
    appDelegate_.buildMenu(builder);

    QMenuBar* bar = menuBar();
    bar->clear();
    // The old menus go with their actions; a rebuild may run while one of them is open.
    for (QMenu* old : bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        old->setParent(nullptr);
        old->deleteLater();
    }
    for (const MenuElement& top : builder.root().children) {
        if (top.isCommand) {
            continue;
        }
        QMenu* menu = bar->addMenu(top.title);
        menu->setObjectName(top.identifier);
        // The menu takes the keys while it is open: a screen that takes them all stops first.
        connect(menu, &QMenu::aboutToShow, this, [this] { root_->menuWillOpenOverPresented(); });
        bool needsSeparator = false;
        for (const MenuElement& child : top.children) {
            addMenuElement(menu, child, needsSeparator);
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Not while a firmware update writes a device, however the close was asked for.
    if (!appDelegate_.canQuitApp) {
        event->ignore();
        return;
    }
    QPointer<MainWindow> self(this);
    if (std::exchange(quitAgreed_, false) || askBeforeQuitting([self](bool quit) {
            if (quit && self != nullptr) {
                self->quitAgreed_ = true;
                self->close();
            }
        })) {
        event->accept();
        return;
    }
    event->ignore();
}

bool MainWindow::askBeforeQuitting(std::function<void(bool quit)> answered) {
    answerQuit(false);
    const int request = ++quitRequest_;
    // While a firmware update writes a device there is no quit, and nobody is asked.
    if (!appDelegate_.canQuitApp) {
        answered(false);
        return false;
    }
    if (askNextBeforeQuitting(request)) {
        return true;
    }
    quitAnswered_ = std::move(answered);
    return false;
}

bool MainWindow::askNextBeforeQuitting(int request) {
    QPointer<MainWindow> self(this);
    const auto answered = [self, request](bool letGo) {
        // An answer to a quit a later one has taken over is the later one's.
        if (self == nullptr || request != self->quitRequest_) {
            return;
        }
        // Once the user has let a screen go, the next one asks, then the settings.
        if (!letGo || self->askNextBeforeQuitting(request)) {
            self->answerQuit(letGo);
        }
    };
    // A screen that would lose the user's work asks first, as its own way out does.
    if (root_->askBeforeLeavingPresented(answered)) {
        return false;
    }
    return readyToQuit(answered);
}

void askBeforeQuittingIn(MainWindow* window, const std::function<void(bool quit)>& answered) {
    if (window == nullptr || window->askBeforeQuitting(answered)) {
        answered(true);
    }
}

void MainWindow::answerQuit(bool quit) {
    if (const std::function<void(bool)> asker = std::exchange(quitAnswered_, {})) {
        asker(quit);
    }
}

bool MainWindow::readyToQuit(std::function<void(bool quit)> answered) {
    if (quitQuestion_ != nullptr) {
        // The question in front stands; its answer goes to the later way out.
        quitQuestionAnswered_ = std::move(answered);
        return false;
    }
    // An edit still coalescing has not even been tried, and a disk that had no room may have
    // room again: only what it refuses now is asked about.
    if (appDelegate_.storePendingChanges) {
        appDelegate_.storePendingChanges();
    }
    const SettingsStore& settings = standardUserDefaults();
    // What the user has let go already is not asked about again, and neither is the way out it
    // was let go for: a relaunch hands over with the settings last written.
    if (!settings.hasUnsavedChanges() || settings.unsavedChangesLetGo()) {
        return true;
    }
    // What the disk would not take is lost with the process: the user decides, and staying is
    // the answer Return and Escape give.
    auto* alert = new AlertController(L("alert_quit_unsaved_title", "Quit without saving?"),
                                      L("alert_quit_unsaved_message",
                                        "Some of your settings could not be written to the "
                                        "settings file yet. If you quit now, they are lost."));
    const auto answer = [this](bool quit) {
        quitQuestion_ = nullptr;
        if (quit) {
            standardUserDefaults().letUnsavedChangesGo();
        }
        if (const std::function<void(bool)> then = std::exchange(quitQuestionAnswered_, {})) {
            then(quit);
        }
    };
    alert->addAction({L("alert_quit_unsaved_quit", "Quit and Lose Them"),
                      AlertAction::Style::destructive, [answer] { answer(true); }});
    alert->addAction({L("alert_quit_unsaved_stay", "Stay Open"), AlertAction::Style::cancel,
                      [answer] { answer(false); }});
    quitQuestion_ = alert;
    quitQuestionAnswered_ = std::move(answered);
    // A turn later, after the notice of a write that failed just now: the answer to the quit is
    // what shows in front.
    alert->setParent(root_);
    QMetaObject::invokeMethod(
        root_, [root = root_, alert] { presentAlert(alert, root); }, Qt::QueuedConnection);
    return false;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape &&
        root_->handleEscape()) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::focusNextPrevChild(bool next) {
    if (root_->topPresentedViewController() != root_) {
        return root_->moveFocus(next);
    }
    return QMainWindow::focusNextPrevChild(next);
}

void MainWindow::bringToFront() {
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
    logInfo("The application was started again: its window came to the front");
}

void MainWindow::showWithItsPage() {
    if (root_->hasFirstScanAnswered()) {
        showLaidOut();
        return;
    }
    connect(
        root_, &MainViewController::firstScanAnswered, this,
        [this] {
            showTimer_.cancel();
            showLaidOut();  // nothing when the wait already showed it
        },
        Qt::SingleShotConnection);
    QPointer<MainWindow> guard(this);
    showTimer_ = mainRunLoop().startTimer(pageWait, false, [guard] {
        if (guard != nullptr) {
            guard->showLaidOut();
        }
    });
}

void MainWindow::showLaidOut() {
    if (isVisible()) {
        return;
    }
    show();
    // Each widget that showed asked to be drawn a turn later, which might come after the window's
    // first frame and draw it all again the same: that is done now, before the first frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void MainWindow::toggleFullScreen() {
    if (isFullScreen()) {
        showNormal();
        return;
    }
    // Before the request: a window manager makes no window larger than its size hints allow.
    keepThePageSize(false);
    showFullScreen();
}

void MainWindow::keepThePageSize(bool keep) {
    if (keep) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        return;
    }
    // Never smaller than the page, which keeps its size.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    const bool wasFullScreen =
        static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowFullScreen);
    if (wasFullScreen == isFullScreen()) {
        return;
    }
    // The window manager sizes and places the window, into full screen and back where it was:
    // the window never sets its own geometry here. On X that would take it out of full screen
    // again (Qt's xcb window drops every state as it is given a geometry), racing the request
    // just made, and a place of its own would move it from where the window manager puts it back.
    // Entered by the window manager (its own key, a task bar), the window may only grow once its
    // size hints allow it, which the manager reads as they change.
    keepThePageSize(!isFullScreen());
    rebuildMenus();
}

SceneDelegate::SceneDelegate() {
    newestScene = this;
}

SceneDelegate::~SceneDelegate() {
    if (newestScene == this) {
        newestScene = nullptr;
    }
}

SceneDelegate* SceneDelegate::shared() {
    return newestScene;
}

MainWindow* SceneDelegate::connectScene(AppDelegate& appDelegate) {
    // The look is in force before the window is built, so that it is built in it once.
    applyAppearance();
    auto* mainWindow = new MainWindow(appDelegate);
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    window = mainWindow;
    mainWindow->showWithItsPage();
    return mainWindow;
}

void SceneDelegate::applyAppearance() const {
    // The appearance is the application's: the window and everything presented in it follow it.
    Appearance::shared().apply(DefaultsKeys::app_ui_mode.read());
    if (window != nullptr) {
        window->update();
    }
}

}  // namespace quorvel

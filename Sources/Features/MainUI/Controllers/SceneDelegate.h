#pragma once

#include <QMainWindow>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>

#include "Ports/RunLoop.h"

namespace quorvel {

class AlertController;
class AppDelegate;
class MainViewController;

// The application's one window: the pruned main menu over a fixed 1440 by 900 page holding the
// main screen, and the title in the title bar. The window keeps the page's size; in full screen it
// covers the screen, the page centred on the window's background.
class MainWindow final : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr int contentWidth = 1440;
    static constexpr int contentHeight = 900;
    // How long the window waits for the first look for headsets before it shows without a page.
    // The look answers in a few milliseconds on an idle machine; on a busy one it can take some
    // hundred, and a frame with no page is worse than a window that comes a little later.
    static constexpr std::chrono::milliseconds pageWait{1000};

    explicit MainWindow(AppDelegate& appDelegate);
    ~MainWindow() override;

    MainViewController* rootViewController() const { return root_; }
    // Builds the menu bar again from the standard menus and the delegate's pruning.
    void rebuildMenus();
    // Shows the window in front of the others, restored when it was minimised (a second start
    // of the application asks for it).
    void bringToFront();
    // Shows the window once its root screen shows the device list or the empty page, so that its
    // first frame shows the headsets found at start, or says that there are none; after
    // `pageWait` without a page when the first look for headsets takes longer.
    void showWithItsPage();
    // Asks what quitting now would lose, as every way out of the application does: the work of a
    // presented screen (see BaseViewController::askBeforeLeaving), then settings the disk
    // refused. True when nothing would be lost, having asked nothing. Otherwise false, and
    // `answered` hears the answer: true once the user has let all of it go, false when they stay
    // (at once while a firmware update writes a device, which no quit interrupts).
    // One way out is asked about at a time: a later one takes the question over, and the earlier
    // asker hears false at once.
    bool askBeforeQuitting(std::function<void(bool quit)> answered);

  signals:
    // The window's first frame has been drawn and handed to the display.
    void firstPaint();

  protected:
    // Keys no control took (the focus is nowhere in particular) go to the screens' chain.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // However the window goes into full screen or out of it (the menu, its key, the window
    // manager), its size rule and the menu's words follow.
    void changeEvent(QEvent* event) override;
    // The window is the application: however it is closed (its close button and Alt+F4, the
    // menu's Quit and Ctrl+Q, Close Window, a quit of the application) the application quits, and
    // only here. What would be lost is asked about first (askBeforeQuitting).
    void closeEvent(QCloseEvent* event) override;

  private:
    void showLaidOut();
    void toggleFullScreen();
    // Whether the window keeps the page's size (the size hints the window manager reads), or may
    // grow, as in full screen.
    void keepThePageSize(bool keep);
    // The next question of the quit asked for as `request`; true when none is left to ask.
    bool askNextBeforeQuitting(int request);
    // Stores what is pending first; true when the disk has taken everything, or the user has
    // agreed to lose what it refused (SettingsStore::letUnsavedChangesGo, which a relaunch's
    // hand-over reads too). Else asks whether to, and tells `answered`.
    bool readyToQuit(std::function<void(bool quit)> answered);
    void answerQuit(bool quit);

    AppDelegate& appDelegate_;
    MainViewController* root_ = nullptr;
    TimerHandle showTimer_;
    // The asker of the quit being asked about, and which request that is.
    std::function<void(bool quit)> quitAnswered_;
    int quitRequest_ = 0;
    QPointer<AlertController> quitQuestion_;
    std::function<void(bool quit)> quitQuestionAnswered_;
    // The user has let go of everything a close would lose: the next close goes through.
    bool quitAgreed_ = false;
};

// Asks `window` what quitting now would lose (MainWindow::askBeforeQuitting) before a way out
// that does not go through its close, a relaunch: `answered` hears true at once when nothing would
// be lost, or without a window.
void askBeforeQuittingIn(MainWindow* window, const std::function<void(bool quit)>& answered);

// Connects the window: sizes it, titles it and gives it the appearance from the settings.
class SceneDelegate {
  public:
    SceneDelegate();
    SceneDelegate(const SceneDelegate&) = delete;
    SceneDelegate& operator=(const SceneDelegate&) = delete;
    ~SceneDelegate();

    // The newest scene delegate; none before the first and after the last.
    static SceneDelegate* shared();

    // Makes the window (once) and shows it with its first page (MainWindow::showWithItsPage).
    MainWindow* connectScene(AppDelegate& appDelegate);
    // Sets the window's appearance from `app_ui_mode`; nothing without a window.
    void applyAppearance() const;

    QPointer<QWidget> window;
};

}  // namespace quorvel

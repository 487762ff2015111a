#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Features/MainUI/Controllers/MenuSystem.h"

namespace quorvel {

// The application's delegate: runs the launch steps and prunes the main menu, whose Quit item
// goes away while a firmware upgrade runs.
class AppDelegate {
  public:
    AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    ~AppDelegate();

    // The Quit menu as the first build saw it, put back whenever quitting is allowed again.
    std::optional<MenuElement> quitMenu;
    // Whether the main menu offers Quit and the window may close: not while a firmware upgrade
    // runs.
    bool canQuitApp = true;
    // Sets canQuitApp; once quitting is allowed again, the quits that waited for it run, after
    // the caller has returned (the window's close button is free again by then).
    void setCanQuitApp(bool canQuit);
    // Runs `quit` at once while quitting is allowed, else once it is again.
    void whenQuitAllowed(std::function<void()> quit);

    // The launch steps, on the main thread once the application has started.
    void didFinishLaunching();
    // Prunes a menu system as it is built.
    void buildMenu(MenuBuilder& builder);

    // Asks the main window to build its menus again (set by the window).
    std::function<void()> menuRebuildHandler;
    void setNeedsRebuildMenu() const;

    // Stores what waits to be stored, the first step of every quit (set by main): the profile
    // edits still coalescing, then the settings file, tried again where the disk refused it.
    std::function<void()> storePendingChanges;

    // Launch steps that reach outside the shell, each set by main where it exists.
    std::function<void()> attachSystemVolume;
    std::function<void()> startUpdater;
    std::function<void()> createTransportFramework;

  private:
    std::vector<std::function<void()>> waitingQuits_;
};

// The application delegate once launching has finished; none before and after its life.
AppDelegate* appDelegate();

}  // namespace quorvel

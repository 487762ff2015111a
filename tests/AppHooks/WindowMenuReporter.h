#pragma once

#include <QObject>
#include <string>
#include <string_view>

class QEvent;

namespace quorvel {

class MainWindow;

namespace testing {

// Tells on standard error what a user sees of the window's state and its menus, so that a test
// can act on them through the display server as the user does:
//   "quorvel: full screen: yes|no; command: <title>" each time the window has gone into full
//       screen or out of it, however that came, with the title the View menu's full-screen
//       command has once the window has taken the change in;
//   "quorvel: menu shown: <JSON>" as a menu of the menu bar opens: its "menu" identifier and,
//       for each of its "commands" by identifier, the middle of its place on the screen [x, y].
// And it answers the command "menu-title <menu identifier>" with "quorvel: menu title:
// <identifier> <x> <y>", the middle of the menu's title in the menu bar, from the window's top left
// ("quorvel: no such menu" when the bar has none).
class WindowMenuReporter final : public QObject {
  public:
    explicit WindowMenuReporter(MainWindow& window);
    ~WindowMenuReporter() override;
    WindowMenuReporter(const WindowMenuReporter&) = delete;
    WindowMenuReporter& operator=(const WindowMenuReporter&) = delete;

    // Answers a test command of its own; false when `command` is none of its.
    bool run(std::string_view command, std::string_view arguments) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void reportFullScreen() const;

    MainWindow& window_;
};

}  // namespace testing
}  // namespace quorvel

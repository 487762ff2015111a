#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace quorvel {

// Takes the keys typed into one window on their way to the control that has the focus, so that
// they act on nothing there: no control gets them, Tab and Shift+Tab move no focus, Escape closes
// no screen, Space and Return press no button, and, as the shortcut override goes too, no shortcut
// of the window fires. The window object itself still gets every key first, so whatever watches
// the keyboard there (the kit bridge's keyboard monitors) still sees each of them. The window's
// menu (its menu bar, which stands for the desktop's, and the menus opened from it) keeps the keys
// typed into it: the user who opened a menu can always choose from it and close it, and leave the
// menu bar it hands the keyboard to as it closes.
class WindowKeyCatcher final : public QObject {
    Q_OBJECT
  public:
    // Says for each key (a press, a release or a shortcut override) whether it is taken now.
    using Takes = std::function<bool(const QKeyEvent&)>;

    // Catches in the window `member` lies in at the time of each key; it must outlive the catcher.
    WindowKeyCatcher(const QWidget& member, Takes takes);
    ~WindowKeyCatcher() override;
    WindowKeyCatcher(const WindowKeyCatcher&) = delete;
    WindowKeyCatcher& operator=(const WindowKeyCatcher&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const QWidget& member_;
    Takes takes_;
};

}  // namespace quorvel

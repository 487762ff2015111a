#pragma once

#include <QWidget>

#include "Common/UIKit/PageCover.h"
#include "Common/UIKit/WindowKeyCatcher.h"

namespace quorvel {

// What covers the window's page while a firmware upgrade runs; the menu bar stays within reach,
// its Quit taken away. It swallows every click on the page, and, while it shows, every key typed
// into the window too: Tab, Space and Escape would otherwise still reach the screens below it (a
// page's close button, a slider, the Escape that closes the detail screen and with it the
// upgrade's page), and so would the window's shortcuts. A menu opened from the menu bar takes its
// keys as it takes its clicks. The controls keep the focus they had, and take keys again once the
// shield hides.
class UpgradeShieldView final : public QWidget {
    Q_OBJECT
  public:
    // Laid over the page of `window`, as the window's child.
    explicit UpgradeShieldView(QWidget* window);

  private:
    WindowKeyCatcher keyCatcher_;
    PageCover cover_;
};

}  // namespace quorvel

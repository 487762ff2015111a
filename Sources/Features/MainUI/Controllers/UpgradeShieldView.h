#pragma once

#include <QWidget>

#include "Common/UIKit/WindowKeyCatcher.h"

namespace quorvel {

// What covers the window while a firmware upgrade runs. It swallows every click on the window,
// and, while it shows, every key typed into the window too: Tab, Space and Escape would otherwise
// still reach the screens below it (a page's close button, a slider, the Escape that closes the
// detail screen and with it the upgrade's page), and so would the window's shortcuts. The
// controls keep the focus they had, and take keys again once the shield hides.
class UpgradeShieldView final : public QWidget {
    Q_OBJECT
  public:
    // Laid over `window`, as its child.
    explicit UpgradeShieldView(QWidget* window);

  private:
    WindowKeyCatcher keyCatcher_;
};

}  // namespace quorvel

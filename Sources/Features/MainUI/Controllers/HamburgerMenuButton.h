#pragma once

#include <QPushButton>
#include <functional>

namespace quorvel {

// The button of the main window that opens the side menu, presented by the first screen up its
// parent chain. It lights up under the pointer.
class HamburgerMenuButton final : public QPushButton {
    Q_OBJECT
  public:
    explicit HamburgerMenuButton(QWidget* parent = nullptr);

    std::function<void(HamburgerMenuButton*)> onTouchUpInside;

    // The built-in action: presents a new side menu; nothing outside a screen.
    static void openSideMenu(HamburgerMenuButton* button);

  private:
    void applyTheme();
};

}  // namespace quorvel

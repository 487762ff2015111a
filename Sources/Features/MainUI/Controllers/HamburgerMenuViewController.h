#pragma once

#include <functional>

#include "Common/Base/BaseViewController.h"
#include "Features/MainUI/Controllers/AppLinks.h"

class QPushButton;

namespace quorvel {

// The side menu: a small panel with Home, Support, Settings and More. A click outside the panel
// closes it.
class HamburgerMenuViewController final : public BaseViewController {
    Q_OBJECT
  public:
    explicit HamburgerMenuViewController(QWidget* parent = nullptr);

    std::function<void()> closeHandler;
    // Places the panel's top-left corner (in the menu's own coordinates), under the button that
    // opened it.
    void setAnchor(QPoint topLeft);
    QWidget* menuView() const { return menuView_; }

    void onTapCloseBtn();
    void onTapHomeBtn();
    void onTapSupportBtn();
    void onTapMoreBtn();
    void onTapSettingsBtn();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dismissOnEscape() override { close(); }

  private:
    void openLinkAndClose(AppLinkKind kind);
    void close();
    void applyTheme();

    QWidget* menuView_ = nullptr;
    QPushButton* closeBtn_ = nullptr;
    std::vector<std::pair<QPushButton*, const char*>> entries_;
};

}  // namespace quorvel

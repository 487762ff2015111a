#pragma once

#include "Common/Base/BaseViewController.h"

class QLabel;
class QPushButton;

namespace quorvel {

// The page the window shows while no device is listed: what to do, a tip panel that opens and
// closes, and a button to the help site.
class BlankViewController final : public BaseViewController {
    Q_OBJECT
  public:
    explicit BlankViewController(QWidget* parent = nullptr);

    QWidget* tipView() const { return tipView_; }
    QPushButton* tipBtn() const { return tipBtn_; }
    QPushButton* moreHelpBtn() const { return moreHelpBtn_; }

    void onTapTipBtn();
    void onTapTipCloseBtn();
    void onTapMoreHelpBtn();

  protected:
    void changeEvent(QEvent* event) override;
    bool closeOverlay() override;

  private:
    void applyTheme();

    QLabel* illustration_ = nullptr;
    QWidget* tipView_ = nullptr;
    QLabel* tipText_ = nullptr;
    QPushButton* tipBtn_ = nullptr;
    QPushButton* moreHelpBtn_ = nullptr;
    QPushButton* tipCloseBtn_ = nullptr;
};

}  // namespace quorvel

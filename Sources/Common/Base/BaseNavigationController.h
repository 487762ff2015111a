#pragma once

#include <QPointer>
#include <vector>

#include "Common/Base/BaseViewController.h"

class QPushButton;
class QStackedLayout;

namespace quorvel {

class ElidedLabel;

// A stack of screens under a bar with the top screen's title (its window title) and a back
// button, in the application's bar look: no bar background or shadow, a medium-weight title and
// accent-coloured bar buttons.
class BaseNavigationController : public BaseViewController {
    Q_OBJECT
  public:
    explicit BaseNavigationController(BaseViewController* root = nullptr,
                                      QWidget* parent = nullptr);

    void pushViewController(BaseViewController* controller, bool animated);
    // Takes the top screen off (never the root) and deletes it; returns whether one went.
    bool popViewController(bool animated);
    std::vector<BaseViewController*> viewControllers() const;
    BaseViewController* topViewController() const;

    QWidget* navigationBar() const { return navigationBar_; }
    ElidedLabel* titleLabel() const { return titleLabel_; }
    QPushButton* backButton() const { return backButton_; }

  protected:
    void viewDidLoad() override;
    void changeEvent(QEvent* event) override;

  private:
    void setupAppearance();
    void refreshBar();

    QWidget* navigationBar_ = nullptr;
    ElidedLabel* titleLabel_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    std::vector<QPointer<BaseViewController>> controllers_;
};

}  // namespace quorvel

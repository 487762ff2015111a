#pragma once

#include <memory>

#include "Features/DeviceDetail/Base/FeaturesBaseViewController.h"

namespace quorvel {

class MouseFeaturesViewModel;

// The base of a mouse screen's pages: a feature page over the screen's mouse features view
// model, named after the line ("MTB_CursorViewController").
class MouseFeatureBaseViewController : public FeaturesBaseViewController {
    Q_OBJECT
  public:
    MouseFeatureBaseViewController(const std::shared_ptr<MouseFeaturesViewModel>& viewModel,
                                   const char* pageName, QWidget* parent = nullptr);

    std::shared_ptr<MouseFeaturesViewModel> mouseViewModel() const;
};
using MTB_FeatureBaseViewController = MouseFeatureBaseViewController;
using MCV_FeatureBaseViewController = MouseFeatureBaseViewController;

// The button functions page: the button settings card, then the function list. A stored
// assignment goes to no device.
class MouseBtnFuncsViewController final : public MouseFeatureBaseViewController {
    Q_OBJECT
  public:
    explicit MouseBtnFuncsViewController(const std::shared_ptr<MouseFeaturesViewModel>& viewModel,
                                         QWidget* parent = nullptr);

    void setupCardViewModels() override;
    void cardValueDidChange() override {}
};
using MTB_BtnFuncsViewController = MouseBtnFuncsViewController;
using MCV_BtnFuncsViewController = MouseBtnFuncsViewController;

// The cursor page: the DPI settings card, then the cursor card, closer together than on other
// pages.
class MouseCursorViewController final : public MouseFeatureBaseViewController {
    Q_OBJECT
  public:
    static constexpr int cardSpacing = 10;

    explicit MouseCursorViewController(const std::shared_ptr<MouseFeaturesViewModel>& viewModel,
                                       QWidget* parent = nullptr);

    void setupCardViewModels() override;

  protected:
    void viewDidLoad() override;
};
using MTB_CursorViewController = MouseCursorViewController;
using MCV_CursorViewController = MouseCursorViewController;

// The wheel page: the picture of the mouse, then the wheel card.
class MouseWheelViewController final : public MouseFeatureBaseViewController {
    Q_OBJECT
  public:
    explicit MouseWheelViewController(const std::shared_ptr<MouseFeaturesViewModel>& viewModel,
                                      QWidget* parent = nullptr);

    void setupCardViewModels() override;
};
using MTB_WheelViewController = MouseWheelViewController;
using MCV_WheelViewController = MouseWheelViewController;

}  // namespace quorvel

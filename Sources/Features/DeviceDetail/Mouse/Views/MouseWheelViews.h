#pragma once

#include <memory>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"

namespace quorvel {

class DevicePictureView;
class MouseChoiceList;
class MouseTextButton;
class MouseWheelViewModel;

// The body of the wheel card: the six scroll speeds, the chosen one in bold and the line's
// highlight. A tap chooses a speed and stores it.
class MouseScrollWheelView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    MouseScrollWheelView();

    std::shared_ptr<MouseWheelViewModel> wheelViewModel() const;

    void setupUI() override;
    void refreshUI() override;
    void reload() override { updateSelection(); }

    MouseChoiceList* speedStackView() const { return speedStackView_; }
    // The speed buttons, in speed order.
    std::vector<MouseTextButton*> speedButtons() const;
    // Makes the six buttons, unless they are there already.
    void setupSpeedButtons();
    void updateSelection();

  private:
    void onTapBtn(std::size_t index);

    MouseChoiceList* speedStackView_ = nullptr;
};
using MTB_ScrollWheelView = MouseScrollWheelView;
using MCV_ScrollWheelView = MouseScrollWheelView;

// The body of the product card: the picture of the mouse.
class MouseSimpleProductView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    MouseSimpleProductView();

    void setupUI() override;
    void refreshUI() override;

    DevicePictureView* productImageView() const { return productImageView_; }

  private:
    DevicePictureView* productImageView_ = nullptr;
};
using MTB_SimpleProductView = MouseSimpleProductView;
using MCV_SimpleProductView = MouseSimpleProductView;

}  // namespace quorvel

#pragma once

#include <cstdint>

#include "Features/DeviceDetail/Mouse/Common/MouseCardViewModel.h"

namespace quorvel {

// The wheel card: one of six scroll speeds, kept in the profile (500 where it stores none).
class MouseWheelViewModel : public MouseCardViewModel {
  public:
    using MouseCardViewModel::MouseCardViewModel;

    FeatureCardContentViewClass contentViewClass() const override;

    std::int64_t speed() const;
    // Stores a speed of the wheel page's list; another value is refused.
    bool setSpeed(std::int64_t speed);
};
// A scroll speed of the wheel page: the number itself.
using MTB_WheelSpeed = std::int64_t;
using MCV_WheelSpeed = std::int64_t;
using MTB_WheelViewModel = MouseWheelViewModel;
using MCV_WheelViewModel = MouseWheelViewModel;

// The product picture card of the wheel page.
class MouseSimpleProductViewModel : public MouseCardViewModel {
  public:
    using MouseCardViewModel::MouseCardViewModel;

    FeatureCardContentViewClass contentViewClass() const override;
};
using MTB_SimpleProductViewModel = MouseSimpleProductViewModel;
using MCV_SimpleProductViewModel = MouseSimpleProductViewModel;

}  // namespace quorvel

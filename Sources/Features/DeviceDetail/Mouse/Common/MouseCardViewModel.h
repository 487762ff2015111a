#pragma once

#include <memory>
#include <optional>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"

namespace quorvel {

class MouseFeaturesViewModel;
struct MouseLineTraits;

// The base of the mouse screens' card view models: a card of one mouse line that reaches the
// profile and the other cards through the screen's features view model.
class MouseCardViewModel : public FeatureCardViewModel {
  public:
    MouseCardViewModel(const std::shared_ptr<MouseFeaturesViewModel>& features,
                       std::optional<QString> cardTitleText = std::nullopt);

    const MouseLineTraits& line() const { return line_; }
    // The screen's features view model; none once the screen is gone.
    std::shared_ptr<MouseFeaturesViewModel> mouseFeatures() const;

  private:
    const MouseLineTraits& line_;
};

// The line's marker of its card models asks nothing of them: every card model is one.
using MCV_FeatureCardViewModel = FeatureCardViewModel;

}  // namespace quorvel

#pragma once

#include <cstdint>
#include <vector>

#include "Features/DeviceDetail/Mouse/Common/MouseCardViewModel.h"

namespace quorvel {

class DPISliderViewModel;
struct DPIStagesChange;

// The DPI settings card: the stages on the DPI track. It reads the stages through the cursor
// card and hands every edit back through it.
class MouseDPISettingsViewModel : public MouseCardViewModel {
  public:
    using MouseCardViewModel::MouseCardViewModel;

    FeatureCardContentViewClass contentViewClass() const override;

    const DPISliderViewModel& sliderVM() const;
    // The profile's stages, in stored order, and its current DPI.
    std::vector<std::int64_t> dpis() const;
    std::int64_t curDPI() const;
    // Stores an edit of the track and shows it on the other cards of the screen.
    void stagesDidChange(const DPIStagesChange& change) const;
    // A drag on the track began or ended: its steps are stored once, when it ends.
    void dragDidChange(bool dragging) const;
};
using MTB_DPISettingsViewModel = MouseDPISettingsViewModel;
using MCV_DPISettingsViewModel = MouseDPISettingsViewModel;

}  // namespace quorvel

#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyFuncCatalogue.h"

namespace quorvel {

class KPX_FeaturesViewModel;

// The palette of key functions beside the keyboard picture: the function groups, from which the
// user drags a function onto a key. It only offers functions; it never writes the profile.
class KPX_KeyFuncsViewModel : public FeatureCardViewModel {
  public:
    explicit KPX_KeyFuncsViewModel(const std::shared_ptr<FeaturesViewModel>& features);

    FeatureCardContentViewClass contentViewClass() const override;

    // The heading of the card; none keeps the palette's own heading.
    virtual std::optional<QString> customTitle() const { return customTitle_; }
    void setCustomTitle(std::optional<QString> heading) { customTitle_ = std::move(heading); }

    std::vector<KPX_KeyFuncGroup> groups;
    std::optional<KPX_KeyFuncGroup> activeGroup;

    // The screen's features view model; none once the screen is gone.
    std::shared_ptr<KPX_FeaturesViewModel> keyboardFeatures() const;

  private:
    std::optional<QString> customTitle_;
};

// The same palette on the switch page, from which functions go onto the phases of a dynamic
// keystroke; it is headed "Dynamic Keystroke".
class KPX_SwitchDKSFuncsViewModel final : public KPX_KeyFuncsViewModel {
  public:
    using KPX_KeyFuncsViewModel::KPX_KeyFuncsViewModel;
    std::optional<QString> customTitle() const override;
};

// The keyboard's marker of its card models asks nothing of them: every card model is one.
using KPX_FeatureCardViewModel = FeatureCardViewModel;

}  // namespace quorvel

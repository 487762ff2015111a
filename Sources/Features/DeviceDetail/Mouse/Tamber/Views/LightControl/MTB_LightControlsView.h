#pragma once

#include <memory>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"

namespace quorvel {

class MouseChoiceList;
class MouseTextButton;
class MTB_LightControlsViewModel;

// The body of the light-mode card: the seven modes, the chosen one in bold and highlighted. A
// tap chooses a mode, stores it and shows the light-effect card's adjusters of the new mode.
class MTB_LightControlsView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    MTB_LightControlsView();

    std::shared_ptr<MTB_LightControlsViewModel> controlsViewModel() const;

    void setupUI() override;
    void refreshUI() override;
    void reload() override { updateSelection(); }
    // The widest mode's title in bold.
    int requiredWidth() const override;

    MouseChoiceList* stackView() const { return stackView_; }
    std::vector<MouseTextButton*> modeButtons() const;
    void updateSelection();

  private:
    void onTapModeButton(std::size_t index);

    MouseChoiceList* stackView_ = nullptr;
};

}  // namespace quorvel

#pragma once

#include <memory>
#include <optional>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchControlTypes.h"
#include "Utils/AppLanguage.h"

namespace quorvel {

class HRD_TouchActionsViewModel;

// The function palette card: the scene whose functions it lists (none shows the scene list), and
// the reset of both scenes to their defaults.
class HRD_TouchControlsViewModel final : public FeatureCardViewModel {
  public:
    explicit HRD_TouchControlsViewModel(const std::shared_ptr<FeaturesViewModel>& features);

    std::optional<HRD_UsageScene> curScene;
    // Not read by the editor; kept for the features view model's record of the card.
    std::optional<HRD_CMDTouchControlKeyEnum> draggingControl;

    // The card's width in the interface language in force.
    static double widthForLanguage(AppLanguage language);

    // Chooses the listed scene and shows the same scene on the picture.
    void setScene(std::optional<HRD_UsageScene> scene);
    // The scene a tap on a scene cell leads to: back to the list when it is the open one.
    std::optional<HRD_UsageScene> sceneAfterTapping(HRD_UsageScene tapped) const;
    // Gives both scenes their defaults and stores them; false when the screen's features are gone.
    bool performReset() const;

    // The picture card of the same screen; none once the screen's features are gone.
    std::shared_ptr<HRD_TouchActionsViewModel> touchActions() const;

    FeatureCardContentViewClass contentViewClass() const override;
};

}  // namespace quorvel

#pragma once

#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsViewModel.h"

namespace quorvel {

// The Pallix headset's volume and multifunction buttons, as its button-action card edits them.
using HPX_TouchAction = TwoButtonAction;
using HPX_ButtonPos = TwoButtonPos;

struct PallixButtonLine {
    using Profile = HPX_Profile;
    using Scene = HPX_UsageScene;
    static const TwoButtonLineTraits& traits();
    static FeatureCardContentViewClass body();
};

using HPX_TouchActionsViewModel = TwoButtonActionsViewModelOf<PallixButtonLine>;

}  // namespace quorvel

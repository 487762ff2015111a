#pragma once

#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsViewModel.h"

namespace quorvel {

// The Tamber headset's volume and multifunction buttons, as its button-action card edits them.
using HTB_TouchAction = TwoButtonAction;
using HTB_ButtonPos = TwoButtonPos;

struct TamberButtonLine {
    using Profile = HTB_Profile;
    using Scene = HTB_UsageScene;
    static const TwoButtonLineTraits& traits();
    static FeatureCardContentViewClass body();
};

using HTB_TouchActionsViewModel = TwoButtonActionsViewModelOf<TamberButtonLine>;

}  // namespace quorvel

#pragma once

#include <cstddef>

#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsViewModel.h"
#include "Features/Manager/Profiles/Headset/Pallix/HPX_Profile.h"
#include "Features/Manager/Profiles/Headset/Tamber/HTB_Profile.h"

namespace quorvel {

// The lines with a volume button and a multifunction button, as rows of one table.
enum class TwoButtonLineRow : std::size_t { pallix = 0, tamber = 1 };

const TwoButtonLineTraits& twoButtonLineTraits(TwoButtonLineRow row);
// The body of the button-action card of a row's line.
FeatureCardContentViewClass twoButtonActionsBody(TwoButtonLineRow row);
// Adds the colours of the button-action cards of every row to the named colours.
void registerTwoButtonLineColors();

// One line of the table: its profile class, the scene its profile keys its controls by, its row.
template <typename LineProfile, typename LineScene, TwoButtonLineRow Row>
struct TwoButtonLine {
    using Profile = LineProfile;
    using Scene = LineScene;
    static const TwoButtonLineTraits& traits() { return twoButtonLineTraits(Row); }
    static FeatureCardContentViewClass body() { return twoButtonActionsBody(Row); }
};

using PallixButtonLine = TwoButtonLine<HPX_Profile, HPX_UsageScene, TwoButtonLineRow::pallix>;
using TamberButtonLine = TwoButtonLine<HTB_Profile, HTB_UsageScene, TwoButtonLineRow::tamber>;

using HPX_TouchAction = TwoButtonAction;
using HPX_ButtonPos = TwoButtonPos;
using HPX_TouchActionsViewModel = TwoButtonActionsViewModelOf<PallixButtonLine>;
using HTB_TouchAction = TwoButtonAction;
using HTB_ButtonPos = TwoButtonPos;
using HTB_TouchActionsViewModel = TwoButtonActionsViewModelOf<TamberButtonLine>;

}  // namespace quorvel

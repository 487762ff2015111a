/*
 * Holds the data that tells the two-button headset lines apart, so that one card model and one
 * target view can serve both. A row number picks a line's traits and its card body, and the traits
 * name the line whose colours are used. The colours and their contrast pairings take effect once
 * the registration function hands them to the named-colour registry.
 */
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonLines.h"

#include <array>

#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsView.h"

namespace quorvel {
namespace {

// The order must match the values of TwoButtonLineRow, since the row is used directly as the
// index: pallix is 0, tamber is 1.
constexpr std::array<TwoButtonLineTraits, 2> kLines{
    TwoButtonLineTraits{
        .line = "hpx",
        .logTag = "HPX",
        .pictureName = "img_hpx",
        .outlineFile = "headset_pallix",
    },
    TwoButtonLineTraits{
        .line = "htb",
        .logTag = "HTB",
        .pictureName = "img_htb",
        // The Tamber headset has the Pallix button layout, and so its outlines.
        .outlineFile = "headset_pallix",
    },
};

// Light, then dark; opaque.
const std::array kColors{
    NamedColorEntry{"c_hpx_physical_button_border_shadow", 0xFF8B6CFF, 0xFFA48BFF},
    NamedColorEntry{"c_hpx_touch_actions_title_normal", 0xFF1B1C20, 0xFFF1F2F4},
    NamedColorEntry{"c_hpx_touch_actions_title_disabled", 0xFF868B94, 0xFF767B84},
    NamedColorEntry{"c_hpx_touch_actions_target_border", 0xFFD3D6DC, 0xFF3E424B},
    NamedColorEntry{"c_hpx_touch_actions_target_border_highlight", 0xFFA593F5, 0xFF8C78F0},
    NamedColorEntry{"c_hpx_touch_actions_target_border_selected", 0xFF7B5CF0, 0xFF9C84FF},
    NamedColorEntry{"c_htb_physical_button_border_shadow", 0xFFFF4D50, 0xFFFF6467},
    NamedColorEntry{"c_htb_touch_actions_title_normal", 0xFF1B1C20, 0xFFF1F2F4},
    NamedColorEntry{"c_htb_touch_actions_title_disabled", 0xFF868B94, 0xFF767B84},
    NamedColorEntry{"c_htb_touch_actions_target_border", 0xFFD3D6DC, 0xFF3E424B},
    NamedColorEntry{"c_htb_touch_actions_target_border_highlight", 0xFFF08A8C, 0xFFC9595B},
    NamedColorEntry{"c_htb_touch_actions_target_border_selected", 0xFFE5383B, 0xFFFF5558},
};

}  // namespace

// The reference points into a table of static lifetime, so models and views can keep it for as
// long as they live. A row outside the table makes at() throw.
const TwoButtonLineTraits& twoButtonLineTraits(TwoButtonLineRow row) {
    return kLines.at(static_cast<std::size_t>(row));
}

// Every row other than pallix gets the HTB body, so a new row needs a branch of its own here.
FeatureCardContentViewClass twoButtonActionsBody(TwoButtonLineRow row) {
    if (row == TwoButtonLineRow::pallix) {
        return FeatureCardContentView::bodyClass<HPX_TouchActionsView>();
    }
    return FeatureCardContentView::bodyClass<HTB_TouchActionsView>();
}

// The title of a target that takes no drop, on the card.
const std::array kPairings{
    NamedColorPairing{"c_hpx_touch_actions_title_disabled", "c_card_background", dimmedContrast},
    NamedColorPairing{"c_htb_touch_actions_title_disabled", "c_card_background", dimmedContrast},
};

// The colours go in before the pairings that refer to them by name. A new role needs an entry for
// each line in kColors; c_card_background is not defined in this table.
void registerTwoButtonLineColors() {
    registerNamedColors(kColors);
    registerNamedColorPairings(kPairings);
}

}  // namespace quorvel

/*
 * Supplies the shared two-button action code with the fixed keys and resource names of the Pallix
 * line.
 */
#include "Features/DeviceDetail/Headset/Pallix/Common/HPX_ButtonActions.h"

namespace quorvel {

const TwoButtonLineTraits& PallixButtonLine::traits() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const TwoButtonLineTraits traits{
        .line = "hpx",
        .logTag = "HPX",
        .actionTitleKeys = {"hpx_top_btn_action_1x_tap", "hpx_top_btn_action_2x_tap",
                            "hpx_top_btn_action_3x_tap", "hpx_vol_btn_action_hold",
                            "hpx_power_btn_action_1x_tap", "hpx_power_btn_action_2x_tap",
                            "hpx_power_btn_action_3x_tap"},
        .buttonCaptionKeys = {"hpx_touch_actions_volume_button",
                              "hpx_touch_actions_multifunction_button"},
        .pictureName = "img_hpx",
        // The lines share the button layout and so its outlines.
        .outlineFile = "headset_pallix",
    };
    return traits;
}

}  // namespace quorvel

/*
 * Supplies the text keys, picture and outlines with which the shared two-button view model is made
 * into the Tamber one.
 */
#include "Features/DeviceDetail/Headset/Tamber/Common/HTB_ButtonActions.h"

namespace quorvel {

// The local static is built on the first call, so it does not depend on start-up order, and the
// returned reference stays valid afterwards.
const TwoButtonLineTraits& TamberButtonLine::traits() {
    static const TwoButtonLineTraits traits{
        .line = "htb",
        .logTag = "HTB",
        .actionTitleKeys = {"htb_top_btn_action_1x_tap", "htb_top_btn_action_2x_tap",
                            "htb_top_btn_action_3x_tap", "htb_vol_btn_action_hold",
                            "htb_power_btn_action_1x_tap", "htb_power_btn_action_2x_tap",
                            "htb_power_btn_action_3x_tap"},
        .buttonCaptionKeys = {"htb_touch_actions_volume_button",
                              "htb_touch_actions_multifunction_button"},
        .pictureName = "img_htb",
        // The lines share the button layout and so its outlines.
        .outlineFile = "headset_pallix",
    };
    return traits;
}

}  // namespace quorvel

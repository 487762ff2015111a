/*
 * Supplies the Rondel 3 button defaults and picks between them and a profile's stored controls,
 * one scene at a time.
 */
#include "Features/Manager/Profiles/Headset/Rondel3/HRD_Profile.h"

namespace quorvel {

HRD_ButtonControlsProfile HRD_ButtonControlsProfile::defaultControls(HRD_UsageScene scene) {
    if (scene == HRD_UsageScene::media) {
        return {.topBtnTap1x = 0,
                .topBtnTap2x = 0,
                .topBtnHold = 0,
                .volRockerPlusTap1x = 4,
                .volRockerPlusHold = 3,
                .volRockerMinusTap1x = 5,
                .volRockerMinusHold = 2,
                .powerBtnTap1x = 1,
                .powerBtnTap2x = 7,
                .powerBtnHold = 0};
    }
    // Reached for the call scene. The volume taps keep codes 4 and 5 from the media set, but the
    // rocker holds drop from 3 and 2 to 0.
    return {.topBtnTap1x = 9,
            .topBtnTap2x = 0,
            .topBtnHold = 0,
            .volRockerPlusTap1x = 4,
            .volRockerPlusHold = 0,
            .volRockerMinusTap1x = 5,
            .volRockerMinusHold = 0,
            .powerBtnTap1x = 8,
            .powerBtnTap2x = 0,
            .powerBtnHold = 0};
}

HRD_ButtonControlsProfile HRD_Profile::controlsFor(HRD_UsageScene scene) const {
    // The lambda carries the scene along, since the fallback is called without arguments.
    return storedOrDefault(controls, scene,
                           [scene] { return HRD_ButtonControlsProfile::defaultControls(scene); });
}

}  // namespace quorvel

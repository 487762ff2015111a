/*
 * Finds the controls a profile holds for a usage scene, with built-in ones as fallback, and the
 * headset line a Corvane record belongs to. Lookups use the scene's raw string as key and return
 * copies, so changing a result leaves the profile untouched.
 */
#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"

#include <map>
#include <string>

namespace quorvel {

// A scene other than media gets the call set. Volume taps are 4 and 5 in both, but the volume
// holds, 3 and 2, are set for media only.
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

std::optional<HeadsetSubtype> HCV_Profile::headsetSubtype() const {
    const std::optional<DeviceType> deviceType = type();
    // The subtype is read only once the type is known to be present and a headset.
    if (!deviceType || !deviceType->isHeadset()) {
        return std::nullopt;
    }
    return deviceType->headsetSubtype();
}

namespace {

// A scene's stored controls, or `defaults()` when the profile holds none for it.
template <typename Controls, typename Scene, typename Defaults>
Controls storedOrDefault(const std::map<std::string, Controls>& controls, Scene scene,
                         Defaults defaults) {
    // A stored entry is taken whole, zeros included; defaults() runs only when the key is absent.
    const auto found = controls.find(std::string(rawValue(scene)));
    return found != controls.end() ? found->second : defaults();
}

}  // namespace

HRD_ButtonControlsProfile HRD_Profile::controlsFor(HRD_UsageScene scene) const {
    // The lambda carries the scene along, because these defaults differ by scene.
    return storedOrDefault(controls, scene,
                           [scene] { return HRD_ButtonControlsProfile::defaultControls(scene); });
}

HPX_ButtonControlsProfile gamingControls(const HPX_Profile& profile) {
    return storedOrDefault(profile.controls, HPX_UsageScene::gaming,
                           &HPX_ButtonControlsProfile::defaultControls);
}

HTB_ButtonControlsProfile gamingControls(const HTB_Profile& profile) {
    return storedOrDefault(profile.controls, HTB_UsageScene::gaming,
                           &HTB_ButtonControlsProfile::defaultControls);
}

}  // namespace quorvel

/*
 * Resolves the controls a Pallix profile uses, handing storedOrDefault the defaults as a function,
 * not a ready value.
 */
#include "Features/Manager/Profiles/Headset/Pallix/HPX_Profile.h"

namespace quorvel {

HPX_ButtonControlsProfile gamingControls(const HPX_Profile& profile) {
    return storedOrDefault(profile.controls, HPX_UsageScene::gaming,
                           &HPX_ButtonControlsProfile::defaultControls);
}

}  // namespace quorvel

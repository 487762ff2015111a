/*
 * Resolves the controls a Tamber profile uses, handing storedOrDefault the defaults as a function,
 * not a ready value.
 */
#include "Features/Manager/Profiles/Headset/Tamber/HTB_Profile.h"

namespace quorvel {

HTB_ButtonControlsProfile gamingControls(const HTB_Profile& profile) {
    return storedOrDefault(profile.controls, HTB_UsageScene::gaming,
                           &HTB_ButtonControlsProfile::defaultControls);
}

}  // namespace quorvel

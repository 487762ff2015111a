/*
 * Pushes a stored profile to a Corvane headset: the record is checked first, then the common
 * values are sent, then the touch-button keys.
 */
#include "Features/Manager/Profiles/Headset/Corvane/HCV_ProfileManager.h"

#include "Device/Headset/Corvane/HeadsetCorvaneCMDEnums.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfilePush.h"
#include "Utils/Log.h"

namespace quorvel {

using headset_profile_push::pushRecordValues;
using headset_profile_push::touchKey;

void HCV_ProfileManager::syncProfileToDevice(const Profile& profile) {
    if (!acceptsRecord(profile, "syncProfileToDevice")) {
        return;
    }
    // static_cast verifies nothing at run time, so it must stay behind the acceptsRecord test.
    const auto& record = static_cast<const HCV_Profile&>(profile);
    // An empty optional also differs from corvane, so a profile without a headset type stops here.
    if (record.headsetSubtype() != HeadsetSubtype::corvane) {
        logError("❌检查设备类型: profile " + record.id + " is of " + record.typeVal +
                 ", not the Corvane headset; nothing sent❌");
        return;
    }
    HeadsetCommandSender* target = sender();
    if (target == nullptr) {
        return;
    }
    // Sent before the controls test, so a profile without controls still gets its other values
    // pushed.
    pushRecordValues(record, *target);
    if (record.controls.empty()) {
        return;
    }
    using Key = HCV_CMDTouchControlKeyEnum;
    const HCV_ButtonControlsProfile& button = record.controls.front();
    target->SendTouchControlSetCMD(touchKey<Key>(button.tap1x), touchKey<Key>(button.tap2x),
                                   touchKey<Key>(button.tap3x));
}

}  // namespace quorvel

#pragma once

// The members of VolumeAndMainButtonProfileManager, for the lines that push this way to
// instantiate in their own source (one definition for both lines).

#include <cstdint>

#include "Device/Headset/Pallix/HeadsetPallixCMDEnums.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfileManagers.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfilePush.h"
#include "Utils/Log.h"

namespace quorvel {

namespace headset_profile_push {

// The main button's taps on the multi-function set, the volume button's on the volume-knob set
// (no press-and-hold field on the main button, no twist on the volume button: both sent as "no
// function"). Both lines take the Pallix frames and key codes.
template <typename Controls>
void sendVolumeAndMainButtons(const Controls& controls, HeadsetCommandSender& sender) {
    using Key = HPX_CMDTouchControlKeyEnum;
    const std::uint8_t none = enumRawValue(Key::non);
    sender.enqueueSendCMD(HeadsetPallixCMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(
        touchKey<Key>(controls.mainBtnTap1x), touchKey<Key>(controls.mainBtnTap2x),
        touchKey<Key>(controls.mainBtnTap3x), none));
    sender.enqueueSendCMD(HeadsetPallixCMDBuilderUtil::touchControlButtonVolumeKnobSetCMDSend(
        touchKey<Key>(controls.volBtnTap1x), touchKey<Key>(controls.volBtnTap2x),
        touchKey<Key>(controls.volBtnTap3x), touchKey<Key>(controls.volBtnPressHold), none));
}

}  // namespace headset_profile_push

template <typename Self, typename Record>
void VolumeAndMainButtonProfileManager<Self, Record>::syncProfileToDevice(const Profile& profile) {
    if (!this->acceptsRecord(profile, "syncProfileToDevice")) {
        return;
    }
    HeadsetCommandSender* target = this->sender();
    if (target == nullptr) {
        return;
    }
    const auto& record = static_cast<const Record&>(profile);
    headset_profile_push::pushRecordValues(record, *target);
    syncTouchControlsToDevice(profile);
}

template <typename Self, typename Record>
void VolumeAndMainButtonProfileManager<Self, Record>::syncTouchControlsToDevice(
    const Profile& profile) {
    if (!this->acceptsRecord(profile, "syncTouchControlsToDevice")) {
        return;
    }
    const auto controls = gamingControls(static_cast<const Record&>(profile));
    // Logged only when there is a device manager to queue the frames.
    if (HeadsetCommandSender* target = this->sender()) {
        logInfo("send touch control cmd");
        headset_profile_push::sendVolumeAndMainButtons(controls, *target);
    }
}

}  // namespace quorvel

/*
 * Sends a Rondel 3 profile to the headset as queued commands: first the values shared through
 * pushRecordValues, then three button frames built from the media and call controls. Both entry
 * points check the record and the sender themselves, so the controls step also works when called
 * alone.
 */
#include "Features/Manager/Profiles/Headset/Rondel3/HRD_ProfileManager.h"

#include "Device/Headset/Rondel3/HeadsetRondel3CMDEnums.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDUtils.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfilePush.h"
#include "Utils/Log.h"

namespace quorvel {

using headset_profile_push::pushRecordValues;
using headset_profile_push::touchKey;

void HRD_ProfileManager::syncProfileToDevice(const Profile& profile) {
    // Must come before the static_cast below, which does no runtime check: casting a profile of
    // another type would be undefined behaviour.
    if (!acceptsRecord(profile, "syncProfileToDevice")) {
        return;
    }
    HeadsetCommandSender* target = sender();
    // Without a sender nothing is queued, and the controls step is not reached either.
    if (target == nullptr) {
        return;
    }
    const auto& record = static_cast<const HRD_Profile&>(profile);
    pushRecordValues(record, *target);
    // Runs last, so the button frames are queued after the record values.
    syncTouchControlsToDevice(profile);
}

void HRD_ProfileManager::syncTouchControlsToDevice(const Profile& profile) {
    if (!acceptsRecord(profile, "syncTouchControlsToDevice")) {
        return;
    }
    const auto& record = static_cast<const HRD_Profile&>(profile);
    // Going through controlsFor means a scene missing from the map still gets sent, with its
    // defaults. With no "call" entry, for example, the top button's phoneClickKey is made from
    // code 9.
    const HRD_ButtonControlsProfile media = record.controlsFor(HRD_UsageScene::media);
    const HRD_ButtonControlsProfile call = record.controlsFor(HRD_UsageScene::call);
    HeadsetCommandSender* target = sender();
    if (target == nullptr) {
        return;
    }
    // Logged only when there is a device manager to queue the frames.
    logInfo("send touch control cmd");
    using Key = HRD_CMDTouchControlKeyEnum;
    // Each frame carries both scenes at once. The record has no triple-tap field, so the
    // triple-click keys are fixed at 0.
    const HeadsetRondel3ButtonKeys top{.mediaClickKey = touchKey<Key>(media.topBtnTap1x),
                                       .mediaDoubleClickKey = touchKey<Key>(media.topBtnTap2x),
                                       .mediaTripleClickKey = 0,
                                       .mediaPressHold = touchKey<Key>(media.topBtnHold),
                                       .phoneClickKey = touchKey<Key>(call.topBtnTap1x),
                                       .phoneDoubleClickKey = touchKey<Key>(call.topBtnTap2x),
                                       .phoneTripleClickKey = 0,
                                       .phonePressHold = touchKey<Key>(call.topBtnHold)};
    const HeadsetRondel3ButtonKeys power{.mediaClickKey = touchKey<Key>(media.powerBtnTap1x),
                                         .mediaDoubleClickKey = touchKey<Key>(media.powerBtnTap2x),
                                         .mediaTripleClickKey = 0,
                                         .mediaPressHold = touchKey<Key>(media.powerBtnHold),
                                         .phoneClickKey = touchKey<Key>(call.powerBtnTap1x),
                                         .phoneDoubleClickKey = touchKey<Key>(call.powerBtnTap2x),
                                         .phoneTripleClickKey = 0,
                                         .phonePressHold = touchKey<Key>(call.powerBtnHold)};
    // The rocker has its own layout, with plus and minus side by side and no double or triple
    // click. Designated initializers must stay in the struct's declaration order.
    const HeadsetRondel3VolumeButtonKeys rocker{
        .btnAddMediaClickKey = touchKey<Key>(media.volRockerPlusTap1x),
        .btnAddMediaPressHold = touchKey<Key>(media.volRockerPlusHold),
        .btnMinusMediaClickKey = touchKey<Key>(media.volRockerMinusTap1x),
        .btnMinusMediaPressHold = touchKey<Key>(media.volRockerMinusHold),
        .btnAddPhoneClickKey = touchKey<Key>(call.volRockerPlusTap1x),
        .btnAddPhonePressHold = touchKey<Key>(call.volRockerPlusHold),
        .btnMinusPhoneClickKey = touchKey<Key>(call.volRockerMinusTap1x),
        .btnMinusPhonePressHold = touchKey<Key>(call.volRockerMinusHold)};
    target->enqueueSendCMD(HeadsetRondel3CMDBuilderUtil::touchControlButtonTopSetCMDSend(top));
    target->enqueueSendCMD(
        HeadsetRondel3CMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(power));
    target->enqueueSendCMD(
        HeadsetRondel3CMDBuilderUtil::touchControlButtonVolumeAddMinusSetCMDSend(rocker));
}

}  // namespace quorvel

/*
 * Turns each send operation into a single frame: a static builder makes it and enqueueSendCMD,
 * which a derived class must supply, receives it. No state is kept here, so frames are handed over
 * in the order of the calls. The touch-control frame comes from the Corvane builder, the others
 * from the Pallix one.
 */
#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"

#include "Device/Headset/Corvane/HeadsetCorvaneCMDUtils.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"

namespace quorvel {

void FrameBuildingHeadsetCommandSender::SendHearYourselfVolumeSetCMD(std::uint8_t volume) {
    enqueueSendCMD(HeadsetPallixCMDBuilderUtil::hearYourselfVolumeSetCMDSend(volume));
}

void FrameBuildingHeadsetCommandSender::SendMicVolumeSetCMD(std::uint8_t volume) {
    enqueueSendCMD(HeadsetPallixCMDBuilderUtil::micVolumeSetCMDSend(volume));
}

void FrameBuildingHeadsetCommandSender::SendSafeHearingSetCMD(std::uint8_t level) {
    enqueueSendCMD(HeadsetPallixCMDBuilderUtil::safeHearingSetCMDSend(level));
}

void FrameBuildingHeadsetCommandSender::SendSoundEQCustomSetCMD(const std::optional<Bytes>& bands) {
    enqueueSendCMD(HeadsetPallixCMDBuilderUtil::soundEQCustomSetCMDSend(bands));
}

// The values arrive already multiplied by 100, so a slider at 2.5 is passed as 250; scaling again
// here would be wrong.
void FrameBuildingHeadsetCommandSender::SendVoiceEQSetCMD(std::int16_t bass, std::int16_t mids,
                                                          std::int16_t highs) {
    enqueueSendCMD(HeadsetPallixCMDBuilderUtil::voiceEQSetCMDSend(bass, mids, highs));
}

void FrameBuildingHeadsetCommandSender::SendTouchControlSetCMD(std::uint8_t clickKey,
                                                               std::uint8_t doubleClickKey,
                                                               std::uint8_t tripleClickKey) {
    enqueueSendCMD(HeadsetCorvaneCMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(
        clickKey, doubleClickKey, tripleClickKey));
}

}  // namespace quorvel

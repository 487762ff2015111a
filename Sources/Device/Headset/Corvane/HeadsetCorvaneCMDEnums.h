/*
 * Fixes, at compile time, the value ranges and feature switches by which code templated on the
 * headset line adapts to Corvane.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Device/Headset/Common/HeadsetCMDEnums.h"
#include "Device/Headset/Common/HeadsetLineEnums.h"

namespace quorvel {

// The Corvane line's names for the shared command enumerations, and its own ranges.
using HCV_CMDTypeEnum = HeadsetCMDTypeEnum;
using HCV_CMDStatusEnum = HeadsetCMDStatusEnum;
using HCV_CMDSwitchEQSoundEnums = HeadsetCMDSwitchEQSoundEnums;
using HCV_OpenStatusEnum = HeadsetOpenStatusEnum;
using HCV_CMDSafeHearingEnum = HeadsetCMDSafeHearingEnum;
using HCV_CMDYourVoiceEQRangeEnum = HeadsetCMDYourVoiceEQRangeEnum;
using HCV_CMDSoundEQRangeEnum = HeadsetCMDSoundEQRange<-20, 0, -7>::Enum;
using HCV_CMDSoundEQFrequencyEnum = HeadsetCMDSoundEQFrequencyEnum;
using HCV_CMDMicLevelRangeEnum = HeadsetCMDRange<int, 50, 255>::Enum;
using HCV_CMDSoundEQTypeEnum = HeadsetCMDSoundEQTypeEnum;
using HCV_CMDTouchControlKeyEnum = HeadsetCMDTouchControlKeyEnum;

// Must be visible before anything uses HeadsetLineEnums for Corvane, as a specialization declared
// after its first use is ill-formed. The ranges above give sound EQ -20 to 0 with default -7, and
// mic level 50 to 255.
template <>
struct HeadsetLineEnums<HeadsetSubtype::corvane> {
    using SafeHearing = HCV_CMDSafeHearingEnum;
    using MicLevelRange = HCV_CMDMicLevelRangeEnum;
    using SoundEQRange = HCV_CMDSoundEQRangeEnum;
    using YourVoiceEQRange = HCV_CMDYourVoiceEQRangeEnum;
    using SoundEQType = HCV_CMDSoundEQTypeEnum;
    using TouchControlKey = HCV_CMDTouchControlKeyEnum;
    static constexpr int hearYourselfMin = 0;
    static constexpr int hearYourselfMax = 255;
    // Matches the three key parameters of touchControlButtonMultiFunctionSetCMDSend in the Corvane
    // builder; the two have to change together.
    static constexpr std::size_t multiFunctionSetKeys = 3;
    static constexpr bool volumeKnob = false;
    static constexpr bool topAndVolumeButtons = false;
    static constexpr bool encLevel = false;
    static constexpr bool spatialAudio = false;
};

}  // namespace quorvel

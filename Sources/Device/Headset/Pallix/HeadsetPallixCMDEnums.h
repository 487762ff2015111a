/*
 * Fixes, at compile time, the value ranges and feature switches by which code templated on the
 * headset line adapts to Pallix.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Device/Headset/Common/HeadsetCMDEnums.h"
#include "Device/Headset/Common/HeadsetLineEnums.h"

namespace quorvel {

// The Pallix line's names for the shared command enumerations, and its own ranges.
using HPX_CMDTypeEnum = HeadsetCMDTypeEnum;
using HPX_CMDStatusEnum = HeadsetCMDStatusEnum;
using HPX_CMDSwitchEQSoundEnums = HeadsetCMDSwitchEQSoundEnums;
using HPX_OpenStatusEnum = HeadsetOpenStatusEnum;
using HPX_CMDSafeHearingEnum = HeadsetCMDSafeHearingEnum;
using HPX_CMDYourVoiceEQRangeEnum = HeadsetCMDYourVoiceEQRangeEnum;
using HPX_CMDSoundEQRangeEnum = HeadsetCMDSoundEQRange<-12, 12, 0>::Enum;
using HPX_CMDSoundEQFrequencyEnum = HeadsetCMDSoundEQFrequencyEnum;
using HPX_CMDMicLevelRangeEnum = HeadsetCMDRange<int, 0, 15>::Enum;
using HPX_CMDSoundEQTypeEnum = HeadsetCMDSoundEQTypeEnum;
using HPX_CMDTouchControlKeyEnum = HeadsetCMDTouchControlKeyEnum;

// Must be visible before anything uses HeadsetLineEnums for Pallix. The ranges above give sound EQ
// -12 to 12 with default 0, and mic level 0 to 15.
template <>
struct HeadsetLineEnums<HeadsetSubtype::pallix> {
    using SafeHearing = HPX_CMDSafeHearingEnum;
    using MicLevelRange = HPX_CMDMicLevelRangeEnum;
    using SoundEQRange = HPX_CMDSoundEQRangeEnum;
    using YourVoiceEQRange = HPX_CMDYourVoiceEQRangeEnum;
    using SoundEQType = HPX_CMDSoundEQTypeEnum;
    using TouchControlKey = HPX_CMDTouchControlKeyEnum;
    static constexpr int hearYourselfMin = 0;
    static constexpr int hearYourselfMax = 255;
    // Matches the four key parameters of the Pallix multi-function set command, which has no
    // press-twist key; the two have to change together.
    static constexpr std::size_t multiFunctionSetKeys = 4;
    // Goes with the knob record in HPX_DataModel and with the builder's two volume knob commands.
    static constexpr bool volumeKnob = true;
    static constexpr bool topAndVolumeButtons = false;
    static constexpr bool encLevel = false;
    static constexpr bool spatialAudio = true;
};

}  // namespace quorvel

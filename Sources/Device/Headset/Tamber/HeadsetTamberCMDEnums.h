/*
 * Gives the Tamber line its names for the shared enumerations and the compile-time facts that
 * templates over HeadsetSubtype read from HeadsetLineEnums. Sound-EQ types and touch keys are the
 * shared ones here, while Rondel 3 defines its own, so raw values should not be carried from one
 * line to the other.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Device/Headset/Common/HeadsetCMDEnums.h"
#include "Device/Headset/Common/HeadsetLineEnums.h"

namespace quorvel {

// The Tamber line's names for the shared command enumerations, and its own ranges.
using HTB_CMDTypeEnum = HeadsetCMDTypeEnum;
using HTB_CMDStatusEnum = HeadsetCMDStatusEnum;
using HTB_CMDSwitchEQSoundEnums = HeadsetCMDSwitchEQSoundEnums;
using HTB_OpenStatusEnum = HeadsetOpenStatusEnum;
using HTB_CMDSafeHearingEnum = HeadsetCMDSafeHearingEnum;
using HTB_CMDYourVoiceEQRangeEnum = HeadsetCMDYourVoiceEQRangeEnum;
using HTB_CMDSoundEQRangeEnum = HeadsetCMDSoundEQRange<-20, 0, -7>::Enum;
using HTB_CMDSoundEQFrequencyEnum = HeadsetCMDSoundEQFrequencyEnum;
using HTB_CMDMicLevelRangeEnum = HeadsetCMDRange<int, 50, 255>::Enum;
using HTB_CMDSoundEQTypeEnum = HeadsetCMDSoundEQTypeEnum;
using HTB_CMDTouchControlKeyEnum = HeadsetCMDTouchControlKeyEnum;

// Hear-yourself (sidetone) levels: 5 is the loudest, 25 switches it off.
enum class HTB_CMDHearYourselfRangeEnum : int { loudest = 5, off = 25 };

// Holds just the two named ends, 5 and 25, not the levels between them.
constexpr auto allCasesOf(HTB_CMDHearYourselfRangeEnum) {
    return std::array{HTB_CMDHearYourselfRangeEnum::loudest, HTB_CMDHearYourselfRangeEnum::off};
}

template <>
struct HeadsetLineEnums<HeadsetSubtype::tamber> {
    using SafeHearing = HTB_CMDSafeHearingEnum;
    using MicLevelRange = HTB_CMDMicLevelRangeEnum;
    using SoundEQRange = HTB_CMDSoundEQRangeEnum;
    using YourVoiceEQRange = HTB_CMDYourVoiceEQRangeEnum;
    using SoundEQType = HTB_CMDSoundEQTypeEnum;
    using TouchControlKey = HTB_CMDTouchControlKeyEnum;
    // The scale runs against the loudness: the numeric minimum is the loudest setting and the
    // maximum is off. Code that treats a larger value as louder would be wrong for this line.
    static constexpr int hearYourselfMin = enumRawValue(HTB_CMDHearYourselfRangeEnum::loudest);
    static constexpr int hearYourselfMax = enumRawValue(HTB_CMDHearYourselfRangeEnum::off);
    // One scene only, so half of Rondel 3's eight keys.
    static constexpr std::size_t multiFunctionSetKeys = 4;
    // The reverse of Rondel 3, which has top and volume buttons and no knob.
    static constexpr bool volumeKnob = true;
    static constexpr bool topAndVolumeButtons = false;
    static constexpr bool encLevel = false;
    static constexpr bool spatialAudio = false;
};

}  // namespace quorvel

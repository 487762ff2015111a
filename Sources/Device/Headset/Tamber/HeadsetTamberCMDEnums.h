#pragma once

#include <array>
#include <cstdint>

#include "Device/Headset/Common/HeadsetCMDEnums.h"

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

constexpr auto allCasesOf(HTB_CMDHearYourselfRangeEnum) {
    return std::array{HTB_CMDHearYourselfRangeEnum::loudest, HTB_CMDHearYourselfRangeEnum::off};
}

}  // namespace quorvel

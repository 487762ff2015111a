#pragma once

#include <array>
#include <cstdint>

#include "Device/Headset/Common/HeadsetCMDEnums.h"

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

}  // namespace quorvel

#pragma once

#include <array>
#include <cstdint>

#include "Device/Headset/Common/HeadsetCMDEnums.h"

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

}  // namespace quorvel

/*
 * Gives the Rondel 3 line its value sets and the compile-time facts that set it apart from the
 * other lines. The enumerations carry the raw bytes, the allCasesOf overloads list their values,
 * and the HeadsetLineEnums specialization gathers types and switches under the subtype. A template
 * over HeadsetSubtype can then read everything from that one place, with no test at run time.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Device/Headset/Common/HeadsetCMDEnums.h"
#include "Device/Headset/Common/HeadsetLineEnums.h"

namespace quorvel {

// The Rondel 3 line's names for the shared command enumerations, and its own ranges.
using HRD_CMDTypeEnum = HeadsetCMDTypeEnum;
using HRD_CMDStatusEnum = HeadsetCMDStatusEnum;
using HRD_CMDSwitchEQSoundEnums = HeadsetCMDSwitchEQSoundEnums;
using HRD_OpenStatusEnum = HeadsetOpenStatusEnum;
using HRD_CMDSafeHearingEnum = HeadsetCMDSafeHearingEnum;
using HRD_CMDYourVoiceEQRangeEnum = HeadsetCMDYourVoiceEQRangeEnum;
using HRD_CMDSoundEQRangeEnum = HeadsetCMDSoundEQRange<-20, 0, -7>::Enum;
using HRD_CMDSoundEQFrequencyEnum = HeadsetCMDSoundEQFrequencyEnum;
using HRD_CMDMicLevelRangeEnum = HeadsetCMDRange<int, 50, 255>::Enum;

// Sound-EQ modes of the Rondel 3 line.
enum class HRD_CMDSoundEQTypeEnum : std::uint8_t { voice = 0, music = 1, custom = 2 };

// The argument only picks the overload by its type; its value is ignored. The list is kept by
// hand, so a new enumerator has to be added here as well.
constexpr auto allCasesOf(HRD_CMDSoundEQTypeEnum) {
    return std::array{HRD_CMDSoundEQTypeEnum::voice, HRD_CMDSoundEQTypeEnum::music,
                      HRD_CMDSoundEQTypeEnum::custom};
}

// Button functions of the Rondel 3 line; the raw value is the byte the headset receives.
enum class HRD_CMDTouchControlKeyEnum : std::uint8_t {
    none = 0,
    playPause = 1,
    previousTrack = 2,
    nextTrack = 3,
    volumeUp = 4,
    volumeDown = 5,
    mute = 6,
    googleSiri = 7,
    answerHangUp = 8,
    hearYourself = 9,
    rejectCall = 10,
    switchEQ = 11,
};

// Listed in raw-value order from 0 to 11, so an element's index equals its raw value: index 7 is
// googleSiri.
constexpr auto allCasesOf(HRD_CMDTouchControlKeyEnum) {
    using K = HRD_CMDTouchControlKeyEnum;
    return std::array{K::none,         K::playPause,    K::previousTrack, K::nextTrack,
                      K::volumeUp,     K::volumeDown,   K::mute,          K::googleSiri,
                      K::answerHangUp, K::hearYourself, K::rejectCall,    K::switchEQ};
}

// Noise-cancelling level, the payload of an ENC-level set.
enum class HRD_CMDEncLevelEnum : std::uint8_t { off = 0, highest = 1 };

constexpr auto allCasesOf(HRD_CMDEncLevelEnum) {
    return std::array{HRD_CMDEncLevelEnum::off, HRD_CMDEncLevelEnum::highest};
}

template <>
struct HeadsetLineEnums<HeadsetSubtype::rondel3> {
    using SafeHearing = HRD_CMDSafeHearingEnum;
    using MicLevelRange = HRD_CMDMicLevelRangeEnum;
    using SoundEQRange = HRD_CMDSoundEQRangeEnum;
    using YourVoiceEQRange = HRD_CMDYourVoiceEQRangeEnum;
    using SoundEQType = HRD_CMDSoundEQTypeEnum;
    using TouchControlKey = HRD_CMDTouchControlKeyEnum;
    // Both ends belong to the range, which covers every value of one byte. Tamber has a much
    // narrower one, 5 to 25.
    static constexpr int hearYourselfMin = 0;
    static constexpr int hearYourselfMax = 255;
    // Four media keys followed by four phone-call keys, the same eight bytes that
    // HeadsetRondel3ButtonKeys::bytes() returns. The two must change together.
    static constexpr std::size_t multiFunctionSetKeys = 8;
    static constexpr bool volumeKnob = false;
    static constexpr bool topAndVolumeButtons = true;
    static constexpr bool encLevel = true;
    static constexpr bool spatialAudio = false;
};

}  // namespace quorvel

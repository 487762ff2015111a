/*
 * Gives names to the raw numbers that headset commands, answers and settings use, and to the
 * bounds of their value ranges. Each enumeration comes with an `allCasesOf` overload, which
 * `enumFromRawValue` walks in order to turn a raw number into a case, or into nothing when no case
 * matches. An enumerator and its list must therefore change together: one left out of the list
 * still compiles, but its raw number no longer leads to it. The echo check takes its success
 * status from here, and the custom-EQ conversion its band count.
 */
#pragma once

#include <array>
#include <cstdint>

#include "Device/Common/EnumCases.h"

namespace quorvel {

// The command codes of every headset line. A request's answer carries the request's code plus one;
// 0x74 and 0x84 are sent by the headset on its own. The case order is the table's order, request
// before answer, dongle product before dongle version.
enum class HeadsetCMDTypeEnum : std::uint8_t {
    // No command has code 0, so a value-initialised `HeadsetCMDTypeEnum{}` names none of them.
    deviceProductGetCMDSend = 0x01,
    deviceProductGetCMDResponse = 0x02,
    deviceVersionGetCMDSend = 0x03,
    deviceVersionGetCMDResponse = 0x04,
    // This pair has higher codes than the dongle version and battery pairs that follow it, so
    // sorting the cases by value would change the order in which a walk over the list meets them.
    dongleProductGetCMDSend = 0x09,
    dongleProductGetCMDResponse = 0x0A,
    dongleVersionGetCMDSend = 0x05,
    dongleVersionGetCMDResponse = 0x06,
    batteryInfoGetCMDSend = 0x07,
    batteryInfoGetCMDResponse = 0x08,
    // A setting that can be read and written takes four codes: read request, its answer, write
    // request, its answer, here 0x10 to 0x13.
    playVolumeGetCMDSend = 0x10,
    playVolumeGetCMDResponse = 0x11,
    playVolumeSetCMDSend = 0x12,
    playVolumeSetCMDResponse = 0x13,
    safeHearingGetCMDSend = 0x20,
    safeHearingGetCMDResponse = 0x21,
    safeHearingSetCMDSend = 0x22,
    safeHearingSetCMDResponse = 0x23,
    micVolumeGetCMDSend = 0x30,
    micVolumeGetCMDResponse = 0x31,
    micVolumeSetCMDSend = 0x32,
    micVolumeSetCMDResponse = 0x33,
    voiceEQGetCMDSend = 0x40,
    voiceEQGetCMDResponse = 0x41,
    voiceEQSetCMDSend = 0x42,
    voiceEQSetCMDResponse = 0x43,
    hearYourselfVolumeGetCMDSend = 0x50,
    hearYourselfVolumeGetCMDResponse = 0x51,
    hearYourselfVolumeSetCMDSend = 0x52,
    hearYourselfVolumeSetCMDResponse = 0x53,
    touchControlButtonMultiFunctionGetCMDSend = 0x60,
    touchControlButtonMultiFunctionGetCMDResponse = 0x61,
    touchControlButtonMultiFunctionSetCMDSend = 0x62,
    touchControlButtonMultiFunctionSetCMDResponse = 0x63,
    touchControlButtonVolumeKnobGetCMDSend = 0x64,
    touchControlButtonVolumeKnobGetCMDResponse = 0x65,
    touchControlButtonVolumeKnobSetCMDSend = 0x66,
    touchControlButtonVolumeKnobSetCMDResponse = 0x67,
    touchControlButtonVolumeAddMinusGetCMDSend = 0x68,
    touchControlButtonVolumeAddMinusGetCMDResponse = 0x69,
    touchControlButtonVolumeAddMinusSetCMDSend = 0x6A,
    touchControlButtonVolumeAddMinusSetCMDResponse = 0x6B,
    touchControlButtonTopGetCMDSend = 0x6C,
    touchControlButtonTopGetCMDResponse = 0x6D,
    touchControlButtonTopSetCMDSend = 0x6E,
    touchControlButtonTopSetCMDResponse = 0x6F,
    soundEQGetCMDSend = 0x70,
    soundEQGetCMDResponse = 0x71,
    soundEQSetCMDSend = 0x72,
    soundEQSetCMDResponse = 0x73,
    // Here the headset speaks first, so the roles turn round: 0x74 arrives unasked, and 0x75 is
    // the code paired with it under the same plus-one rule.
    soundEQCMDReceive = 0x74,
    soundEQCMDResponse = 0x75,
    soundEQCustomGetCMDSend = 0x76,
    soundEQCustomGetCMDResponse = 0x77,
    soundEQCustomSetCMDSend = 0x78,
    soundEQCustomSetCMDResponse = 0x79,
    // The microphone status has a read pair and a headset-sent pair but no pair to set it. 0x82
    // and 0x83 name no case, so looking up either gives nothing.
    micStatusGetCMDSend = 0x80,
    micStatusGetCMDResponse = 0x81,
    micStatusCMDReceive = 0x84,
    micStatusCMDResponse = 0x85,
    hearYourselfStatusGetCMDSend = 0x90,
    // Spelled with a capital H, unlike its neighbours; the case list below uses the same spelling,
    // so a rename has to change both.
    HearYourselfStatusGetCMDResponse = 0x91,
    hearYourselfStatusSetCMDSend = 0x92,
    hearYourselfStatusSetCMDResponse = 0x93,
    spatialAudioStatusGetCMDSend = 0xA0,
    spatialAudioStatusGetCMDResponse = 0xA1,
    spatialAudioStatusSetCMDSend = 0xA2,
    spatialAudioStatusSetCMDResponse = 0xA3,
    encLevelGetCMDSend = 0xB0,
    encLevelGetCMDResponse = 0xB1,
    encLevelSetCMDSend = 0xB2,
    encLevelSetCMDResponse = 0xB3,
};

// The parameter has no name because only its type counts: it selects the overload.
// `enumFromRawValue` passes `Enum{}`, which is 0 and no command here, and that does no harm as the
// value is never read.
constexpr auto allCasesOf(HeadsetCMDTypeEnum) {
    using T = HeadsetCMDTypeEnum;
    // The array's size is deduced from the entries, so a new code needs only its own entry. With
    // this list 0x74 turns into `soundEQCMDReceive`, while 0x0B, which no entry has, turns into
    // nothing.
    return std::array{T::deviceProductGetCMDSend,
                      T::deviceProductGetCMDResponse,
                      T::deviceVersionGetCMDSend,
                      T::deviceVersionGetCMDResponse,
                      T::dongleProductGetCMDSend,
                      T::dongleProductGetCMDResponse,
                      T::dongleVersionGetCMDSend,
                      T::dongleVersionGetCMDResponse,
                      T::batteryInfoGetCMDSend,
                      T::batteryInfoGetCMDResponse,
                      T::playVolumeGetCMDSend,
                      T::playVolumeGetCMDResponse,
                      T::playVolumeSetCMDSend,
                      T::playVolumeSetCMDResponse,
                      T::safeHearingGetCMDSend,
                      T::safeHearingGetCMDResponse,
                      T::safeHearingSetCMDSend,
                      T::safeHearingSetCMDResponse,
                      T::micVolumeGetCMDSend,
                      T::micVolumeGetCMDResponse,
                      T::micVolumeSetCMDSend,
                      T::micVolumeSetCMDResponse,
                      T::voiceEQGetCMDSend,
                      T::voiceEQGetCMDResponse,
                      T::voiceEQSetCMDSend,
                      T::voiceEQSetCMDResponse,
                      T::hearYourselfVolumeGetCMDSend,
                      T::hearYourselfVolumeGetCMDResponse,
                      T::hearYourselfVolumeSetCMDSend,
                      T::hearYourselfVolumeSetCMDResponse,
                      T::touchControlButtonMultiFunctionGetCMDSend,
                      T::touchControlButtonMultiFunctionGetCMDResponse,
                      T::touchControlButtonMultiFunctionSetCMDSend,
                      T::touchControlButtonMultiFunctionSetCMDResponse,
                      T::touchControlButtonVolumeKnobGetCMDSend,
                      T::touchControlButtonVolumeKnobGetCMDResponse,
                      T::touchControlButtonVolumeKnobSetCMDSend,
                      T::touchControlButtonVolumeKnobSetCMDResponse,
                      T::touchControlButtonVolumeAddMinusGetCMDSend,
                      T::touchControlButtonVolumeAddMinusGetCMDResponse,
                      T::touchControlButtonVolumeAddMinusSetCMDSend,
                      T::touchControlButtonVolumeAddMinusSetCMDResponse,
                      T::touchControlButtonTopGetCMDSend,
                      T::touchControlButtonTopGetCMDResponse,
                      T::touchControlButtonTopSetCMDSend,
                      T::touchControlButtonTopSetCMDResponse,
                      T::soundEQGetCMDSend,
                      T::soundEQGetCMDResponse,
                      T::soundEQSetCMDSend,
                      T::soundEQSetCMDResponse,
                      T::soundEQCMDReceive,
                      T::soundEQCMDResponse,
                      T::soundEQCustomGetCMDSend,
                      T::soundEQCustomGetCMDResponse,
                      T::soundEQCustomSetCMDSend,
                      T::soundEQCustomSetCMDResponse,
                      T::micStatusGetCMDSend,
                      T::micStatusGetCMDResponse,
                      T::micStatusCMDReceive,
                      T::micStatusCMDResponse,
                      T::hearYourselfStatusGetCMDSend,
                      T::HearYourselfStatusGetCMDResponse,
                      T::hearYourselfStatusSetCMDSend,
                      T::hearYourselfStatusSetCMDResponse,
                      T::spatialAudioStatusGetCMDSend,
                      T::spatialAudioStatusGetCMDResponse,
                      T::spatialAudioStatusSetCMDSend,
                      T::spatialAudioStatusSetCMDResponse,
                      T::encLevelGetCMDSend,
                      T::encLevelGetCMDResponse,
                      T::encLevelSetCMDSend,
                      T::encLevelSetCMDResponse};
}

// The first payload byte of every answer and report.
enum class HeadsetCMDStatusEnum : std::uint8_t { failed = 0, success = 1, offline = 2 };

constexpr auto allCasesOf(HeadsetCMDStatusEnum) {
    using S = HeadsetCMDStatusEnum;
    // A status byte of 3 or more matches no entry, so a look-up keeps it apart from `failed`
    // instead of folding it into 0.
    return std::array{S::failed, S::success, S::offline};
}

// First payload byte of a sound-EQ set: whether the headset plays its EQ-switch sound.
enum class HeadsetCMDSwitchEQSoundEnums : std::uint8_t { none = 0, playSound = 1 };

constexpr auto allCasesOf(HeadsetCMDSwitchEQSoundEnums) {
    // Only 0 and 1 turn into a case; the byte is not read as "anything but zero means play".
    return std::array{HeadsetCMDSwitchEQSoundEnums::none, HeadsetCMDSwitchEQSoundEnums::playSound};
}

// State of a device manager's reader thread.
enum class HeadsetOpenStatusEnum : int { close = 0, open = 1 };

constexpr auto allCasesOf(HeadsetOpenStatusEnum) {
    // `close` is 0, so it is also what a value-initialised status holds.
    return std::array{HeadsetOpenStatusEnum::close, HeadsetOpenStatusEnum::open};
}

// The numbers do not rise with the level: 1 stands for 95 and 2 for 85, so comparing raw values
// does not compare loudness limits.
enum class HeadsetCMDSafeHearingEnum : std::uint8_t { non = 0, db95 = 1, db85 = 2 };

constexpr auto allCasesOf(HeadsetCMDSafeHearingEnum) {
    using S = HeadsetCMDSafeHearingEnum;
    return std::array{S::non, S::db95, S::db85};
}

// The nine bands of the custom EQ in band order, and their number. There is no 250 Hz band.
enum class HeadsetCMDSoundEQFrequencyEnum : int {
    // The bands run from 0 without a gap, so a band's value can serve as its index in a list of
    // nine.
    rate32 = 0,
    rate64 = 1,
    rate125 = 2,
    // Index 3 is 500, not 250: a frequency cannot be worked out by doubling 32 once per index,
    // which holds only up to index 2.
    rate500 = 3,
    rate1K = 4,
    rate2K = 5,
    rate4K = 6,
    rate8K = 7,
    rate16K = 8,
    // Equals the number of bands only while they count up from 0 and this stays last. A new band
    // goes before it and moves it up by one, which also lengthens the custom-EQ payload by two
    // bytes.
    count = 9,
};

constexpr auto allCasesOf(HeadsetCMDSoundEQFrequencyEnum) {
    using F = HeadsetCMDSoundEQFrequencyEnum;
    // `count` is listed too, so a walk over the cases gives ten entries, and raw value 9 turns
    // into `count`, which is no band. Code that wants bands alone has to stop before it.
    return std::array{F::rate32, F::rate64, F::rate125, F::rate500, F::rate1K,
                      F::rate2K, F::rate4K, F::rate8K,  F::rate16K, F::count};
}

// A value range given as an enumeration of its bounds. The lines share the shape and differ in the
// numbers, so each line's range is one instance of this template.
template <typename Raw, Raw Min, Raw Max>
struct HeadsetCMDRange {
    // The enumeration belongs to its template instance. Different numbers give unrelated types,
    // while two aliases with the same raw type and bounds name one and the same type and cannot be
    // told apart by overloads.
    enum class Enum : Raw { min = Min, max = Max };
    // Defined as a friend so that argument-dependent lookup finds it through the enclosing struct;
    // a free template could not deduce the bounds from the nested type. Only the bounds are cases:
    // for -30 to 0, a raw -15 turns into nothing although it lies in the range, so a range check
    // has to compare with `min` and `max`.
    friend constexpr auto allCasesOf(Enum) { return std::array{Enum::min, Enum::max}; }
};

// The sound-EQ band range with its default band value (`default` is spelled `defaultValue`).
template <std::int16_t Min, std::int16_t Max, std::int16_t Default>
struct HeadsetCMDSoundEQRange {
    // The raw type is signed, and look-up compares by numeric value: 0xFFE2 held as an unsigned
    // 65506 does not match -30 until it is cast to a signed 16-bit number.
    enum class Enum : std::int16_t { min = Min, max = Max, defaultValue = Default };
    friend constexpr auto allCasesOf(Enum) {
        // A default equal to one of the bounds puts the same value in the list twice. Look-up
        // stops at the first match, and equal enumerators compare equal, so the result is the
        // same.
        return std::array{Enum::min, Enum::max, Enum::defaultValue};
    }
};

using HeadsetCMDYourVoiceEQRangeEnum = HeadsetCMDRange<std::int16_t, -30, 0>::Enum;

// Sound-EQ modes of the Corvane, Pallix and Tamber lines.
enum class HeadsetCMDSoundEQTypeEnum : std::uint8_t { gaming = 0, music = 1, custom = 2 };

constexpr auto allCasesOf(HeadsetCMDSoundEQTypeEnum) {
    using T = HeadsetCMDSoundEQTypeEnum;
    // The modes are 0 to 2; a raw 3 turns into nothing rather than into the nearest mode.
    return std::array{T::gaming, T::music, T::custom};
}

// Touch-gesture functions of the Corvane, Pallix and Tamber lines.
enum class HeadsetCMDTouchControlKeyEnum : std::uint8_t {
    // The zero value, so a value-initialised key means `non`.
    non = 0,
    reusePlayPauseAnswerPhone = 1,
    reuseSiriHearYourself = 2,
    switchEQ = 3,
    lastTrack = 4,
    nextTrack = 5,
    playPause = 6,
    volumeUp = 7,
    volumeDown = 8,
    googleSiri = 9,
    hearYourself = 10,
};

// The functions fill 0 to 10 without a gap, so 10 turns into `hearYourself` and 11 into nothing. A
// function added above needs its entry here before a raw value can lead to it.
constexpr auto allCasesOf(HeadsetCMDTouchControlKeyEnum) {
    using K = HeadsetCMDTouchControlKeyEnum;
    return std::array{K::non,
                      K::reusePlayPauseAnswerPhone,
                      K::reuseSiriHearYourself,
                      K::switchEQ,
                      K::lastTrack,
                      K::nextTrack,
                      K::playPause,
                      K::volumeUp,
                      K::volumeDown,
                      K::googleSiri,
                      K::hearYourself};
}

}  // namespace quorvel

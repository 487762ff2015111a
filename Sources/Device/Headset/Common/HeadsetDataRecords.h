#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Utils/ByteUtils.h"

namespace quorvel {

// The data a headset reports, one record per kind. Every field is absent until a frame fills it.
// A parser fills a fresh record and then hands it on as `std::shared_ptr<const T>`: from then on it
// is never changed, so the response record, the device data model and every screen can hold the
// same record on any thread.
template <typename T>
using HeadsetRecordPtr = std::shared_ptr<const T>;

struct HeadsetProductInfoData {
    std::optional<std::uint8_t> productType;
    std::optional<std::uint8_t> productModel;
    std::optional<std::uint8_t> platformType;
    std::optional<std::uint8_t> platformModel;
    std::optional<std::uint8_t> solutionId;
    std::optional<std::uint8_t> manufactureId;
    std::optional<Bytes> macInfo;

    friend bool operator==(const HeadsetProductInfoData&, const HeadsetProductInfoData&) = default;
};

struct HeadsetVersionInfoData {
    // The version numbers, most significant first; four for a complete version.
    std::optional<Bytes> version;

    friend bool operator==(const HeadsetVersionInfoData&, const HeadsetVersionInfoData&) = default;
};

struct HeadsetBatteryInfoData {
    std::optional<std::uint8_t> batteryLevel;

    friend bool operator==(const HeadsetBatteryInfoData&, const HeadsetBatteryInfoData&) = default;
};

struct HeadsetPlayVolumeData {
    std::optional<std::uint8_t> maxVolume;
    std::optional<std::uint8_t> currentVolume;

    friend bool operator==(const HeadsetPlayVolumeData&, const HeadsetPlayVolumeData&) = default;
};

struct HeadsetSafeHearingData {
    std::optional<std::uint8_t> level;

    friend bool operator==(const HeadsetSafeHearingData&, const HeadsetSafeHearingData&) = default;
};

struct HeadsetMicVolumeData {
    std::optional<std::uint8_t> volume;

    friend bool operator==(const HeadsetMicVolumeData&, const HeadsetMicVolumeData&) = default;
};

// Voice-EQ values as the headset sends them: screen values times 100.
struct HeadsetVoiceEQData {
    std::optional<std::int16_t> bass;
    std::optional<std::int16_t> mids;
    std::optional<std::int16_t> highs;

    friend bool operator==(const HeadsetVoiceEQData&, const HeadsetVoiceEQData&) = default;
};

struct HeadsetHearYourselfVolumeData {
    std::optional<std::uint8_t> volume;

    friend bool operator==(const HeadsetHearYourselfVolumeData&,
                           const HeadsetHearYourselfVolumeData&) = default;
};

struct HeadsetTouchControlData {
    std::optional<std::uint8_t> clickKey;
    std::optional<std::uint8_t> doubleClickKey;
    std::optional<std::uint8_t> tripleClickKey;
    std::optional<std::uint8_t> pressHoldKey;
    std::optional<std::uint8_t> pressTwistKey;
    std::optional<std::uint8_t> phoneClickKey;
    std::optional<std::uint8_t> phoneDoubleClickKey;
    std::optional<std::uint8_t> phoneTripleClickKey;
    std::optional<std::uint8_t> phonePressHoldKey;
    std::optional<std::uint8_t> phonePressTwistKey;

    friend bool operator==(const HeadsetTouchControlData&,
                           const HeadsetTouchControlData&) = default;
};

struct HeadsetSoundEQData {
    std::optional<std::uint8_t> soundEQType;
    std::optional<Bytes> soundEQBuffer;

    friend bool operator==(const HeadsetSoundEQData&, const HeadsetSoundEQData&) = default;
};

struct HeadsetMicStatusData {
    // 1: the microphone is open.
    std::optional<std::uint8_t> status;

    friend bool operator==(const HeadsetMicStatusData&, const HeadsetMicStatusData&) = default;
};

struct HeadsetHearYourselfStatusData {
    std::optional<std::uint8_t> status;

    friend bool operator==(const HeadsetHearYourselfStatusData&,
                           const HeadsetHearYourselfStatusData&) = default;
};

struct HeadsetENCLevelData {
    std::optional<std::uint8_t> level;

    friend bool operator==(const HeadsetENCLevelData&, const HeadsetENCLevelData&) = default;
};

}  // namespace quorvel

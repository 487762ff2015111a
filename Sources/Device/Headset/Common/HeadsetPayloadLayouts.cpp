/*
 * Turns the bytes of a received headset frame into typed records. split runs the frame check and
 * cuts the frame into head, length, type, data and checksum; its data part is the payload that the
 * other methods read at fixed offsets when they serve as the layout of parse. They start at offset
 * 1 because parse takes the status byte at offset 0 itself. Each call builds a new record and
 * keeps no state between calls.
 */
#include "Device/Headset/Common/HeadsetPayloadLayouts.h"

#include <array>

#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Utils/ByteUtils.h"

namespace quorvel {
namespace {

// ByteUtils takes signed offsets, hence the cast; a position past the end yields 0, so the layouts
// need no length checks of their own.
std::uint8_t byteAt(ByteView payload, std::size_t at) {
    return ByteUtils::getUInt8(payload, static_cast<std::ptrdiff_t>(at));
}

// Joins two bytes, low byte first, and then reinterprets them as signed: F9 FF becomes 0xFFF9,
// which is -7.
std::int16_t int16At(ByteView payload, std::size_t at) {
    return static_cast<std::int16_t>(
        ByteUtils::getUInt16LE(payload, static_cast<std::ptrdiff_t>(at)));
}

std::optional<Bytes> tailFrom(ByteView payload, std::size_t from) {
    return ByteUtils::subBytes(payload, static_cast<std::ptrdiff_t>(from));
}

// The member pointer selects both the record type and the field to fill, so a caller with a single
// value at offset 1 only has to name that field.
template <typename Record>
HeadsetRecordPtr<Record> oneByteRecord(ByteView payload,
                                       std::optional<std::uint8_t> Record::*field) {
    auto record = std::make_shared<Record>();
    (*record).*field = byteAt(payload, 1);
    return record;
}

}  // namespace

std::optional<HeadsetResourceModel> HeadsetPayloadLayouts::split(ByteView bytes) {
    const std::optional<Bytes> frame = HeadsetFrameCodec::checkFrame(bytes);
    // The size test must come before the sync tests, since short-circuiting is what keeps the
    // indexing here and below inside the frame.
    if (!frame || frame->size() < HeadsetFrameCodec::FRAME_OVERHEAD ||
        (*frame)[0] != HeadsetFrameCodec::SYNC_1 || (*frame)[1] != HeadsetFrameCodec::SYNC_2) {
        return std::nullopt;
    }
    HeadsetResourceModel model;
    model.head = Bytes{HeadsetFrameCodec::SYNC_1, HeadsetFrameCodec::SYNC_2};
    const std::uint8_t length = (*frame)[2];
    model.length = length;
    model.type = (*frame)[3];
    std::ptrdiff_t checksumAt = 4;
    // LEN is the payload size plus 3. With LEN 3 there is no payload, data stays absent and the
    // checksum is at offset 4; with LEN 5 the payload is the two bytes at 4 and 5 and the checksum
    // follows at 6.
    if (length >= 4) {
        model.data = ByteUtils::subBytes(*frame, 4, length - 3);
        checksumAt = length + 1;
    }
    // The checksum is stored low byte first and only recorded here, not compared.
    model.checksum = ByteUtils::getUInt16LE(*frame, checksumAt);
    return model;
}

HeadsetRecordPtr<HeadsetProductInfoData> HeadsetPayloadLayouts::productInfo(ByteView payload) {
    auto record = std::make_shared<HeadsetProductInfoData>();
    record->productType = byteAt(payload, 1);
    record->productModel = byteAt(payload, 2);
    record->platformType = byteAt(payload, 3);
    record->platformModel = byteAt(payload, 4);
    record->solutionId = byteAt(payload, 5);
    record->manufactureId = byteAt(payload, 6);
    Bytes mac(6, 0);
    // The address takes payload offsets 7 to 12 and keeps the order in which the bytes arrive.
    for (std::size_t i = 0; i < mac.size(); ++i) {
        mac[i] = byteAt(payload, 7 + i);
    }
    record->macInfo = std::move(mac);
    return record;
}

HeadsetRecordPtr<HeadsetVersionInfoData> HeadsetPayloadLayouts::versionInfo(ByteView payload) {
    auto record = std::make_shared<HeadsetVersionInfoData>();
    // Four raw bytes, offsets 1 to 4, so the payload needs at least five bytes with the status
    // byte counted.
    record->version = ByteUtils::subBytes(payload, 1, 4);
    return record;
}

HeadsetRecordPtr<HeadsetBatteryInfoData> HeadsetPayloadLayouts::batteryInfo(ByteView payload) {
    return oneByteRecord(payload, &HeadsetBatteryInfoData::batteryLevel);
}

HeadsetRecordPtr<HeadsetPlayVolumeData> HeadsetPayloadLayouts::playVolume(ByteView payload) {
    auto record = std::make_shared<HeadsetPlayVolumeData>();
    record->maxVolume = byteAt(payload, 1);
    record->currentVolume = byteAt(payload, 2);
    return record;
}

HeadsetRecordPtr<HeadsetSafeHearingData> HeadsetPayloadLayouts::safeHearing(ByteView payload) {
    return oneByteRecord(payload, &HeadsetSafeHearingData::level);
}

HeadsetRecordPtr<HeadsetMicVolumeData> HeadsetPayloadLayouts::micVolume(ByteView payload) {
    return oneByteRecord(payload, &HeadsetMicVolumeData::volume);
}

// Three signed 16-bit values side by side, which makes a full payload seven bytes long.
HeadsetRecordPtr<HeadsetVoiceEQData> HeadsetPayloadLayouts::voiceEQ(ByteView payload) {
    auto record = std::make_shared<HeadsetVoiceEQData>();
    record->bass = int16At(payload, 1);
    record->mids = int16At(payload, 3);
    record->highs = int16At(payload, 5);
    return record;
}

HeadsetRecordPtr<HeadsetHearYourselfVolumeData> HeadsetPayloadLayouts::hearYourselfVolume(
    ByteView payload) {
    return oneByteRecord(payload, &HeadsetHearYourselfVolumeData::volume);
}

HeadsetRecordPtr<HeadsetTouchControlData> HeadsetPayloadLayouts::touchControl(
    ByteView payload, std::size_t keyCount) {
    using Key = std::optional<std::uint8_t> HeadsetTouchControlData::*;
    static constexpr std::array<Key, 5> kKeys{
        &HeadsetTouchControlData::clickKey, &HeadsetTouchControlData::doubleClickKey,
        &HeadsetTouchControlData::tripleClickKey, &HeadsetTouchControlData::pressHoldKey,
        &HeadsetTouchControlData::pressTwistKey};
    auto record = std::make_shared<HeadsetTouchControlData>();
    // Both bounds matter: keyCount is the number of keys the caller wants, and the array size
    // stops a larger count from running past kKeys. A count of 3 reads offsets 1 to 3 and leaves
    // the press-hold and press-twist keys unset.
    for (std::size_t i = 0; i < keyCount && i < kKeys.size(); ++i) {
        (*record).*kKeys[i] = byteAt(payload, 1 + i);
    }
    return record;
}

HeadsetRecordPtr<HeadsetSoundEQData> HeadsetPayloadLayouts::soundEQ(ByteView payload) {
    auto record = std::make_shared<HeadsetSoundEQData>();
    record->soundEQType = byteAt(payload, 1);
    record->soundEQBuffer = tailFrom(payload, 2);
    return record;
}

// Fills the same record type as soundEQ but leaves soundEQType unset, so the buffer starts one
// byte earlier.
HeadsetRecordPtr<HeadsetSoundEQData> HeadsetPayloadLayouts::soundEQCustom(ByteView payload) {
    auto record = std::make_shared<HeadsetSoundEQData>();
    record->soundEQBuffer = tailFrom(payload, 1);
    return record;
}

HeadsetRecordPtr<HeadsetMicStatusData> HeadsetPayloadLayouts::micStatus(ByteView payload) {
    return oneByteRecord(payload, &HeadsetMicStatusData::status);
}

HeadsetRecordPtr<HeadsetHearYourselfStatusData> HeadsetPayloadLayouts::hearYourselfStatus(
    ByteView payload) {
    return oneByteRecord(payload, &HeadsetHearYourselfStatusData::status);
}

}  // namespace quorvel

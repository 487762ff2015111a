/*
 * Builds the command frames sent to a Pallix headset. Each method pairs a command code with its
 * payload and passes both on for framing: get commands go through empty, single values through
 * oneByte, and fixed groups of values through framed. Those paths dereference the built frame, as
 * their payload sizes are fixed and small. The two sound EQ set commands take a buffer of the
 * caller's size and therefore return an optional instead.
 */
#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"

#include <array>

#include "Device/Headset/Common/HeadsetCMDEnums.h"
#include "Utils/ByteUtils.h"

namespace quorvel {
namespace {

using T = HeadsetCMDTypeEnum;

// Get commands carry only their code, which makes the smallest frame: LEN 3, six bytes in all.
Bytes empty(T type) {
    return HeadsetPallixCMDBuilderUtil::buildEmptyCMD(enumRawValue(type));
}

Bytes oneByte(T type, std::uint8_t value) {
    return HeadsetPallixCMDBuilderUtil::buildByteCMD(enumRawValue(type), value);
}

// Payloads of the table always fit a frame.
Bytes framed(T type, ByteView payload) {
    // Dereferences without a check, so a payload whose size the caller controls must not come
    // through here.
    return *HeadsetFrameCodec::buildCMD(enumRawValue(type), payload);
}

}  // namespace

Bytes HeadsetPallixCMDBuilderUtil::buildEmptyCMD(std::uint8_t type) {
    return *HeadsetFrameCodec::buildCMD(type);
}

// The value becomes a payload of one byte, giving a frame with LEN 4.
Bytes HeadsetPallixCMDBuilderUtil::buildByteCMD(std::uint8_t type, std::uint8_t value) {
    const std::array<std::uint8_t, 1> payload{value};
    return *HeadsetFrameCodec::buildCMD(type, payload);
}

Bytes HeadsetPallixCMDBuilderUtil::deviceProductGetCMDSend() {
    return empty(T::deviceProductGetCMDSend);
}
Bytes HeadsetPallixCMDBuilderUtil::deviceVersionGetCMDSend() {
    return empty(T::deviceVersionGetCMDSend);
}
Bytes HeadsetPallixCMDBuilderUtil::dongleProductGetCMDSend() {
    return empty(T::dongleProductGetCMDSend);
}
Bytes HeadsetPallixCMDBuilderUtil::dongleVersionGetCMDSend() {
    return empty(T::dongleVersionGetCMDSend);
}
Bytes HeadsetPallixCMDBuilderUtil::batteryInfoGetCMDSend() {
    return empty(T::batteryInfoGetCMDSend);
}
Bytes HeadsetPallixCMDBuilderUtil::playVolumeGetCMDSend() {
    return empty(T::playVolumeGetCMDSend);
}

Bytes HeadsetPallixCMDBuilderUtil::playVolumeSetCMDSend(std::uint8_t volume) {
    return oneByte(T::playVolumeSetCMDSend, volume);
}

Bytes HeadsetPallixCMDBuilderUtil::safeHearingGetCMDSend() {
    return empty(T::safeHearingGetCMDSend);
}

Bytes HeadsetPallixCMDBuilderUtil::safeHearingSetCMDSend(std::uint8_t level) {
    return oneByte(T::safeHearingSetCMDSend, level);
}

Bytes HeadsetPallixCMDBuilderUtil::micVolumeGetCMDSend() {
    return empty(T::micVolumeGetCMDSend);
}

// The volume goes out unchanged; keeping it within the line's mic level range of 0 to 15 is up to
// the caller.
Bytes HeadsetPallixCMDBuilderUtil::micVolumeSetCMDSend(std::uint8_t volume) {
    return oneByte(T::micVolumeSetCMDSend, volume);
}

Bytes HeadsetPallixCMDBuilderUtil::voiceEQGetCMDSend() {
    return empty(T::voiceEQGetCMDSend);
}

Bytes HeadsetPallixCMDBuilderUtil::voiceEQSetCMDSend(std::int16_t bass, std::int16_t mids,
                                                     std::int16_t highs) {
    // The order bass, mids, highs is the one in which the voiceEQ layout reads the values back.
    const std::array<std::int16_t, 3> values{bass, mids, highs};
    // The converted bytes are a temporary that lives until the end of this statement, long enough
    // for framed to copy them into the frame.
    return framed(T::voiceEQSetCMDSend, HeadsetCMDDataConversions::int16ArrayToBytes(values));
}

Bytes HeadsetPallixCMDBuilderUtil::hearYourselfVolumeGetCMDSend() {
    return empty(T::hearYourselfVolumeGetCMDSend);
}

Bytes HeadsetPallixCMDBuilderUtil::hearYourselfVolumeSetCMDSend(std::uint8_t volume) {
    return oneByte(T::hearYourselfVolumeSetCMDSend, volume);
}

Bytes HeadsetPallixCMDBuilderUtil::touchControlButtonMultiFunctionGetCMDSend() {
    return empty(T::touchControlButtonMultiFunctionGetCMDSend);
}

Bytes HeadsetPallixCMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(
    std::uint8_t clickKey, std::uint8_t doubleClickKey, std::uint8_t tripleClickKey,
    std::uint8_t pressHoldKey) {
    // The position alone identifies a key, so the order must stay click, double, triple,
    // press-hold, as touchControl expects in the answer.
    const std::array<std::uint8_t, 4> keys{clickKey, doubleClickKey, tripleClickKey, pressHoldKey};
    return framed(T::touchControlButtonMultiFunctionSetCMDSend, keys);
}

Bytes HeadsetPallixCMDBuilderUtil::touchControlButtonVolumeKnobGetCMDSend() {
    return empty(T::touchControlButtonVolumeKnobGetCMDSend);
}

// Takes the four keys of the multi-function command plus press-twist as the fifth, which matches
// the full key list of touchControl.
Bytes HeadsetPallixCMDBuilderUtil::touchControlButtonVolumeKnobSetCMDSend(
    std::uint8_t clickKey, std::uint8_t doubleClickKey, std::uint8_t tripleClickKey,
    std::uint8_t pressHoldKey, std::uint8_t pressTwistKey) {
    const std::array<std::uint8_t, 5> keys{clickKey, doubleClickKey, tripleClickKey, pressHoldKey,
                                           pressTwistKey};
    return framed(T::touchControlButtonVolumeKnobSetCMDSend, keys);
}

Bytes HeadsetPallixCMDBuilderUtil::soundEQGetCMDSend() {
    return empty(T::soundEQGetCMDSend);
}

std::optional<Bytes> HeadsetPallixCMDBuilderUtil::soundEQSetCMDSend(
    std::uint8_t switchSound, std::uint8_t type, const std::optional<Bytes>& bands) {
    // The bands follow the two leading bytes directly. Nine bands of two bytes give a payload of
    // 20 bytes; without bands only the two leading bytes are sent.
    Bytes payload{switchSound, type};
    if (bands) {
        payload.insert(payload.end(), bands->begin(), bands->end());
    }
    // An empty result is passed on to the caller, since the size of bands is not limited here.
    return buildCMD(enumRawValue(T::soundEQSetCMDSend), payload);
}

Bytes HeadsetPallixCMDBuilderUtil::soundEQCustomGetCMDSend() {
    return empty(T::soundEQCustomGetCMDSend);
}

std::optional<Bytes> HeadsetPallixCMDBuilderUtil::soundEQCustomSetCMDSend(
    const std::optional<Bytes>& bands) {
    // An absent buffer and an empty one both give a frame without payload. The view refers to the
    // caller's bytes, so they are not copied first.
    return buildCMD(enumRawValue(T::soundEQCustomSetCMDSend),
                    bands ? ByteView(*bands) : ByteView());
}

Bytes HeadsetPallixCMDBuilderUtil::micStatusGetCMDSend() {
    return empty(T::micStatusGetCMDSend);
}

Bytes HeadsetPallixCMDBuilderUtil::hearYourselfStatusGetCMDSend() {
    return empty(T::hearYourselfStatusGetCMDSend);
}

Bytes HeadsetPallixCMDBuilderUtil::hearYourselfStatusSetCMDSend(std::uint8_t status,
                                                                std::uint16_t value) {
    // Only the lowest bit of status is sent, so 1 stays 1 while 2 becomes 0. The two zeros reserve
    // the place of value.
    std::array<std::uint8_t, 3> payload{static_cast<std::uint8_t>(status & 0x01U), 0, 0};
    // Low byte first at offsets 1 and 2: status 1 with value 300 (0x012C) gives the payload 01 2C
    // 01.
    ByteUtils::putUInt16LE(payload, 1, value);
    return framed(T::hearYourselfStatusSetCMDSend, payload);
}

}  // namespace quorvel

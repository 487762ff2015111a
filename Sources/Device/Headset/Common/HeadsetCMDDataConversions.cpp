/*
 * Converts between the headset's payload bytes and the values or texts used elsewhere. Both number
 * conversions go through the same little-endian helpers, so whole pairs survive a round trip, and
 * the custom-EQ payload is built on the first of them.
 */
#include "Device/Headset/Common/HeadsetCMDDataConversions.h"

#include "Device/Headset/Common/HeadsetCMDEnums.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

Bytes HeadsetCMDDataConversions::int16ArrayToBytes(std::span<const std::int16_t> values) {
    Bytes bytes(values.size() * 2, 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The cast keeps the bit pattern of a negative value: -2 becomes 0xFFFE and is stored as
        // FE FF.
        ByteUtils::putUInt16LE(bytes, static_cast<std::ptrdiff_t>(2 * i),
                               static_cast<std::uint16_t>(values[i]));
    }
    return bytes;
}

std::vector<std::int16_t> HeadsetCMDDataConversions::int16ArrayFromBytes(ByteView bytes) {
    // Rounds up, so 5 bytes give 3 values, the last one starting at index 4 with no second byte to
    // pair with.
    std::vector<std::int16_t> values((bytes.size() + 1) / 2, 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<std::int16_t>(
            ByteUtils::getUInt16LE(bytes, static_cast<std::ptrdiff_t>(2 * i)));
    }
    return values;
}

std::optional<std::string> HeadsetCMDDataConversions::versionString(
    const std::optional<Bytes>& version) {
    if (!version || version->size() != 4) {
        return std::nullopt;
    }
    const Bytes& v = *version;
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
           std::to_string(v[3]);
}

std::optional<std::string> HeadsetCMDDataConversions::productInfoString(
    const HeadsetProductInfoData* product) {
    if (product == nullptr) {
        return std::nullopt;
    }
    const auto number = [](const std::optional<std::uint8_t>& value) {
        return std::to_string(value.value_or(0));
    };
    return number(product->productType) + "." + number(product->productModel) + " " +
           number(product->platformType) + "." + number(product->platformModel) + " " +
           number(product->solutionId) + "." + number(product->manufactureId);
}

Bytes HeadsetCMDDataConversions::customEQBytes(std::int16_t value) {
    // Parentheses matter here: they ask for `count` copies of the value, where braces would make a
    // list of two numbers, 9 and the value.
    const std::vector<std::int16_t> bands(
        static_cast<std::size_t>(HeadsetCMDSoundEQFrequencyEnum::count), value);
    return int16ArrayToBytes(bands);
}

}  // namespace quorvel

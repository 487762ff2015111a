#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Device/Headset/Common/HeadsetDataRecords.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// Value conversions the lines share; each line's data utility offers the ones it has.
class HeadsetCMDDataConversions {
  public:
    HeadsetCMDDataConversions() = delete;

    // Two bytes per value, little-endian.
    static Bytes int16ArrayToBytes(std::span<const std::int16_t> values);
    // Byte pairs little-endian; with an odd count the last value is 0.
    static std::vector<std::int16_t> int16ArrayFromBytes(ByteView bytes);
    // "1.0.2.2" for exactly four bytes; nothing for an absent list or any other count.
    static std::optional<std::string> versionString(const std::optional<Bytes>& version);
    // "%d.%d %d.%d %d.%d" of the product record's six numbers (absent ones print as 0).
    static std::optional<std::string> productInfoString(const HeadsetProductInfoData* product);
    // Nine bands of `value` as 18 bytes, the payload of a custom-EQ set.
    static Bytes customEQBytes(std::int16_t value);
};

}  // namespace quorvel

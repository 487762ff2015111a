#pragma once

#include <cstdint>
#include <span>

#include "Utils/ByteUtils.h"

namespace quorvel {

class KVTHIDChecksum {
  public:
    KVTHIDChecksum() = delete;

    // The frames' check value: the sum of the bytes modulo 65536 (0 for no bytes).
    static std::uint16_t calculateChecksum(ByteView bytes);

    // Writes the check value of buffer[start, end) high byte first at buffer[offset]. Returns false
    // and leaves the buffer untouched when a position lies outside it.
    static bool appendChecksum(std::span<std::uint8_t> buffer, std::size_t start, std::size_t end,
                               std::size_t offset);

    // CRC-16/GSM: polynomial 0x1021, initial value 0, no reflection, final XOR 0xFFFF
    // (0xCE3C for "123456789"); 0xFFFF for no bytes.
    static std::uint16_t crc16_Count(ByteView bytes);
};

}  // namespace quorvel

/*
 * Computes two independent check values: a plain byte sum, which appendChecksum stores in a
 * buffer, and a table-driven CRC-16.
 */
#include "TransportKit/KVTHIDChecksum.h"

#include <array>

namespace quorvel {
namespace {

// Entry n is the remainder of byte n after eight shifts. Bits above 16 pile up in the 32-bit value
// and the cast cuts them off: entry 1 reaches 0x8000 after seven shifts and ends as 0x1021.
constexpr std::array<std::uint16_t, 256> makeGsmTable() {
    std::array<std::uint16_t, 256> table{};
    for (std::uint32_t value = 0; value < 256; ++value) {
        std::uint32_t crc = value << 8U;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000U) != 0 ? (crc << 1U) ^ 0x1021U : crc << 1U;
        }
        table[value] = static_cast<std::uint16_t>(crc);
    }
    return table;
}

constexpr auto kGsmTable = makeGsmTable();

}  // namespace

std::uint16_t KVTHIDChecksum::calculateChecksum(ByteView bytes) {
    std::uint32_t sum = 0;
    for (const auto byte : bytes) {
        sum += byte;
    }
    return static_cast<std::uint16_t>(sum & 0xFFFFU);
}

bool KVTHIDChecksum::appendChecksum(std::span<std::uint8_t> buffer, std::size_t start,
                                    std::size_t end, std::size_t offset) {
    if (start > end || end > buffer.size() || offset + 2 > buffer.size()) {
        return false;
    }
    // The sum is finished before the two bytes are stored, so offset may even lie inside the
    // summed range.
    const auto check = calculateChecksum(ByteView(buffer).subspan(start, end - start));
    buffer[offset] = static_cast<std::uint8_t>(check >> 8U);
    buffer[offset + 1] = static_cast<std::uint8_t>(check & 0xFFU);
    return true;
}

std::uint16_t KVTHIDChecksum::crc16_Count(ByteView bytes) {
    std::uint16_t crc = 0;
    for (const auto byte : bytes) {
        crc = static_cast<std::uint16_t>((crc << 8U) ^ kGsmTable[((crc >> 8U) ^ byte) & 0xFFU]);
    }
    return static_cast<std::uint16_t>(crc ^ 0xFFFFU);
}

}  // namespace quorvel

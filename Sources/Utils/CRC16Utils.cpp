/*
 * Computes the check value a byte at a time from a table built at compile time, so the table needs
 * no set-up at run time.
 */
#include "Utils/CRC16Utils.h"

#include <array>

namespace quorvel {
namespace {

constexpr std::array<std::uint16_t, 256> makeTable() {
    std::array<std::uint16_t, 256> table{};
    for (std::uint32_t value = 0; value < 256; ++value) {
        std::uint32_t crc = value;
        for (int bit = 0; bit < 8; ++bit) {
            // Bits leave at the low end, so the polynomial appears bit-reversed as 0xA001. Value 1
            // ends as 0xC0C1.
            crc = (crc & 1U) != 0 ? (crc >> 1U) ^ 0xA001U : crc >> 1U;
        }
        table[value] = static_cast<std::uint16_t>(crc);
    }
    return table;
}

constexpr auto kTable = makeTable();

}  // namespace

std::uint16_t CRC16Utils::crc16Modbus(ByteView bytes, std::ptrdiff_t offset, std::ptrdiff_t count) {
    std::uint16_t crc = 0xFFFF;
    if (count <= 0 || offset < 0) {
        return crc;
    }
    const auto size = static_cast<std::ptrdiff_t>(bytes.size());
    // Clips without forming offset + count, which could overflow: size 10, offset 8, count 5 ends
    // at 10.
    const std::ptrdiff_t end = offset >= size ? offset : offset + std::min(count, size - offset);
    for (std::ptrdiff_t i = offset; i < end; ++i) {
        crc = static_cast<std::uint16_t>(
            (crc >> 8U) ^ kTable[(crc ^ bytes[static_cast<std::size_t>(i)]) & 0xFFU]);
    }
    return crc;
}

}  // namespace quorvel

/*
 * Reads and writes little-endian integers and copies ranges in byte arrays. Every method except
 * the one-argument-range subBytes passes its position and length through fits before touching
 * memory, and that one makes its own check. A refused range therefore gives 0, no array or an
 * unchanged destination, and callers get no other sign of it.
 */
#include "Utils/ByteUtils.h"

#include <algorithm>

namespace quorvel {

// Accepts a range only if it has at least one byte and lies wholly inside the array. With size 10,
// position 8 and length 2 pass because 2 <= 10 - 8, while position 9 and length 2 fail because 2 >
// 1.
bool ByteUtils::fits(std::size_t size, std::ptrdiff_t at, std::ptrdiff_t length) {
    if (at < 0 || length <= 0) {
        return false;
    }
    // Compare without adding first so that huge positions cannot overflow.
    const auto count = static_cast<std::ptrdiff_t>(size);
    // The first test keeps count - at from going negative. Position equal to count gets past it
    // but fails the second, as length is at least 1.
    return at <= count && length <= count - at;
}

std::uint8_t ByteUtils::getUInt8(ByteView bytes, std::ptrdiff_t at) {
    return fits(bytes.size(), at, 1) ? bytes[static_cast<std::size_t>(at)] : 0;
}

std::uint16_t ByteUtils::getUInt16LE(ByteView bytes, std::ptrdiff_t at) {
    if (!fits(bytes.size(), at, 2)) {
        return 0;
    }
    const auto i = static_cast<std::size_t>(at);
    // The lower address holds the low byte: 0x34 followed by 0x12 reads as 0x1234.
    return static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8U));
}

std::uint32_t ByteUtils::getUInt32LE(ByteView bytes, std::ptrdiff_t at) {
    if (!fits(bytes.size(), at, 4)) {
        return 0;
    }
    const auto i = static_cast<std::size_t>(at);
    // Each byte is widened before its shift, since a plain byte promotes to signed int and 0x80
    // shifted by 24 would not fit there.
    return static_cast<std::uint32_t>(bytes[i]) | (static_cast<std::uint32_t>(bytes[i + 1]) << 8U) |
           (static_cast<std::uint32_t>(bytes[i + 2]) << 16U) |
           (static_cast<std::uint32_t>(bytes[i + 3]) << 24U);
}

void ByteUtils::putUInt8(std::span<std::uint8_t> bytes, std::ptrdiff_t at, std::uint8_t value) {
    if (fits(bytes.size(), at, 1)) {
        bytes[static_cast<std::size_t>(at)] = value;
    }
}

void ByteUtils::putUInt16LE(std::span<std::uint8_t> bytes, std::ptrdiff_t at, std::uint16_t value) {
    if (!fits(bytes.size(), at, 2)) {
        return;
    }
    const auto i = static_cast<std::size_t>(at);
    bytes[i] = static_cast<std::uint8_t>(value & 0xFFU);
    bytes[i + 1] = static_cast<std::uint8_t>(value >> 8U);
}

void ByteUtils::putUInt32LE(std::span<std::uint8_t> bytes, std::ptrdiff_t at, std::uint32_t value) {
    if (!fits(bytes.size(), at, 4)) {
        return;
    }
    const auto i = static_cast<std::size_t>(at);
    for (std::size_t k = 0; k < 4; ++k) {
        bytes[i + k] = static_cast<std::uint8_t>((value >> (8U * k)) & 0xFFU);
    }
}

std::optional<Bytes> ByteUtils::subBytes(ByteView bytes, std::ptrdiff_t from,
                                         std::ptrdiff_t length) {
    if (!fits(bytes.size(), from, length)) {
        return std::nullopt;
    }
    const auto first = bytes.begin() + from;
    return Bytes(first, first + length);
}

std::optional<Bytes> ByteUtils::subBytes(ByteView bytes, std::ptrdiff_t from) {
    const auto count = static_cast<std::ptrdiff_t>(bytes.size());
    // A start equal to the size is refused too, so a returned array is never empty.
    if (from < 0 || from >= count) {
        return std::nullopt;
    }
    return Bytes(bytes.begin() + from, bytes.end());
}

void ByteUtils::copyBytes(ByteView source, std::ptrdiff_t from, std::span<std::uint8_t> destination,
                          std::ptrdiff_t at, std::ptrdiff_t count) {
    // Both ranges are checked before the first byte moves, so a copy happens in full or not at
    // all.
    if (!fits(source.size(), from, count) || !fits(destination.size(), at, count)) {
        return;
    }
    std::copy_n(source.begin() + from, count, destination.begin() + at);
}

}  // namespace quorvel

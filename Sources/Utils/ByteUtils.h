#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "Ports/ByteTypes.h"

namespace quorvel {

// Little-endian access inside byte arrays. A bad position or length never traps: reads give 0
// (or no array), writes leave the array untouched. An absent array reads like an empty one.
class ByteUtils {
  public:
    ByteUtils() = delete;

    static std::uint8_t getUInt8(ByteView bytes, std::ptrdiff_t at);
    static std::uint16_t getUInt16LE(ByteView bytes, std::ptrdiff_t at);
    static std::uint32_t getUInt32LE(ByteView bytes, std::ptrdiff_t at);

    static void putUInt8(std::span<std::uint8_t> bytes, std::ptrdiff_t at, std::uint8_t value);
    static void putUInt16LE(std::span<std::uint8_t> bytes, std::ptrdiff_t at, std::uint16_t value);
    static void putUInt32LE(std::span<std::uint8_t> bytes, std::ptrdiff_t at, std::uint32_t value);

    static std::optional<Bytes> subBytes(ByteView bytes, std::ptrdiff_t from,
                                         std::ptrdiff_t length);
    static std::optional<Bytes> subBytes(ByteView bytes, std::ptrdiff_t from);

    static void copyBytes(ByteView source, std::ptrdiff_t from, std::span<std::uint8_t> destination,
                          std::ptrdiff_t at, std::ptrdiff_t count);

  private:
    static bool fits(std::size_t size, std::ptrdiff_t at, std::ptrdiff_t length);
};

}  // namespace quorvel

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Utils/ByteUtils.h"

namespace quorvel::test {

// "5A A5 03 01" to bytes; spaces are ignored. A malformed text fails the calling test.
Bytes hexBytes(std::string_view text);

// `count` bytes counting up from `first` (wrapping past 0xFF).
Bytes sequence(std::size_t count, std::uint8_t first = 1);

}  // namespace quorvel::test

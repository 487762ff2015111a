#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorvel {

// The byte arrays every layer passes around, from the device ports up to the screens.
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

}  // namespace quorvel

#pragma once

#include <string_view>

#include "Utils/ByteUtils.h"

namespace quorvel::test {

// "5A A5 03 01" to bytes; spaces are ignored. A malformed text fails the calling test.
Bytes hexBytes(std::string_view text);

}  // namespace quorvel::test

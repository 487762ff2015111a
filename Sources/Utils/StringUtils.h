#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Utils/ByteUtils.h"

namespace quorvel {

class StringUtils {
public:
    StringUtils() = delete;

    // "5a a5 05": lower-case pairs separated by one space; "" for no bytes.
    static std::string hexString(ByteView bytes);

    // Optional "+" then decimal digits, 0...255; anything else gives 0.
    static std::uint8_t toUInt8(std::optional<std::string_view> text);

    // Decimal text of an optional integer, "" when absent.
    template <typename Int>
        requires std::is_integral_v<Int>
    static std::string intString(std::optional<Int> value) {
        if (!value) {
            return {};
        }
        if constexpr (sizeof(Int) == 1) {
            return std::to_string(static_cast<int>(*value));
        } else {
            return std::to_string(*value);
        }
    }
};

}  // namespace quorvel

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

    // "0x5A 0xA5": the prefix before each upper-case pair, entries separated by one space;
    // "" for no bytes.
    static std::string hexStringWithPrefix(ByteView bytes, std::string_view prefix);

    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string md5(std::string_view text);

    // The text without leading and trailing white space and line breaks (Unicode's White_Space
    // characters), or without the characters of `characters` when given. Both are read as UTF-8;
    // a byte that is not valid UTF-8 is never trimmed.
    static std::string trimmed(std::string_view text);
    static std::string trimmed(std::string_view text, std::string_view characters);
    static void trim(std::string& text) { text = trimmed(text); }
    static void trim(std::string& text, std::string_view characters) {
        text = trimmed(text, characters);
    }

    // The text cut to at most `maxBytes` bytes at a UTF-8 character boundary, followed by "…"
    // when it was cut; as it is when it fits.
    static std::string shortened(std::string_view text, std::size_t maxBytes);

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

#include "Utils/StringUtils.h"

#include <array>

namespace quorvel {

std::string StringUtils::hexString(ByteView bytes) {
    static constexpr std::array<char, 16> kDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string text;
    if (bytes.empty()) {
        return text;
    }
    text.reserve(bytes.size() * 3 - 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0) {
            text.push_back(' ');
        }
        text.push_back(kDigits[bytes[i] >> 4U]);
        text.push_back(kDigits[bytes[i] & 0x0FU]);
    }
    return text;
}

std::uint8_t StringUtils::toUInt8(std::optional<std::string_view> text) {
    if (!text || text->empty()) {
        return 0;
    }
    std::string_view digits = *text;
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return 0;
    }
    unsigned value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10U + static_cast<unsigned>(c - '0');
        if (value > 255U) {
            return 0;
        }
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace quorvel

/*
 * Reads loosely typed JSON values without throwing on a type mismatch: each conversion looks at
 * the stored type first and gives none, or a textual fallback, where it does not fit. jsonText
 * builds on jsonMember for lookups by key. isValidUTF8 works on raw bytes and is independent of
 * the JSON helpers.
 */
#include "Features/Manager/Network/JSONValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Utils/BoundedJson.h"

namespace quorvel {

std::optional<std::int64_t> jsonToInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<std::int64_t>;
    switch (value.type()) {
        case nlohmann::json::value_t::number_integer:
            return value.get<std::int64_t>();
        // The parser stores non-negative integers as unsigned, so ordinary positive numbers arrive
        // here. The range is compared as unsigned before the cast, which would otherwise turn
        // large values negative.
        case nlohmann::json::value_t::number_unsigned: {
            const auto unsignedValue = value.get<std::uint64_t>();
            if (unsignedValue > static_cast<std::uint64_t>(Limits::max())) {
                return std::nullopt;
            }
            return static_cast<std::int64_t>(unsignedValue);
        }
        case nlohmann::json::value_t::number_float: {
            // Truncation is toward zero, so -2.7 gives -2; infinities and NaN pass through it and
            // are refused by the range test.
            const double number = std::trunc(value.get<double>());
            // -2^63 is exact as a double; 2^63 is the first value past the range.
            if (!std::isfinite(number) || number < -9223372036854775808.0 ||
                number >= 9223372036854775808.0) {
                return std::nullopt;
            }
            return static_cast<std::int64_t>(number);
        }
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? 1 : 0;
        case nlohmann::json::value_t::string: {
            std::string_view text = value.get_ref<const std::string&>();
            // std::from_chars takes no leading "+", so it is removed here. The second test keeps
            // "+-5" from then being read as -5.
            if (!text.empty() && text.front() == '+') {
                text.remove_prefix(1);
                if (!text.empty() && text.front() == '-') {
                    return std::nullopt;
                }
            }
            std::int64_t parsed = 0;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), parsed);
            // The whole text must be consumed: "12a" stops early and gives none, as does a number
            // too large for 64 bits.
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
                return std::nullopt;
            }
            return parsed;
        }
        default:
            return std::nullopt;
    }
}

std::string jsonToString(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        case nlohmann::json::value_t::number_float: {
            const double number = value.get<double>();
            // Below 1e15 a double holds whole numbers exactly and the cast cannot overflow, so 3.0
            // gives "3". Other values, non-finite ones included, go to dump().
            if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15) {
                return std::to_string(static_cast<std::int64_t>(number));
            }
            return value.dump();
        }
        default:
            // Replacement instead of an exception for texts that are not UTF-8.
            return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

const nlohmann::json* jsonMember(const nlohmann::json& value, std::string_view key) {
    if (!value.is_object()) {
        return nullptr;
    }
    const auto found = value.find(key);
    // The pointer refers into the given value, so it must not outlive that value or a change to
    // it.
    return found == value.end() ? nullptr : &*found;
}

std::optional<std::string> jsonText(const nlohmann::json& value, std::string_view key) {
    const auto* member = jsonMember(value, key);
    // Numbers are not converted here: 5 under the key gives none, while "5" gives the text.
    if (member == nullptr || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

std::optional<nlohmann::json> parseJSONBody(std::string_view body, int maxDepth) {
    return parseBoundedJson(body, maxDepth);
}

// The lead byte fixes the sequence length and the range of the second byte, where overlong forms,
// surrogates and too large code points show up; later bytes need only be 0x80 to 0xBF. E2 82 AC,
// for example, is checked as three bytes and skipped as one step.
bool isValidUTF8(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<unsigned char>(text[index]);
        if (lead < 0x80) {
            ++index;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // 0xC0 and 0xC1 are left out since they could only start overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) {
                low = 0xA0;  // no overlong forms
            } else if (lead == 0xED) {
                high = 0x9F;  // no surrogates
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) {
                // A smaller second byte would encode a code point that fits in three bytes.
                low = 0x90;
            } else if (lead == 0xF4) {
                high = 0x8F;  // nothing past U+10FFFF
            }
        } else {
            return false;
        }
        // Checked before the loop so that a sequence cut off at the end is refused, not read past.
        if (text.size() - index < length) {
            return false;
        }
        for (std::size_t offset = 1; offset < length; ++offset) {
            const auto next = static_cast<unsigned char>(text[index + offset]);
            const unsigned char min = offset == 1 ? low : 0x80;
            const unsigned char max = offset == 1 ? high : 0xBF;
            if (next < min || next > max) {
                return false;
            }
        }
        index += length;
    }
    return true;
}

}  // namespace quorvel

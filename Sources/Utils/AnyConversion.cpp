/*
 * Converts JSON values to integers or text by switching on the stored type. The overloads taking
 * an optional forward to the pointer versions, with null standing for an absent value. For
 * integers, text goes through parseDecimalInt64 and floats through truncatedFloat; both answer
 * nullopt on failure, which anyToInt turns into the caller's default.
 */
#include "Utils/AnyConversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quorvel {
namespace {

// Truncation toward zero, defined only where the result fits: -2^63 <= value < 2^63.
std::optional<std::int64_t> truncatedFloat(double value) {
    // 2^63 is exact as a double, whereas the largest int64, 2^63 - 1, is not and would round up to
    // it.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double truncated = std::trunc(value);
    // The lower bound is inclusive and the upper one exclusive, matching the int64 range. The
    // check must precede the cast, which is undefined for values that do not fit.
    if (truncated < -kTwoTo63 || truncated >= kTwoTo63) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(truncated);
}

std::string shortestFloatText(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    std::array<char, 64> buffer{};
    // Without a precision argument to_chars writes the shortest text that reads back to the same
    // double, independent of the locale.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc{}) {
        return {};
    }
    std::string text(buffer.data(), end);
    // 3.0 is written as "3" and becomes "3.0"; "0.1" and "1e+300" already show that they are
    // floats and stay as they are.
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

}  // namespace

std::optional<std::int64_t> parseDecimalInt64(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    bool negative = false;
    // Only one sign is taken off: "+-5" then fails at the '-', and a lone "+" leaves nothing and
    // is refused below.
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulate toward the negative side so that the smallest value parses too.
    std::int64_t value = 0;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const int digit = c - '0';
        // Tests for overflow before multiplying. With value at -922337203685477580, digit 8 gives
        // exactly that limit and passes, reaching the minimum; digit 9 gives the limit
        // -922337203685477579, so the text is refused.
        if (value < (kMin + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so "9223372036854775808" is refused while the
        // same digits after a minus sign are accepted.
        if (value == kMin) {
            return std::nullopt;
        }
        value = -value;
    }
    return value;
}

std::optional<std::int64_t> anyToInt(const nlohmann::json* value,
                                     std::optional<std::int64_t> defaultValue) {
    if (value == nullptr) {
        return defaultValue;
    }
    switch (value->type()) {
        case nlohmann::json::value_t::number_integer:
            return value->get<std::int64_t>();
        case nlohmann::json::value_t::number_unsigned: {
            const auto unsignedValue = value->get<std::uint64_t>();
            if (unsignedValue >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return defaultValue;
            }
            return static_cast<std::int64_t>(unsignedValue);
        }
        case nlohmann::json::value_t::string: {
            const auto parsed = parseDecimalInt64(value->get_ref<const std::string&>());
            // Unreadable text such as "12a" gives the default, not the digits read so far.
            return parsed ? parsed : defaultValue;
        }
        case nlohmann::json::value_t::number_float: {
            const auto truncated = truncatedFloat(value->get<double>());
            return truncated ? truncated : defaultValue;
        }
        case nlohmann::json::value_t::boolean:
            return value->get<bool>() ? 1 : 0;
        default:
            return defaultValue;
    }
}

std::optional<std::int64_t> anyToInt(const std::optional<nlohmann::json>& value,
                                     std::optional<std::int64_t> defaultValue) {
    return anyToInt(value ? &*value : nullptr, defaultValue);
}

std::optional<std::string> anyToString(const nlohmann::json* value,
                                       std::optional<std::string> defaultValue) {
    if (value == nullptr) {
        return defaultValue;
    }
    switch (value->type()) {
        case nlohmann::json::value_t::number_integer:
            return std::to_string(value->get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return std::to_string(value->get<std::uint64_t>());
        case nlohmann::json::value_t::string:
            return value->get<std::string>();
        case nlohmann::json::value_t::number_float:
            return shortestFloatText(value->get<double>());
        case nlohmann::json::value_t::boolean:
            return value->get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::array:
        case nlohmann::json::value_t::object:
            // An indent of -1 keeps the text on one line. The replace handler substitutes invalid
            // UTF-8, where the default handler would make dump throw.
            return value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // Binary values end up here, as they have no text form in this conversion.
        default:
            return defaultValue;
    }
}

std::optional<std::string> anyToString(const std::optional<nlohmann::json>& value,
                                       std::optional<std::string> defaultValue) {
    return anyToString(value ? &*value : nullptr, std::move(defaultValue));
}

}  // namespace quorvel

#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Tolerant conversions of loosely typed values (server replies, stored settings) to an integer or
// a text. They never fail: what cannot be converted gives the default. An absent value is passed
// as a null pointer or an empty optional.
//
// anyToInt, the first rule that matches decides:
//   integer -> itself (an unsigned one above the 64-bit signed range gives the default);
//   text -> its decimal value: optional "+" or "-", digits only, within the 64-bit signed range;
//   float -> truncated toward zero; a float that is not finite or lies outside the 64-bit signed
//            range gives the default (a reply such as {"code": 1e300} must not stop the program);
//   Boolean -> 1 or 0;
//   null, array, object, binary -> their description does not read as a number: the default.
std::optional<std::int64_t> anyToInt(const nlohmann::json* value,
                                     std::optional<std::int64_t> defaultValue = std::nullopt);
std::optional<std::int64_t> anyToInt(const std::optional<nlohmann::json>& value,
                                     std::optional<std::int64_t> defaultValue = std::nullopt);

// anyToString: integer -> decimal text; text -> itself; float -> the shortest text that reads back
// to the same value, a whole number keeping ".0" ("0.1", "3.0", "1e+300"; "nan", "inf", "-inf");
// Boolean -> "true" or "false"; null -> "null"; array and object -> their JSON text.
std::optional<std::string> anyToString(const nlohmann::json* value,
                                       std::optional<std::string> defaultValue = std::nullopt);
std::optional<std::string> anyToString(const std::optional<nlohmann::json>& value,
                                       std::optional<std::string> defaultValue = std::nullopt);

// The decimal reading of texts used by anyToInt: optional sign, digits only, 64-bit signed range.
std::optional<std::int64_t> parseDecimalInt64(std::string_view text);

}  // namespace quorvel

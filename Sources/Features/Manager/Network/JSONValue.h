#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A JSON value as an integer, the way replies use numbers and number texts interchangeably:
// integers as they are, finite floating values truncated, flags as 1 or 0, decimal texts with
// an optional sign. Anything else, a value outside the 64-bit range or a non-finite number
// gives none.
std::optional<std::int64_t> jsonToInt(const nlohmann::json& value);

// A JSON value as text: texts as they are, numbers in their shortest form (integral floating
// values without a fraction), flags as "true" or "false", null as "null", objects and arrays as
// compact JSON.
std::string jsonToString(const nlohmann::json& value);

// The value under `key` of an object, or nullptr when `value` is not an object or lacks the key.
const nlohmann::json* jsonMember(const nlohmann::json& value, std::string_view key);

// The text under `key` of an object; none when absent or not a text.
std::optional<std::string> jsonText(const nlohmann::json& value, std::string_view key);

// Parses a reply body. Gives none for anything that is not JSON, and for JSON nested deeper
// than `maxDepth`, so that no later walk over the value can exhaust the stack.
std::optional<nlohmann::json> parseJSONBody(std::string_view body, int maxDepth = 64);

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isValidUTF8(std::string_view text);

}  // namespace quorvel

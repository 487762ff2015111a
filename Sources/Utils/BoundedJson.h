#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace quorvel {

// Nothing this application stores or receives nests anywhere near this deep.
inline constexpr int maxJsonNesting = 64;

// Parses JSON that came from outside (a file, a stored value, a server reply). Gives none for
// anything that is not JSON and for JSON that nests more than `maxDepth` arrays and objects: a
// value nested without bound could exhaust the stack in any later recursive walk, such as writing
// it out again. Takes time in proportion to the text.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text,
                                               int maxDepth = maxJsonNesting);

// How many bytes of `text` parseBoundedJson never reads: the parser takes a NUL outside a string
// as the end of the text. Zeros alone after it are the tail of a file that was cut short and
// zero-filled, and count as nothing; anything else there is data that a write of what was read
// would lose.
std::size_t unreadBytesAfterNul(std::string_view text);

}  // namespace quorvel

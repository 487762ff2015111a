#include "Utils/BoundedJson.h"

namespace quorvel {
namespace {

// Whether no value in `text` nests more than `maxDepth` arrays and objects. Exact for JSON: a
// quote outside a string opens one, a backslash in a string escapes the next character, and
// brackets count only outside strings. The parser reads a NUL outside a string as the end of the
// text (a file whose tail was zero-filled still reads), so the scan ends there too: what follows
// is never parsed and must not decide. What is not JSON at all the parser refuses afterwards.
bool nestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '\0':
                return true;
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth) {
                    return false;
                }
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace

// The depth is judged by a scan of its own before a plain parse: a parser callback that could
// refuse values makes the parser look through the enclosing array after every value it ends,
// which grows with the square of the array's length.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, int maxDepth) {
    if (!nestsWithin(text, maxDepth)) {
        return std::nullopt;
    }
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    return parsed;
}

std::size_t unreadBytesAfterNul(std::string_view text) {
    // A NUL inside a JSON string is written as an escape, so any NUL byte ends what is parsed.
    const std::size_t end = text.find('\0');
    if (end == std::string_view::npos ||
        text.find_first_not_of('\0', end) == std::string_view::npos) {
        return 0;
    }
    return text.size() - end;
}

}  // namespace quorvel

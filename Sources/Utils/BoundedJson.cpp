#include "Utils/BoundedJson.h"

namespace quorvel {

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, int maxDepth) {
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t guard =
        [&tooDeep, maxDepth](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > maxDepth) {
                tooDeep = true;
                return false;
            }
            return true;
        };
    nlohmann::json parsed = nlohmann::json::parse(text, guard, /*allow_exceptions=*/false);
    if (tooDeep || parsed.is_discarded()) {
        return std::nullopt;
    }
    return parsed;
}

}  // namespace quorvel

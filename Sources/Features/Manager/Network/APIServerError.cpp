/*
 * Maps the error parts of a reply to records that may contain further records. mapError reads one
 * object and passes its "errors" value to mapList, which calls mapError on each element, so the
 * two recurse until the data or the nesting cap ends it. The public functions enter at depth 0.
 */
#include "Features/Manager/Network/APIServerError.h"

#include <initializer_list>
#include <string_view>

#include "Features/Manager/Network/JSONValue.h"

namespace quorvel {
namespace {

// Replies have no reason to nest error records deeply; a cap keeps the mapping's recursion small.
constexpr int kMaxNesting = 8;

// The first key that yields a text wins, so callers list keys by priority. A dotted key looks one
// level down: "errors.msg" reads "msg" inside "errors".
std::optional<std::string> firstText(const nlohmann::json& object,
                                     std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        const nlohmann::json* holder = &object;
        std::string_view leaf = key;
        if (const auto dot = key.find('.'); dot != std::string_view::npos) {
            holder = jsonMember(object, key.substr(0, dot));
            leaf = key.substr(dot + 1);
        }
        if (holder != nullptr) {
            if (auto text = jsonText(*holder, leaf)) {
                return text;
            }
        }
    }
    return std::nullopt;
}

std::optional<APIServerError> mapError(const nlohmann::json& object, int depth);

std::vector<APIServerError> mapList(const nlohmann::json& array, int depth) {
    std::vector<APIServerError> list;
    // Lists at depths 0 to 8 are mapped, and one at depth 9 comes back empty. An "errors" object
    // also gives an empty list; its fields are reached through the dotted keys instead.
    if (!array.is_array() || depth > kMaxNesting) {
        return list;
    }
    for (const auto& element : array) {
        if (auto mapped = mapError(element, depth)) {
            list.push_back(std::move(*mapped));
        }
    }
    return list;
}

std::optional<APIServerError> mapError(const nlohmann::json& object, int depth) {
    // Only a non-object is refused. An object with no known key still gives a record and takes a
    // place in its list.
    if (!object.is_object()) {
        return std::nullopt;
    }
    APIServerError error;
    error.message = firstText(
        object, {"msg", "message", "messages", "errors.msg", "errors.message", "errors.messages"});
    error.param = firstText(object, {"param", "errors.param"});
    error.location = firstText(object, {"location", "errors.location"});
    error.value = firstText(object, {"value", "errors.value"});
    if (const auto* nested = jsonMember(object, "errors")) {
        error.errors = mapList(*nested, depth + 1);
    }
    // An error without a message borrows from its nested ones: messages "a", none and "b" join to
    // "a b", while the other fields come from the first nested error.
    if (!error.errors.empty() && !error.message) {
        std::string joined;
        bool any = false;
        for (const auto& inner : error.errors) {
            if (inner.message) {
                if (any) {
                    joined += ' ';
                }
                joined += *inner.message;
                any = true;
            }
        }
        if (any) {
            error.message = std::move(joined);
        }
        error.param = error.errors.front().param;
        error.location = error.errors.front().location;
        error.value = error.errors.front().value;
    }
    return error;
}

}  // namespace

std::optional<APIServerError> APIServerError::fromJSON(const nlohmann::json& object) {
    return mapError(object, 0);
}

std::vector<APIServerError> APIServerError::listFromJSON(const nlohmann::json& array) {
    return mapList(array, 0);
}

}  // namespace quorvel

#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// An error record the update server may send, alone or as a list, possibly nested.
class APIServerError {
  public:
    std::optional<std::string> message;
    std::optional<std::string> param;
    std::optional<std::string> location;
    std::optional<std::string> value;
    std::vector<APIServerError> errors;

    // Maps a JSON object; none for any other value. Each field takes the first of its keys that
    // holds a text ("errors.msg" reads "msg" inside an "errors" object). Object elements of an
    // "errors" list become nested records (only so deep; deeper ones are left out). A record
    // without a message of its own but with nested records takes their messages joined by one
    // space, and the param, location and value of the first nested record.
    static std::optional<APIServerError> fromJSON(const nlohmann::json& object);
    // The object elements of a list, each mapped; elements that cannot be mapped are left out.
    static std::vector<APIServerError> listFromJSON(const nlohmann::json& array);

    bool operator==(const APIServerError&) const = default;
};

}  // namespace quorvel

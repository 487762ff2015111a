#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace quorvel {

// The application-version record of the update server (nothing requests it yet). Each field is
// read from the key of its name; a missing key or a value that is not a text leaves it none.
struct AppInfoAPIData {
    std::optional<std::string> appName;
    std::optional<std::string> version;
    std::optional<std::string> versionCode;
    std::optional<std::string> addTime;
    std::optional<std::string> operSystem;
    std::optional<std::string> content;
    std::optional<std::string> id;
    std::optional<std::string> md5;

    static std::optional<AppInfoAPIData> fromJSON(const nlohmann::json& object);
    bool operator==(const AppInfoAPIData&) const = default;
};

// The payload of a reply that has no record of its own: the object or the list as it came.
struct UndefinedModel {
    std::optional<nlohmann::json> dataDict;
    std::optional<nlohmann::json> dataArray;

    static std::optional<UndefinedModel> fromJSON(const nlohmann::json& value);
};

}  // namespace quorvel

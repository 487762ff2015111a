#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace quorvel {

// The parameters of the firmware-information requests "getProOta" and "getDongleOta".
// "proDuctType" is spelled as the server expects it.
struct FirmwareAPIParams {
    std::int64_t type = 1;
    std::int64_t proDuctType = 1;
    std::int64_t model = 1;
    std::int64_t solutionProvider = 1;
    std::int64_t producer = 1;
    std::int64_t platformType = 1;
    std::int64_t platformModel = 1;
    // The firmware edition asked for; sent as "" when none.
    std::optional<std::string> language;

    // The request body: exactly these eight keys, the seven numbers as JSON numbers.
    nlohmann::json parameters() const;
};

// The firmware record of a firmware-information reply. Each field is read from the key of
// exactly its name; a missing key, or a value that is not a text, leaves the field none.
struct FirmwareInfoAPIData {
    std::optional<std::string> proDuctType;
    std::optional<std::string> solutionProvider;
    std::optional<std::string> producer;
    std::optional<std::string> model;
    std::optional<std::string> version;  // four dotted numbers
    std::optional<std::string> versionCode;
    std::optional<std::string> name;  // the address of the firmware image
    std::optional<std::string> tip;   // release notes
    std::optional<std::string> addTime;
    std::optional<std::string> platformType;
    std::optional<std::string> platformModel;
    std::optional<std::string> md5;  // hexadecimal digest of the image
    std::optional<std::string> id;

    static std::optional<FirmwareInfoAPIData> fromJSON(const nlohmann::json& object);
    bool operator==(const FirmwareInfoAPIData&) const = default;
};

}  // namespace quorvel

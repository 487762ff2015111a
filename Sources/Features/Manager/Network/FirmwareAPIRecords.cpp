/*
 * Converts between the firmware-information records and JSON: parameters() builds the request
 * body, and fromJSON reads a reply record through jsonText, field by field.
 */
#include "Features/Manager/Network/FirmwareAPIRecords.h"

#include "Features/Manager/Network/JSONValue.h"

namespace quorvel {

nlohmann::json FirmwareAPIParams::parameters() const {
    // Each inner list is a pair led by a text, which makes nlohmann::json build an object instead
    // of an array.
    return nlohmann::json{
        {"type", type},
        {"proDuctType", proDuctType},
        {"model", model},
        {"solutionProvider", solutionProvider},
        {"producer", producer},
        {"platformType", platformType},
        {"platformModel", platformModel},
        {"language", language.value_or("")},
    };
}

std::optional<FirmwareInfoAPIData> FirmwareInfoAPIData::fromJSON(const nlohmann::json& object) {
    // Only a value that is not an object gives none; an empty object gives a record with all
    // fields none, so callers must check the fields they need.
    if (!object.is_object()) {
        return std::nullopt;
    }
    FirmwareInfoAPIData record;
    record.proDuctType = jsonText(object, "proDuctType");
    record.solutionProvider = jsonText(object, "solutionProvider");
    record.producer = jsonText(object, "producer");
    record.model = jsonText(object, "model");
    record.version = jsonText(object, "version");
    record.versionCode = jsonText(object, "versionCode");
    record.name = jsonText(object, "name");
    record.tip = jsonText(object, "tip");
    record.addTime = jsonText(object, "addTime");
    record.platformType = jsonText(object, "platformType");
    record.platformModel = jsonText(object, "platformModel");
    record.md5 = jsonText(object, "md5");
    record.id = jsonText(object, "id");
    return record;
}

}  // namespace quorvel

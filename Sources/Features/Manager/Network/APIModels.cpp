/*
 * Fills plain records from parsed JSON, checking only the outer type of a value before accepting
 * it.
 */
#include "Features/Manager/Network/APIModels.h"

#include "Features/Manager/Network/JSONValue.h"

namespace quorvel {

// Only a non-object is refused: an empty object still gives a record, with every field none.
std::optional<AppInfoAPIData> AppInfoAPIData::fromJSON(const nlohmann::json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    AppInfoAPIData record;
    record.appName = jsonText(object, "appName");
    record.version = jsonText(object, "version");
    record.versionCode = jsonText(object, "versionCode");
    record.addTime = jsonText(object, "addTime");
    record.operSystem = jsonText(object, "operSystem");
    record.content = jsonText(object, "content");
    record.id = jsonText(object, "id");
    record.md5 = jsonText(object, "md5");
    return record;
}

// Exactly one member is filled on success; null, texts, numbers and booleans give none rather than
// an empty model.
std::optional<UndefinedModel> UndefinedModel::fromJSON(const nlohmann::json& value) {
    if (value.is_object()) {
        return UndefinedModel{value, std::nullopt};
    }
    if (value.is_array()) {
        return UndefinedModel{std::nullopt, value};
    }
    return std::nullopt;
}

}  // namespace quorvel

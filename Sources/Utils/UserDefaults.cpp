#include "Utils/UserDefaults.h"

#include "Utils/VersionUtils.h"

namespace quorvel {

std::string userDefaultsKeyName(std::string_view name, bool withVersion) {
    // The parts, in order, that are present: an empty text, the version when asked for, the
    // name and "key", joined with "_".
    std::string key;
    if (withVersion) {
        key.append("_").append(VersionUtils::appVersion());
    }
    key.append("_").append(name).append("_key");
    return key;
}

}  // namespace quorvel

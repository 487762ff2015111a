#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Ports/SettingsStore.h"

namespace quorvel::testing {

// The profile list a settings store holds under a key, as the profile store wrote it (a JSON
// text), or null when there is none.
inline nlohmann::json storedProfiles(const SettingsStore& settings, const std::string& key) {
    const std::optional<nlohmann::json> stored = settings.value(key);
    if (!stored || !stored->is_string()) {
        return nullptr;
    }
    return nlohmann::json::parse(stored->get<std::string>());
}

}  // namespace quorvel::testing

/*
 * Settles the feed address and the public key by asking sources in a fixed order, with a built-in
 * fallback last. Both read settings through one helper, which treats a missing store, a missing
 * key, a value that is not a string and blank text alike, so that the next source is asked.
 */
#include "Features/Common/AppUpdater/UpdaterConfiguration.h"

#include <cstdlib>

#include "Features/Manager/Network/APIManager.h"
#include "Ports/SettingsStore.h"
#include "Utils/StringUtils.h"

#ifndef QUORVEL_UPDATE_PUBLIC_ED_KEY
#define QUORVEL_UPDATE_PUBLIC_ED_KEY ""
#endif

namespace quorvel {
namespace {

std::optional<std::string> storedText(const SettingsStore* settings, std::string_view key) {
    if (settings == nullptr) {
        return std::nullopt;
    }
    const auto stored = settings->value(key);
    if (!stored || !stored->is_string()) {
        return std::nullopt;
    }
    std::string text = StringUtils::trimmed(stored->get<std::string>());
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::string UpdaterConfiguration::feedURL(const SettingsStore* settings) {
    // getenv needs a terminated string, which a string_view does not promise, hence the copy. The
    // variable's text is returned untrimmed, unlike a setting's.
    if (const char* environment = std::getenv(std::string(feedAddressEnvironmentVariable).c_str());
        environment != nullptr && *environment != '\0') {
        return environment;
    }
    if (auto stored = storedText(settings, feedAddressSettingsKey)) {
        return std::move(*stored);
    }
    return APIManager::configuredServerAddress(settings) + std::string(feedPath);
}

std::string UpdaterConfiguration::publicKey(const SettingsStore* settings) {
    if (auto stored = storedText(settings, publicKeySettingsKey)) {
        return std::move(*stored);
    }
    return std::string(builtInPublicKey());
}

std::string_view UpdaterConfiguration::builtInPublicKey() {
    return QUORVEL_UPDATE_PUBLIC_ED_KEY;
}

}  // namespace quorvel

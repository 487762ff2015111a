#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quorvel {

class SettingsStore;

// Where the application's updates come from and whom they must be signed by.
//
// The feed is, first found: the environment variable QUORVEL_APPCAST_URL, the setting
// "_app_update_feed_address_key", or the feed's path on the update server's host (the host the
// server client uses, with its own overrides). The public key is the setting
// "_app_update_public_ed_key_key" when present, else the one the build carries.
class UpdaterConfiguration {
  public:
    UpdaterConfiguration() = delete;

    static constexpr std::string_view feedPath =
        "/files/zkUP/Zentrik-App-MacOS-Version-Release.xml";
    static constexpr std::string_view feedAddressSettingsKey = "_app_update_feed_address_key";
    static constexpr std::string_view feedAddressEnvironmentVariable = "QUORVEL_APPCAST_URL";
    static constexpr std::string_view publicKeySettingsKey = "_app_update_public_ed_key_key";
    // The version the user chose to skip, and the wall-clock time of the last check.
    static constexpr std::string_view skippedVersionSettingsKey = "_app_update_skipped_version_key";
    static constexpr std::string_view lastCheckTimeSettingsKey = "_app_update_last_check_time_key";
    static constexpr std::chrono::seconds checkInterval{86400};

    static std::string feedURL(const SettingsStore* settings);
    static std::string publicKey(const SettingsStore* settings);
    // The key the build carries (base64; empty when the build has none).
    static std::string_view builtInPublicKey();
};

}  // namespace quorvel

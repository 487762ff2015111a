#pragma once

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The user defaults: one value per key, as JSON. Readable from any thread.
// Data values (profile lists, macros) are stored as their JSON text.
class SettingsStore {
  public:
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    virtual ~SettingsStore() = default;

    virtual std::optional<nlohmann::json> value(std::string_view key) const = 0;
    virtual void setValue(std::string_view key, nlohmann::json value) = 0;
    virtual void removeValue(std::string_view key) = 0;
    // Writes pending changes to lasting storage now; false when that failed.
    virtual bool synchronize() = 0;
};

// A store that lives only in memory, for tests.
class InMemorySettingsStore final : public SettingsStore {
  public:
    std::optional<nlohmann::json> value(std::string_view key) const override;
    void setValue(std::string_view key, nlohmann::json value) override;
    void removeValue(std::string_view key) override;
    bool synchronize() override;

    int synchronizeCount() const;

  private:
    mutable std::mutex mutex_;
    std::map<std::string, nlohmann::json, std::less<>> values_;
    int synchronizeCount_ = 0;
};

// The process's user defaults, installed once by main (or by a test fixture).
SettingsStore& standardUserDefaults();
void setStandardUserDefaults(SettingsStore* store);

}  // namespace quorvel

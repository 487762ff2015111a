#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "Ports/SettingsStore.h"

namespace quorvel::testing {

// Settings on a disk that can fill up: while `full`, synchronize() writes nothing and fails, and
// the values stay in memory. `disk` holds what the last successful synchronize() wrote.
class FillableSettingsStore final : public SettingsStore {
  public:
    std::optional<nlohmann::json> value(std::string_view key) const override {
        const auto found = memory_.find(key);
        return found != memory_.end() ? std::optional<nlohmann::json>(found->second) : std::nullopt;
    }
    void setValue(std::string_view key, nlohmann::json value) override {
        memory_.insert_or_assign(std::string(key), std::move(value));
    }
    void removeValue(std::string_view key) override { memory_.erase(std::string(key)); }
    std::optional<SettingsWriteProblem> lastWriteProblem() const override {
        return full ? problem : std::nullopt;
    }
    bool synchronize() override {
        ++attempts;
        if (full) {
            return false;
        }
        for (const auto& [key, value] : memory_) {
            disk.setValue(key, value);
        }
        return true;
    }

    bool full = false;
    int attempts = 0;
    // Why a write fails while the disk is full, when known.
    std::optional<SettingsWriteProblem> problem;
    InMemorySettingsStore disk;

  private:
    std::map<std::string, nlohmann::json, std::less<>> memory_;
};

}  // namespace quorvel::testing

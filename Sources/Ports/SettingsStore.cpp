#include "Ports/SettingsStore.h"

#include <atomic>
#include <stdexcept>

namespace quorvel {

std::optional<nlohmann::json> InMemorySettingsStore::value(std::string_view key) const {
    const std::lock_guard lock{mutex_};
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void InMemorySettingsStore::setValue(std::string_view key, nlohmann::json value) {
    const std::lock_guard lock{mutex_};
    values_.insert_or_assign(std::string(key), std::move(value));
}

void InMemorySettingsStore::removeValue(std::string_view key) {
    const std::lock_guard lock{mutex_};
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
}

bool InMemorySettingsStore::synchronize() {
    const std::lock_guard lock{mutex_};
    ++synchronizeCount_;
    return true;
}

int InMemorySettingsStore::synchronizeCount() const {
    const std::lock_guard lock{mutex_};
    return synchronizeCount_;
}

namespace {
std::atomic<SettingsStore*> installedDefaults{nullptr};
}

SettingsStore& standardUserDefaults() {
    SettingsStore* store = installedDefaults.load();
    if (store == nullptr) {
        throw std::logic_error("no user defaults installed");
    }
    return *store;
}

void setStandardUserDefaults(SettingsStore* store) {
    installedDefaults.store(store);
}

}  // namespace quorvel

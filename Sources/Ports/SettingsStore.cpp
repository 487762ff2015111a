/*
 * Implements the in-memory store and the lookup of the process's defaults. One mutex guards the
 * values, the write counter and the capacity, and value() returns a copy, so nothing refers to the
 * map once the lock is released. The capacity is consulted by hasRoomFor() alone: setValue()
 * stores whatever it is given, so callers ask first. The installed store is an unowned pointer.
 */
#include "Ports/SettingsStore.h"

#include <atomic>
#include <stdexcept>

namespace quorvel {
namespace {

std::size_t compactSize(const nlohmann::json& value) {
    // An indent of -1 gives JSON without added whitespace. Invalid UTF-8 is replaced rather than
    // throwing, so measuring such a string does not fail.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).size();
}

}  // namespace

bool SettingsStore::hasRoomFor(std::string_view /*key*/, const nlohmann::json& /*value*/) const {
    return true;
}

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

bool InMemorySettingsStore::hasRoomFor(std::string_view key, const nlohmann::json& value) const {
    const std::lock_guard lock{mutex_};
    if (!capacity_) {
        return true;
    }
    std::size_t size = usedBytesLocked() + key.size() + compactSize(value);
    // An existing entry is already in the total, so taking it off cannot wrap below zero. With
    // "ab" holding 5 (3 bytes), asking for 123 gives 3 + 5 - 3 = 5, which fits a capacity of 5.
    if (const auto found = values_.find(key); found != values_.end()) {
        size -= key.size() + compactSize(found->second);
    }
    return size <= *capacity_;
}

void InMemorySettingsStore::setCapacity(std::optional<std::size_t> bytes) {
    const std::lock_guard lock{mutex_};
    capacity_ = bytes;
}

std::size_t InMemorySettingsStore::usedBytes() const {
    const std::lock_guard lock{mutex_};
    return usedBytesLocked();
}

// The caller must hold mutex_. It is not recursive, so hasRoomFor() uses this rather than
// usedBytes(), which would lock it again.
std::size_t InMemorySettingsStore::usedBytesLocked() const {
    std::size_t size = 0;
    for (const auto& [key, value] : values_) {
        size += key.size() + compactSize(value);
    }
    return size;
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

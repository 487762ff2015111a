#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "Ports/RunLoop.h"
#include "Ports/SettingsStore.h"

namespace quorvel {

// Where the profile managers keep their entries in the user defaults. Profile lists change
// several times a second while a slider moves, so those writes are coalesced: a list is handed
// to the settings store once the edits pause for `quietPeriod`, and at the latest `maxDelay` after
// the first unwritten edit, then the store is synchronised once. Without a run loop every write
// goes through at once. A write "now" hands every pending write over first, so the settings store
// never holds a newer value without the older ones it may depend on. Pending writes are written
// by flush(); the application calls it before the settings store goes away
// (ProfileManagersManager::flushPendingWrites).
// What the settings store cannot write (a full disk) it keeps, retries and tells the user about
// itself (DurableSettingsStore): a list handed over is no longer this store's.
class ProfileStore {
  public:
    static constexpr std::chrono::milliseconds defaultQuietPeriod{500};
    static constexpr std::chrono::milliseconds defaultMaxDelay{2000};

    ProfileStore(SettingsStore& settings, RunLoop* runLoop,
                 RunLoop::Duration quietPeriod = defaultQuietPeriod,
                 RunLoop::Duration maxDelay = defaultMaxDelay);
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // The stored value; a pending write of the key counts as stored.
    std::optional<nlohmann::json> value(std::string_view key) const;
    // Writes at once, after every pending write (values that other readers take straight from
    // the user defaults), then synchronises with the next coalesced write.
    void setValueNow(std::string_view key, nlohmann::json value);
    // The same for a value the application writes of its own accord (the preset profiles a
    // manager stores as it is made): not a change of the user's
    // (SettingsStore::setApplicationValue).
    void setApplicationValueNow(std::string_view key, nlohmann::json value);
    void removeValueNow(std::string_view key);
    // Synchronises the settings store now, with every pending write: for changes a user would
    // miss after a crash (a new, renamed or deleted profile, the current profile).
    void synchronizeNow();
    // Writes with the next coalesced write; a later value for the same key replaces this one.
    void setValueLater(std::string_view key, nlohmann::json value);

    // Whether the settings store has room for `value` under `key` (SettingsStore::hasRoomFor).
    // Every pending write is handed over first, so that the answer counts them.
    bool hasRoomFor(std::string_view key, const nlohmann::json& value);

    // Writes every pending value and synchronises the settings store now.
    void flush();

    SettingsStore& settings() { return settings_; }

  private:
    // Hands every pending write over, then `write`s the key at once.
    void writeNow(std::string_view key, const std::function<void()>& write);
    void scheduleFlush();
    void handOverPending();

    SettingsStore& settings_;
    RunLoop* runLoop_;
    RunLoop::Duration quietPeriod_;
    RunLoop::Duration maxDelay_;

    std::map<std::string, nlohmann::json, std::less<>> pending_;
    bool needsSynchronize_ = false;
    std::optional<RunLoop::TimePoint> firstUnwrittenAt_;
    TimerHandle flushTimer_;
};

}  // namespace quorvel

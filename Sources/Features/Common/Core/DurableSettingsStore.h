#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Ports/RunLoop.h"
#include "Ports/SettingsStore.h"

namespace quorvel {

// What the "not saved" notification carries.
struct SettingsNotSaved {
    // The unsaved values hold a change the user made, not only what the application wrote itself
    // (the preset profiles written at start-up).
    bool userChanges = false;
    // Why the settings could not be written, when the store behind knows.
    std::optional<std::string> reason;
};

// The user defaults every writer goes through: it keeps what lasting storage has not taken. When
// a write fails (a full disk, a read-only folder), whether by synchronize() or by the store
// behind on its own, the values stay readable from the store behind, which keeps them in memory,
// and the store retries on the run loop: `firstRetryDelay` after the failure, then twice as long
// each time up to `longestRetryDelay`, and from the start again after a write went through. A
// stretch of failures is logged once as it begins, with its reason, and once as it ends, and
// posts `notSavedNotification` (a SettingsNotSaved) once as it begins, so that the user is told
// once and not at every retry. Runs on the run loop's thread; reads are fine from any thread.
class DurableSettingsStore final : public SettingsStore {
  public:
    static constexpr std::chrono::seconds firstRetryDelay{30};
    static constexpr std::chrono::minutes longestRetryDelay{10};
    static constexpr std::string_view notSavedNotification = "SettingsNotSaved";

    // Without a run loop nothing is retried: the next synchronize() tries again.
    DurableSettingsStore(SettingsStore& stored, RunLoop* runLoop);
    ~DurableSettingsStore() override;
    DurableSettingsStore(const DurableSettingsStore&) = delete;
    DurableSettingsStore& operator=(const DurableSettingsStore&) = delete;

    std::optional<nlohmann::json> value(std::string_view key) const override;
    void setValue(std::string_view key, nlohmann::json value) override;
    void removeValue(std::string_view key) override;
    // False while the settings cannot be written; the store then retries by itself.
    bool synchronize() override;
    bool hasRoomFor(std::string_view key, const nlohmann::json& value) const override;
    bool hasUnsavedChanges() const override;
    std::optional<std::string> lastWriteProblem() const override;

    // Whether the changes from now on are the user's. The application's own writes at start-up
    // are not: a stretch of failures that holds only those is not said as the user's changes.
    void setChangesAreTheUsers(bool users);
    // The keys changed since the settings were last written, while they cannot be written.
    std::vector<std::string> unsavedKeys() const;

  private:
    void changed(std::string_view key);
    void writeFailed();
    void written();
    void retryLater();

    SettingsStore& stored_;
    RunLoop* runLoop_;
    // Lets a failure the store behind reports from its thread reach this store only while it
    // lives.
    std::shared_ptr<DurableSettingsStore*> self_;

    mutable std::mutex mutex_;
    std::set<std::string, std::less<>> changedKeys_;
    bool userChanged_ = false;
    bool changesAreTheUsers_ = true;
    bool failing_ = false;
    RunLoop::Duration retryDelay_ = firstRetryDelay;
    TimerHandle retryTimer_;
};

}  // namespace quorvel

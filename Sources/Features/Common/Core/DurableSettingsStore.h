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
    // The unsaved values hold a change the user made, not only what the application wrote of its
    // own accord (SettingsStore::setApplicationValue).
    bool userChanges = false;
    // Why the settings could not be written, when the store behind knows.
    std::optional<SettingsWriteProblem> reason;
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

    // Without a run loop nothing is retried: the next change or retryWrite() tries again.
    DurableSettingsStore(SettingsStore& stored, RunLoop* runLoop);
    ~DurableSettingsStore() override;
    DurableSettingsStore(const DurableSettingsStore&) = delete;
    DurableSettingsStore& operator=(const DurableSettingsStore&) = delete;

    std::optional<nlohmann::json> value(std::string_view key) const override;
    void setValue(std::string_view key, nlohmann::json value) override;
    void setApplicationValue(std::string_view key, nlohmann::json value) override;
    void removeValue(std::string_view key) override;
    // False while the settings cannot be written; the store then retries by itself.
    bool synchronize() override;
    // Tries at once what the retries would try later (the last try as the application quits).
    bool retryWrite() override;
    bool hasRoomFor(std::string_view key, const nlohmann::json& value) const override;
    // Also what changed once the settings were handed over (stopWriting).
    bool hasUnsavedChanges() const override;
    void letUnsavedChangesGo() override;
    // Also true once the settings are handed over: nothing this store holds can be saved then.
    bool unsavedChangesLetGo() const override;
    std::optional<SettingsWriteProblem> lastWriteProblem() const override;
    // Ends the retries too. From then on synchronize() and retryWrite() write nothing and say
    // whether nothing is unsaved.
    void stopWriting() override;

    // The keys changed since the settings were last written, while they cannot be written or once
    // they are handed over.
    std::vector<std::string> unsavedKeys() const;

  private:
    void changed(std::string_view key, bool byTheUser);
    bool handedOver() const;
    bool hasUnsavedChangesLocked() const;
    // Takes the outcome of a write of the store behind.
    bool wrote(bool succeeded);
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
    bool failing_ = false;
    bool unsavedLetGo_ = false;
    bool handedOver_ = false;
    RunLoop::Duration retryDelay_ = firstRetryDelay;
    TimerHandle retryTimer_;
};

}  // namespace quorvel

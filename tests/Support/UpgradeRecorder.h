/*
 * Records an upgrade's progress and outcomes from whichever thread reports them, for a test to
 * read. The two callbacks append under one mutex, waitForOutcome blocks until a first outcome is
 * there, and the readers return copies, so later reports do not change what a test already holds.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "Firmware/FWUpgradeManager.h"
#include "Ports/Clock.h"
#include "Support/EventDeadline.h"

namespace quorvel {

// Collects what an upgrade reports: each status with its percentage and the clock's time, and the
// outcome.
template <UpgradeStatusEnumeration StatusEnum>
class UpgradeRecorder {
  public:
    struct Report {
        StatusEnum status;
        int percentage;
        Clock::TimePoint at;
        // The time is left out, so two reports of the same status at 40 percent are equal even
        // when they came at different times.
        bool operator==(const Report& other) const {
            return status == other.status && percentage == other.percentage;
        }
    };
    using Outcome = FWUpgradeOutcomeOf<StatusEnum>;

    explicit UpgradeRecorder(const Clock& clock) : clock_(clock) {}

    std::function<void(StatusEnum, int)> callback() {
        // The callback holds this, so the recorder must outlive whatever may still call it.
        return [this](StatusEnum status, int percentage) {
            const std::lock_guard lock(mutex_);
            reports_.push_back({status, percentage, clock_.now()});
        };
    }
    std::function<void(const Outcome&)> outcomeCallback() {
        return [this](const Outcome& outcome) {
            const std::lock_guard lock(mutex_);
            outcomes_.push_back(outcome);
            changed_.notify_all();
        };
    }

    // Waits (in real time, bounded) for the outcome of the run.
    std::optional<Outcome> waitForOutcome() {
        std::unique_lock lock(mutex_);
        // The condition is checked before waiting, so an outcome that came earlier is returned at
        // once.
        if (!changed_.wait_for(lock, testing::eventDeadline,
                               [this] { return !outcomes_.empty(); })) {
            return std::nullopt;
        }
        return outcomes_.front();
    }

    std::vector<Report> reports() const {
        const std::lock_guard lock(mutex_);
        return reports_;
    }
    std::vector<std::pair<int, int>> rawReports() const {
        std::vector<std::pair<int, int>> raw;
        // reports() takes the mutex itself, so holding it here would lock it twice.
        for (const auto& report : reports()) {
            raw.emplace_back(static_cast<int>(report.status), report.percentage);
        }
        return raw;
    }
    std::vector<Outcome> outcomes() const {
        const std::lock_guard lock(mutex_);
        return outcomes_;
    }

  private:
    const Clock& clock_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Report> reports_;
    std::vector<Outcome> outcomes_;
};

}  // namespace quorvel

#include "Features/Manager/Profiles/ProfileStore.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace quorvel {

ProfileStore::ProfileStore(SettingsStore& settings, RunLoop* runLoop, RunLoop::Duration quietPeriod,
                           RunLoop::Duration maxDelay)
    : settings_(settings), runLoop_(runLoop), quietPeriod_(quietPeriod), maxDelay_(maxDelay) {}

std::optional<nlohmann::json> ProfileStore::value(std::string_view key) const {
    const auto pending = pending_.find(key);
    if (pending != pending_.end()) {
        return pending->second;
    }
    return settings_.value(key);
}

void ProfileStore::setValueNow(std::string_view key, nlohmann::json value) {
    writeNow(key, [&] { settings_.setValue(key, std::move(value)); });
}

void ProfileStore::setApplicationValueNow(std::string_view key, nlohmann::json value) {
    writeNow(key, [&] { settings_.setApplicationValue(key, std::move(value)); });
}

void ProfileStore::removeValueNow(std::string_view key) {
    writeNow(key, [&] { settings_.removeValue(key); });
}

void ProfileStore::writeNow(std::string_view key, const std::function<void()>& write) {
    pending_.erase(std::string(key));
    handOverPending();
    write();
    needsSynchronize_ = true;
    scheduleFlush();
}

void ProfileStore::synchronizeNow() {
    flush();
}

void ProfileStore::handOverPending() {
    // What was edited before reaches the settings store before what is written now: a value that
    // names another (the current profile's id names a profile of the list) never lands alone.
    std::map<std::string, nlohmann::json, std::less<>> writes;
    writes.swap(pending_);
    for (auto& [key, value] : writes) {
        settings_.setValue(key, std::move(value));
    }
}

bool ProfileStore::hasRoomFor(std::string_view key, const nlohmann::json& value) {
    // The settings measure what they hold; the flush already on its way still writes it.
    if (!pending_.empty()) {
        handOverPending();
        needsSynchronize_ = true;
    }
    return settings_.hasRoomFor(key, value);
}

void ProfileStore::setValueLater(std::string_view key, nlohmann::json value) {
    pending_.insert_or_assign(std::string(key), std::move(value));
    scheduleFlush();
}

void ProfileStore::scheduleFlush() {
    if (runLoop_ == nullptr) {
        flush();
        return;
    }
    const RunLoop::TimePoint now = runLoop_->now();
    if (!firstUnwrittenAt_) {
        firstUnwrittenAt_ = now;
    }
    const RunLoop::TimePoint due = std::min(now + quietPeriod_, *firstUnwrittenAt_ + maxDelay_);
    const RunLoop::Duration wait = std::max(due - now, RunLoop::Duration::zero());
    flushTimer_ = runLoop_->startTimer(wait, false, [this] { flush(); });
}

void ProfileStore::flush() {
    flushTimer_.cancel();
    firstUnwrittenAt_.reset();
    if (pending_.empty() && !needsSynchronize_) {
        return;
    }
    handOverPending();
    // What the disk does not take the settings store keeps, retries and says.
    settings_.synchronize();
    needsSynchronize_ = false;
}

}  // namespace quorvel

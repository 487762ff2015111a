/*
 * Wraps another settings store and tracks which changes it has not yet written. Values go straight
 * to the store behind, while changed() records their keys; the result of each write made through
 * synchronize(), retryWrite() or the timer leads to written() or, for the first failure of a
 * stretch, writeFailed(). A failure the store behind meets on its own thread is posted to the run
 * loop and joins the same path. The mutex guards the keys and flags and is released before the
 * store behind, the log or observers are called.
 */
#include "Features/Common/Core/DurableSettingsStore.h"

#include <algorithm>
#include <utility>

#include "Features/Common/Core/NotificationCenter.h"
#include "Utils/Log.h"

namespace quorvel {

DurableSettingsStore::DurableSettingsStore(SettingsStore& stored, RunLoop* runLoop)
    : stored_(stored), runLoop_(runLoop), self_(std::make_shared<DurableSettingsStore*>(this)) {
    if (runLoop_ == nullptr) {
        return;
    }
    // The store behind fails on its own thread; what to do about it is decided on the loop's, by
    // synchronize(): it writes what changed since, and leaves what was just refused to the
    // retries rather than write it again at once on this thread.
    stored_.setBackgroundWriteFailureHandler(
        [weakSelf = std::weak_ptr<DurableSettingsStore*>(self_), runLoop = runLoop_] {
            runLoop->post([weakSelf] {
                if (const auto self = weakSelf.lock()) {
                    (*self)->synchronize();
                }
            });
        });
}

DurableSettingsStore::~DurableSettingsStore() {
    // Keeps the store behind from calling a handler whose target is gone; a task already posted
    // finds its weak pointer expired once self_ is destroyed.
    stored_.setBackgroundWriteFailureHandler({});
}

std::optional<nlohmann::json> DurableSettingsStore::value(std::string_view key) const {
    return stored_.value(key);
}

void DurableSettingsStore::setValue(std::string_view key, nlohmann::json value) {
    stored_.setValue(key, std::move(value));
    changed(key, true);
}

void DurableSettingsStore::setApplicationValue(std::string_view key, nlohmann::json value) {
    stored_.setValue(key, std::move(value));
    changed(key, false);
}

void DurableSettingsStore::removeValue(std::string_view key) {
    stored_.removeValue(key);
    changed(key, true);
}

void DurableSettingsStore::changed(std::string_view key, bool byTheUser) {
    const std::lock_guard lock{mutex_};
    // A removal counts as a change as well. Keys stay here, once each, until written() clears
    // them.
    changedKeys_.emplace(key);
    userChanged_ = userChanged_ || byTheUser;
    // The user let go of what they were asked about, not of this.
    unsavedLetGo_ = false;
}

bool DurableSettingsStore::synchronize() {
    if (handedOver()) {
        return !hasUnsavedChanges();
    }
    return wrote(stored_.synchronize());
}

bool DurableSettingsStore::retryWrite() {
    if (handedOver()) {
        return !hasUnsavedChanges();
    }
    return wrote(stored_.retryWrite());
}

bool DurableSettingsStore::handedOver() const {
    const std::lock_guard lock{mutex_};
    return handedOver_;
}

bool DurableSettingsStore::wrote(bool succeeded) {
    if (succeeded) {
        written();
        return true;
    }
    writeFailed();
    return false;
}

bool DurableSettingsStore::hasRoomFor(std::string_view key, const nlohmann::json& value) const {
    return stored_.hasRoomFor(key, value);
}

bool DurableSettingsStore::hasUnsavedChanges() const {
    const std::lock_guard lock{mutex_};
    return hasUnsavedChangesLocked();
}

bool DurableSettingsStore::hasUnsavedChangesLocked() const {
    // Before the handover a change merely awaits its write and counts as unsaved only once a write
    // has failed. Afterwards no write will follow, so a changed key is enough, including one
    // changed before the handover.
    return failing_ || (handedOver_ && !changedKeys_.empty());
}

void DurableSettingsStore::letUnsavedChangesGo() {
    const std::lock_guard lock{mutex_};
    // Letting go has an effect only during a stretch of failures, and the next change takes it
    // back.
    unsavedLetGo_ = failing_;
}

bool DurableSettingsStore::unsavedChangesLetGo() const {
    const std::lock_guard lock{mutex_};
    return handedOver_ || unsavedLetGo_;
}

void DurableSettingsStore::stopWriting() {
    stored_.stopWriting();
    retryTimer_.cancel();
    const std::lock_guard lock{mutex_};
    handedOver_ = true;
}

std::optional<SettingsWriteProblem> DurableSettingsStore::lastWriteProblem() const {
    return stored_.lastWriteProblem();
}

std::vector<std::string> DurableSettingsStore::unsavedKeys() const {
    const std::lock_guard lock{mutex_};
    if (!hasUnsavedChangesLocked()) {
        return {};
    }
    return {changedKeys_.begin(), changedKeys_.end()};
}

void DurableSettingsStore::writeFailed() {
    SettingsNotSaved notSaved;
    {
        const std::lock_guard lock{mutex_};
        if (failing_) {
            // The stretch goes on: its retry is already on its way.
            return;
        }
        // Set under the same lock as the check above, so that one caller alone starts the stretch,
        // logs it and posts.
        failing_ = true;
        notSaved.userChanges = userChanged_;
    }
    notSaved.reason = stored_.lastWriteProblem();
    logError("❌Settings cannot be saved (" +
             (notSaved.reason ? notSaved.reason->detail : std::string("no reason given")) +
             "); they are kept in memory and saved as soon as that works again❌");
    retryDelay_ = firstRetryDelay;
    retryLater();
    // Posted last, with the mutex free and the retry armed, because observers run synchronously
    // and may call back into this store. A retryWrite() that succeeds there cancels the timer;
    // armed afterwards, it would outlive the stretch it belongs to.
    NotificationCenter::defaultCenter().post(std::string(notSavedNotification),
                                             NotificationObject::value(std::move(notSaved)));
}

void DurableSettingsStore::written() {
    retryTimer_.cancel();
    retryDelay_ = firstRetryDelay;
    bool wasFailing = false;
    {
        const std::lock_guard lock{mutex_};
        // The old value tells whether this write ended a stretch, so ordinary writes log nothing.
        wasFailing = std::exchange(failing_, false);
        changedKeys_.clear();
        userChanged_ = false;
        unsavedLetGo_ = false;
    }
    if (wasFailing) {
        logInfo("Settings saved again; nothing is kept only in memory any more");
    }
}

void DurableSettingsStore::retryLater() {
    if (runLoop_ == nullptr) {
        return;
    }
    retryTimer_ = runLoop_->startTimer(retryDelay_, false, [this] {
        // Asks the store behind directly: this store's own retryWrite() would end in
        // writeFailed(), which returns early while failing_ is set and would arm no further retry.
        if (stored_.retryWrite()) {
            written();
            return;
        }
        // A disk that stays full is tried less and less often, and said nothing more about.
        retryDelay_ = std::min<RunLoop::Duration>(retryDelay_ * 2, longestRetryDelay);
        // The waits run 30, 60, 120, 240 and 480 seconds, then stay at 600, since 960 is cut to
        // the ten-minute limit.
        retryLater();
    });
}

}  // namespace quorvel

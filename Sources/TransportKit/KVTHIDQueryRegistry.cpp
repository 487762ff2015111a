/*
 * Keeps a mutex-guarded table from each key to the one query waiting under it. An answer, a
 * timeout or a newer query takes the completion out of the table, and whichever comes first owns
 * it, so the others find nothing to call. Completions are run or posted after the mutex is
 * released, so one may add another query without deadlock. The timers and the posted arming hold
 * the state weakly and do nothing once the registry is gone.
 */
#include "TransportKit/KVTHIDQueryRegistry.h"

#include <map>
#include <mutex>

namespace quorvel {

struct KVTHIDQueryRegistry::State {
    struct Pending {
        std::uint64_t serial = 0;
        Completion completion;
        TimerHandle timeout;
    };

    State(RunLoop& l, RunLoop::Duration t) : loop(l), timeout(t) {}

    RunLoop& loop;
    const RunLoop::Duration timeout;
    mutable std::mutex mutex;
    std::map<std::string, Pending> pending;
    // Numbers each add, so a late timer can tell its query from a newer one under the same key.
    // Adding "a" twice gives 1 and 2; the timer of 1 calls take("a", 1), finds 2 and gets an empty
    // completion.
    std::uint64_t nextSerial = 0;

    // Takes the query under `key`, if it is still the one numbered `serial` (any, when absent).
    Completion take(const std::string& key, std::optional<std::uint64_t> serial) {
        const std::lock_guard lock{mutex};
        const auto found = pending.find(key);
        if (found == pending.end() || (serial && found->second.serial != *serial)) {
            return {};
        }
        auto completion = std::move(found->second.completion);
        pending.erase(found);
        return completion;
    }
};

KVTHIDQueryRegistry::KVTHIDQueryRegistry(RunLoop& loop, RunLoop::Duration timeout)
    : state_(std::make_shared<State>(loop, timeout)) {}

KVTHIDQueryRegistry::~KVTHIDQueryRegistry() {
    const std::lock_guard lock{state_->mutex};
    state_->pending.clear();  // cancels the timers
}

void KVTHIDQueryRegistry::add(const std::string& key, Completion completion) {
    Completion superseded;
    std::uint64_t serial = 0;
    {
        const std::lock_guard lock{state_->mutex};
        serial = ++state_->nextSerial;
        auto& slot = state_->pending[key];
        superseded = std::move(slot.completion);
        // Overwriting the slot also drops the old query's timer handle; arm fills in the new one.
        slot = State::Pending{serial, std::move(completion), TimerHandle{}};
    }
    RunLoop& loop = state_->loop;
    if (superseded) {
        loop.post([superseded = std::move(superseded)] {
            superseded(std::nullopt,
                       KVTHIDError{KVTHIDErrorCode::superseded, "Query superseded by a newer one"});
        });
    }
    std::weak_ptr<State> weak = state_;
    auto arm = [weak, key, serial] {
        const auto state = weak.lock();
        if (!state) {
            return;
        }
        auto timer = state->loop.startTimer(state->timeout, false, [weak, key, serial] {
            if (const auto expired = weak.lock()) {
                if (auto expiredCompletion = expired->take(key, serial)) {
                    expiredCompletion(std::nullopt,
                                      KVTHIDError{KVTHIDErrorCode::timedOut, "Query timed out"});
                }
            }
        });
        // When arm was posted from another thread, the query may have been answered or replaced
        // since add, so the entry is looked up again.
        const std::lock_guard lock{state->mutex};
        const auto found = state->pending.find(key);
        if (found != state->pending.end() && found->second.serial == serial) {
            found->second.timeout = std::move(timer);
        }  // else the query is already over and the timer goes with `timer`
    };
    if (loop.isLoopThread()) {
        arm();
    } else {
        loop.post(std::move(arm));
    }
}

bool KVTHIDQueryRegistry::answer(const std::string& key, ByteView report) {
    auto completion = state_->take(key, std::nullopt);
    if (!completion) {
        return false;
    }
    // The report's bytes are copied because the caller's view need not outlive this call.
    state_->loop.post(
        [completion = std::move(completion), bytes = Bytes(report.begin(), report.end())] {
            completion(ByteView(bytes), std::nullopt);
        });
    return true;
}

std::size_t KVTHIDQueryRegistry::pendingCount() const {
    const std::lock_guard lock{state_->mutex};
    return state_->pending.size();
}

}  // namespace quorvel

/*
 * Implements the real-time clock and picks the process's clock: an installed, unowned one first,
 * else a shared fallback.
 */
#include "Ports/Clock.h"

#include <atomic>
#include <thread>

#include "Ports/NeverDestroyed.h"

namespace quorvel {
namespace {
std::atomic<Clock*> installedClock{nullptr};
}

Clock::TimePoint SteadyClock::now() const {
    return std::chrono::steady_clock::now();
}

void SteadyClock::sleepFor(Duration duration) {
    if (duration > Duration::zero()) {
        std::this_thread::sleep_for(duration);
    }
}

bool SteadyClock::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                            TimePoint deadline, const std::function<bool()>& ready) {
    // The predicate is tested before waiting and again on timeout, so a past deadline still gives
    // true when ready() holds.
    return condition.wait_until(lock, deadline, ready);
}

Clock& systemClock() {
    static NeverDestroyed<SteadyClock> steady;
    Clock* clock = installedClock.load();
    return clock != nullptr ? *clock : steady.get();
}

// Null brings the fallback back; references already handed out keep pointing at the earlier clock.
void setSystemClock(Clock* clock) {
    installedClock.store(clock);
}

}  // namespace quorvel

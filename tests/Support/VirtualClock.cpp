#include "Support/VirtualClock.h"

namespace quorvel {

Clock::TimePoint VirtualClock::now() const {
    return TimePoint(elapsed());
}

void VirtualClock::advance(Duration duration) {
    if (duration > Duration::zero()) {
        ticks_.fetch_add(duration.count());
    }
}

void VirtualClock::sleepFor(Duration duration) {
    advance(duration);
}

bool VirtualClock::waitUntil(std::unique_lock<std::mutex>& /*lock*/,
                             std::condition_variable& /*condition*/, TimePoint deadline,
                             const std::function<bool()>& ready) {
    if (ready()) {
        return true;
    }
    // Move to the deadline, never back: another thread may have moved the time meanwhile.
    auto current = ticks_.load();
    const auto target = deadline.time_since_epoch().count();
    while (current < target && !ticks_.compare_exchange_weak(current, target)) {
    }
    return ready();
}

}  // namespace quorvel

/*
 * Lets worker threads wait for the duration held in a chosen timing field and releases them when
 * the manager stops. One mutex guards the timing and the stop flag, and both setters notify the
 * waiters after changing them. A stop is final, as nothing clears the flag.
 */
#include "Device/Managers/HeadsetPacing.h"

#include <algorithm>
#include <exception>

#include "Ports/Clock.h"
#include "Utils/Log.h"

namespace quorvel {

HeadsetPacing::HeadsetPacing(HeadsetDeviceManagerTiming timing, Clock* clock)
    : injectedClock_(clock), timing_(timing) {}

Clock& HeadsetPacing::clock() const {
    return injectedClock_ != nullptr ? *injectedClock_ : systemClock();
}

bool HeadsetPacing::pauseFor(Field field) {
    Clock& pace = clock();
    std::unique_lock lock{mutex_};
    // Fixed at entry and a cap on each later step: raising a 60 ms field to 200 ms after 20 ms
    // still ends the wait at 60 ms. A zero field returns true without sleeping.
    const Clock::TimePoint deadline = pace.now() + timing_.*field;
    while (!stopped_) {
        const std::chrono::microseconds pacing = timing_.*field;
        const Clock::TimePoint until = std::min(deadline, pace.now() + pacing);
        if (pace.now() >= until) {
            return true;
        }
        pace.waitUntil(lock, changed_, until, [&] { return stopped_ || timing_.*field != pacing; });
    }
    return false;
}

void HeadsetPacing::stop() {
    {
        const std::lock_guard lock{mutex_};
        stopped_ = true;
    }
    changed_.notify_all();
}

bool HeadsetPacing::isStopped() const {
    const std::lock_guard lock{mutex_};
    return stopped_;
}

std::chrono::steady_clock::time_point HeadsetPacing::now() const {
    return clock().now();
}

HeadsetDeviceManagerTiming HeadsetPacing::timing() const {
    const std::lock_guard lock{mutex_};
    return timing_;
}

void HeadsetPacing::setTiming(const HeadsetDeviceManagerTiming& timing) {
    {
        const std::lock_guard lock{mutex_};
        timing_ = timing;
    }
    changed_.notify_all();
}

void joinWorkerThread(std::thread& thread, std::string_view tag) {
    // Covers a thread never started or already joined, so a repeated call does nothing.
    if (!thread.joinable()) {
        return;
    }
    if (thread.get_id() == std::this_thread::get_id()) {
        logError("Device manager released on its own worker thread", tag);
        std::terminate();
    }
    thread.join();
}

}  // namespace quorvel

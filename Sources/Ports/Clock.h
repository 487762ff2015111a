#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace quorvel {

// Time for code that waits on its own thread (the firmware upgrade, the raw USB transfers): its
// sleeps and bounded waits go through this port, so tests run whole procedures in virtual time.
class Clock {
  public:
    using Duration = std::chrono::steady_clock::duration;
    using TimePoint = std::chrono::steady_clock::time_point;

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    virtual TimePoint now() const = 0;
    // Blocks the calling thread for `duration` of this clock's time.
    virtual void sleepFor(Duration duration) = 0;
    // With `lock` held on entry and on return: waits until `ready()` holds or this clock reaches
    // `deadline`; `condition` is notified by whoever makes `ready()` true. Returns `ready()`.
    virtual bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                           TimePoint deadline, const std::function<bool()>& ready) = 0;

    void sleepMilliseconds(long long milliseconds) {
        if (milliseconds > 0) {
            sleepFor(std::chrono::milliseconds(milliseconds));
        }
    }
};

// The wall clock: sleeps are real.
class SteadyClock final : public Clock {
  public:
    TimePoint now() const override;
    void sleepFor(Duration duration) override;
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                   TimePoint deadline, const std::function<bool()>& ready) override;
};

// The process's clock: the one installed by a test or a tool, else a SteadyClock.
Clock& systemClock();
void setSystemClock(Clock* clock);

}  // namespace quorvel

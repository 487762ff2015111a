#pragma once

#include <atomic>

#include "Ports/Clock.h"

namespace quorvel {

// A clock whose time moves only when someone sleeps on it: a sleep advances the time at once and
// returns, so a procedure full of waits runs in no real time. A wait whose condition does not hold
// yet jumps to its deadline, so whatever should end it must have happened before the wait (a
// test's fake answers on the waiting thread, or before it waits). Safe to use from any thread.
class VirtualClock final : public Clock {
  public:
    TimePoint now() const override;
    void sleepFor(Duration duration) override;
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                   TimePoint deadline, const std::function<bool()>& ready) override;

    // Virtual time passed since the clock was made.
    Duration elapsed() const { return Duration(ticks_.load()); }
    void advance(Duration duration);

  private:
    std::atomic<Duration::rep> ticks_{0};
};

}  // namespace quorvel

#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Ports/RunLoop.h"
#include "Support/EventDeadline.h"

namespace quorvel {

// A run loop for tests: time is virtual and moves only when advance() is called. Timers due within
// an advance fire in order of their due time (ties in order of creation) on the calling thread.
// Tasks posted from other threads wait until runPending(), advance() or runUntil().
class ManualRunLoop final : public RunLoop {
  public:
    ManualRunLoop();
    ~ManualRunLoop() override;

    void post(Task task) override;
    [[nodiscard]] TimerHandle startTimer(Duration interval, bool repeats, Task task) override;
    TimePoint now() const override;
    bool isLoopThread() const override;

    // Runs queued tasks (and those they post) until the queue is empty; returns how many ran.
    std::size_t runPending();
    // Moves virtual time forward by `duration`, firing every timer that falls due on the way.
    void advance(Duration duration);
    // Runs posted tasks as they arrive from other threads until `done` holds or `realTimeout`
    // of wall time has passed; virtual time does not move. Returns whether `done` held.
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds realTimeout = testing::eventDeadline);
    std::size_t activeTimerCount() const;

    // Installs this loop as the process's main run loop for its lifetime.
    void makeMain();

  private:
    struct Timer {
        TimePoint due;
        Duration interval;
        bool repeats;
        std::uint64_t sequence;
        std::shared_ptr<TimerToken> token;
        std::shared_ptr<Task> task;
    };

    bool fireNextTimerDueBy(TimePoint limit);

    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Task> tasks_;
    std::vector<Timer> timers_;
    TimePoint now_{};
    std::uint64_t nextSequence_ = 0;
    std::thread::id loopThread_;
    bool installedAsMain_ = false;
};

}  // namespace quorvel

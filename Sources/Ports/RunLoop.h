#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace quorvel {

// Shared between a timer's handle and the run loop that fires it; lets either side outlive the
// other.
struct TimerToken {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
};

// Owns one scheduled timer: the timer stops when the handle is cancelled or destroyed.
class TimerHandle {
  public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<TimerToken> token) : token_(std::move(token)) {}
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    TimerHandle(TimerHandle&& other) noexcept = default;
    TimerHandle& operator=(TimerHandle&& other) noexcept {
        if (this != &other) {
            cancel();
            token_ = std::move(other.token_);
        }
        return *this;
    }
    ~TimerHandle() { cancel(); }

    void cancel() {
        if (token_) {
            token_->cancelled = true;
            token_.reset();
        }
    }
    // True while the timer may still fire: not cancelled, and a one-shot timer not yet fired.
    bool isValid() const { return token_ && !token_->cancelled && !token_->finished; }

  private:
    std::shared_ptr<TimerToken> token_;
};

// The main thread's executor: posted tasks and timers run on the loop's thread, in order.
// The application runs it on the Qt event loop; tests drive a ManualRunLoop in virtual time.
class RunLoop {
  public:
    using Task = std::function<void()>;
    using Clock = std::chrono::steady_clock;
    using Duration = Clock::duration;
    using TimePoint = Clock::time_point;

    RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;
    virtual ~RunLoop();

    // Thread-safe: queues a task for the loop's thread.
    virtual void post(Task task) = 0;
    // Fires `task` after `interval`, then every `interval` when `repeats`, until the handle goes.
    [[nodiscard]] virtual TimerHandle startTimer(Duration interval, bool repeats, Task task) = 0;
    virtual TimePoint now() const = 0;
    virtual bool isLoopThread() const = 0;

    // Thread-safe: runs `task` every `interval` on one timer shared by every task of the same
    // interval, so that they wake the loop's thread once a tick rather than once each. A task
    // joins the ticks already running: its first may come sooner than `interval`. The shared
    // timer stops at the first tick that finds all of its tasks' handles gone.
    [[nodiscard]] TimerHandle startSharedTimer(Duration interval, Task task);

  private:
    class SharedTicks;
    std::unique_ptr<SharedTicks> sharedTicks_;
};

// The process's main run loop, installed once by main (or by a test fixture).
RunLoop& mainRunLoop();
void setMainRunLoop(RunLoop* loop);
bool hasMainRunLoop();

}  // namespace quorvel

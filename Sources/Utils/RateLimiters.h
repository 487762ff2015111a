#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "Ports/RunLoop.h"

namespace quorvel {

// Passes values on at most once per interval: the first value at once, then, at the end of each
// interval in which more values arrived, the latest of them. Used for slider drags, where every
// intermediate value would flood the device. Lives on the run loop's thread; destroying it drops
// a pending value.
template <typename T>
class Throttle {
  public:
    using Handler = std::function<void(const T&)>;

    Throttle(RunLoop& loop, RunLoop::Duration interval, Handler handler)
        : loop_(loop), interval_(interval), handler_(std::move(handler)) {}
    Throttle(const Throttle&) = delete;
    Throttle& operator=(const Throttle&) = delete;

    void send(T value) {
        if (window_.isValid()) {
            pending_ = std::move(value);
            return;
        }
        openWindow();
        handler_(value);
    }

    // Forgets a pending value and closes the current window.
    void cancel() {
        pending_.reset();
        window_.cancel();
    }

    bool hasPending() const { return pending_.has_value(); }

  private:
    void openWindow() {
        window_ = loop_.startTimer(interval_, false, [this] { windowEnded(); });
    }

    void windowEnded() {
        if (!pending_) {
            window_.cancel();
            return;
        }
        T value = std::move(*pending_);
        pending_.reset();
        openWindow();
        handler_(value);
    }

    RunLoop& loop_;
    RunLoop::Duration interval_;
    Handler handler_;
    std::optional<T> pending_;
    TimerHandle window_;
};

// Passes a value on once no further value has arrived for the interval: a burst of values
// becomes its last one. Lives on the run loop's thread; destroying it drops a pending value.
template <typename T>
class Debounce {
  public:
    using Handler = std::function<void(const T&)>;

    Debounce(RunLoop& loop, RunLoop::Duration interval, Handler handler)
        : loop_(loop), interval_(interval), handler_(std::move(handler)) {}
    Debounce(const Debounce&) = delete;
    Debounce& operator=(const Debounce&) = delete;

    void send(T value) {
        pending_ = std::move(value);
        quiet_ = loop_.startTimer(interval_, false, [this] { fire(); });
    }

    void cancel() {
        pending_.reset();
        quiet_.cancel();
    }

    bool hasPending() const { return pending_.has_value(); }

  private:
    void fire() {
        if (!pending_) {
            return;
        }
        T value = std::move(*pending_);
        pending_.reset();
        handler_(value);
    }

    RunLoop& loop_;
    RunLoop::Duration interval_;
    Handler handler_;
    std::optional<T> pending_;
    TimerHandle quiet_;
};

// Tries an action again after pauses that double from `first` up to `longest`: a peer that stays
// away is asked often at first, then about once per `longest`. `reset` (after a success, or when
// the peer is known to have come back) starts again from `first`. Lives on the run loop's thread;
// destroying it drops a scheduled try.
class RetryBackoff {
  public:
    using Action = std::function<void()>;

    RetryBackoff(RunLoop& loop, RunLoop::Duration first, RunLoop::Duration longest, Action action)
        : loop_(loop),
          first_(first),
          longest_(std::max(first, longest)),
          pause_(first),
          action_(std::move(action)) {}
    RetryBackoff(const RetryBackoff&) = delete;
    RetryBackoff& operator=(const RetryBackoff&) = delete;

    // Schedules the next try after the current pause, which then doubles; a try already
    // scheduled stays as it is.
    void schedule() {
        if (timer_.isValid()) {
            return;
        }
        timer_ = loop_.startTimer(pause_, false, [this] { action_(); });
        pause_ = std::min(pause_ * 2, longest_);
    }

    // Drops a scheduled try; the next pause is `first` again.
    void reset() {
        timer_.cancel();
        pause_ = first_;
    }

    bool isScheduled() const { return timer_.isValid(); }
    // The pause the next `schedule` waits.
    RunLoop::Duration nextPause() const { return pause_; }

  private:
    RunLoop& loop_;
    RunLoop::Duration first_;
    RunLoop::Duration longest_;
    RunLoop::Duration pause_;
    Action action_;
    TimerHandle timer_;
};

}  // namespace quorvel

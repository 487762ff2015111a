#pragma once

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

}  // namespace quorvel

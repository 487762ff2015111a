/*
 * Keeps a task queue and a timer list behind one mutex and lets the calling thread drain them by
 * hand. advance() alternates between firing one timer, which steps the virtual clock to its due
 * time, and emptying the queue, so tasks a timer posts run before the next timer fires. Callbacks
 * run with the mutex released, so they may post, start timers or read the clock themselves.
 */
#include "Support/ManualRunLoop.h"

#include <algorithm>

namespace quorvel {

ManualRunLoop::ManualRunLoop() : loopThread_(std::this_thread::get_id()) {}

ManualRunLoop::~ManualRunLoop() {
    if (installedAsMain_) {
        setMainRunLoop(nullptr);
    }
}

void ManualRunLoop::makeMain() {
    setMainRunLoop(this);
    installedAsMain_ = true;
}

void ManualRunLoop::post(Task task) {
    {
        const std::lock_guard lock{mutex_};
        tasks_.push_back(std::move(task));
    }
    posted_.notify_all();
}

TimerHandle ManualRunLoop::startTimer(Duration interval, bool repeats, Task task) {
    auto token = std::make_shared<TimerToken>();
    const std::lock_guard lock{mutex_};
    timers_.push_back(Timer{now_ + interval, interval, repeats, nextSequence_++, token,
                            std::make_shared<Task>(std::move(task))});
    return TimerHandle(token);
}

RunLoop::TimePoint ManualRunLoop::now() const {
    const std::lock_guard lock{mutex_};
    return now_;
}

bool ManualRunLoop::isLoopThread() const {
    return std::this_thread::get_id() == loopThread_;
}

std::size_t ManualRunLoop::runPending() {
    std::size_t count = 0;
    while (true) {
        Task task;
        {
            const std::lock_guard lock{mutex_};
            if (tasks_.empty()) {
                return count;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
        ++count;
    }
}

bool ManualRunLoop::fireNextTimerDueBy(TimePoint limit) {
    std::shared_ptr<Task> task;
    {
        const std::lock_guard lock{mutex_};
        // Cancelled timers stay listed until this sweep, which is why activeTimerCount() has to
        // filter them out.
        std::erase_if(timers_, [](const Timer& timer) { return timer.token->cancelled.load(); });
        const auto next =
            std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
                return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
            });
        // The limit is inclusive: a timer due exactly at it still fires.
        if (next == timers_.end() || next->due > limit) {
            return false;
        }
        now_ = next->due;
        // Sharing the callable keeps it alive once the lock is gone, even if its entry is erased
        // or the vector reallocates.
        task = next->task;
        // Re-arming takes a new sequence number, so the timer queues behind others already waiting
        // for that instant. A repeating timer with a zero interval would stay due forever and keep
        // advance() looping, so it fires once.
        if (next->repeats && next->interval > Duration::zero()) {
            next->due += next->interval;
            next->sequence = nextSequence_++;
        } else {
            next->token->finished = true;
            timers_.erase(next);
        }
    }
    (*task)();
    return true;
}

void ManualRunLoop::advance(Duration duration) {
    TimePoint target;
    {
        const std::lock_guard lock{mutex_};
        target = now_ + duration;
    }
    runPending();
    while (fireNextTimerDueBy(target)) {
        runPending();
    }
    {
        const std::lock_guard lock{mutex_};
        // The last timer may fall short of the target: advancing 250 ms over timers at 100 and 200
        // must end at 250.
        now_ = target;
    }
    runPending();
}

bool ManualRunLoop::runUntil(const std::function<bool()>& done,
                             std::chrono::milliseconds realTimeout) {
    const auto deadline = std::chrono::steady_clock::now() + realTimeout;
    while (true) {
        runPending();
        if (done()) {
            return true;
        }
        std::unique_lock lock{mutex_};
        // The predicate catches a task posted after runPending() returned but before the lock was
        // taken. False means the deadline passed with the queue still empty.
        if (!posted_.wait_until(lock, deadline, [this] { return !tasks_.empty(); })) {
            lock.unlock();
            runPending();
            return done();
        }
    }
}

std::size_t ManualRunLoop::activeTimerCount() const {
    const std::lock_guard lock{mutex_};
    return static_cast<std::size_t>(std::count_if(
        timers_.begin(), timers_.end(), [](const Timer& t) { return !t.token->cancelled.load(); }));
}

}  // namespace quorvel

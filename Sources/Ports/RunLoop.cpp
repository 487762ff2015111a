/*
 * Lets tasks of equal interval share one repeating timer, and holds the process's main loop in an
 * unowned atomic pointer. startSharedTimer() passes through join(), which starts a timer for the
 * interval if none is valid; each tick then goes through fire(), which runs the members still
 * wanted. Handles only set a flag in their token, so a member leaves the list at the next tick.
 */
#include "Ports/RunLoop.h"

#include <atomic>
#include <cassert>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorvel {
namespace {
std::atomic<RunLoop*> installedMainRunLoop{nullptr};
}

// The shared timers of one loop, one per interval, each with the tasks that tick on it.
class RunLoop::SharedTicks {
  public:
    explicit SharedTicks(RunLoop& loop) : loop_(loop) {}

    TimerHandle join(Duration interval, Task task) {
        auto token = std::make_shared<TimerToken>();
        const std::lock_guard lock{mutex_};
        // Creates an empty Tick for a new interval; its default handle is not valid, so the timer
        // starts below. With a 1 s tick running, a task joining 0.4 s after a tick first runs 0.6
        // s later.
        Tick& tick = ticks_[interval];
        tick.members.push_back({token, std::make_shared<Task>(std::move(task))});
        if (!tick.timer.isValid()) {
            tick.timer = loop_.startTimer(interval, true, [this, interval] { fire(interval); });
        }
        return TimerHandle(std::move(token));
    }

  private:
    struct Member {
        std::shared_ptr<TimerToken> token;
        std::shared_ptr<Task> task;
    };
    struct Tick {
        TimerHandle timer;
        std::vector<Member> members;
    };

    void fire(Duration interval) {
        std::vector<Member> due;
        {
            const std::lock_guard lock{mutex_};
            const auto found = ticks_.find(interval);
            if (found == ticks_.end()) {
                return;
            }
            std::erase_if(found->second.members,
                          [](const Member& member) { return member.token->cancelled.load(); });
            if (found->second.members.empty()) {
                // Erasing the entry destroys its TimerHandle, which cancels the timer; a later
                // join() starts afresh.
                ticks_.erase(found);
                return;
            }
            // The copy shares ownership of the tasks, so they survive changes to the list; a task
            // joining during this pass waits for the next tick.
            due = found->second.members;
        }
        // Outside the lock: a task may join or leave the ticks.
        for (const Member& member : due) {
            // Checked again because an earlier task in this pass may have dropped this one's
            // handle.
            if (!member.token->cancelled) {
                (*member.task)();
            }
        }
    }

    RunLoop& loop_;
    std::mutex mutex_;
    std::map<Duration, Tick> ticks_;
};

RunLoop::RunLoop() : sharedTicks_(std::make_unique<SharedTicks>(*this)) {}

RunLoop::~RunLoop() = default;

TimerHandle RunLoop::startSharedTimer(Duration interval, Task task) {
    return sharedTicks_->join(interval, std::move(task));
}

RunLoop& mainRunLoop() {
    RunLoop* loop = installedMainRunLoop.load();
    if (loop == nullptr) {
        throw std::logic_error("no main run loop installed");
    }
    return *loop;
}

void setMainRunLoop(RunLoop* loop) {
    installedMainRunLoop.store(loop);
}

bool hasMainRunLoop() {
    return installedMainRunLoop.load() != nullptr;
}

}  // namespace quorvel

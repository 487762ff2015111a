/*
 * Drives the loop through virtual-time ordering, cancellation, posting from another thread and
 * timers started inside timers. Callbacks record into locals captured by reference, which the
 * expectations read once advance() or runUntil() has returned. Both run callbacks on the calling
 * thread, so the locals need no lock.
 */
#include "Support/ManualRunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quorvel {
namespace {

using namespace std::chrono_literals;

TEST(ManualRunLoopTest, TimersFireInDueOrderInVirtualTime) {
    ManualRunLoop loop;
    std::vector<std::string> fired;
    auto repeating = loop.startTimer(800ms, true, [&] { fired.push_back("tick"); });
    auto once = loop.startTimer(1000ms, false, [&] { fired.push_back("once"); });
    auto sameTime = loop.startTimer(1600ms, false, [&] { fired.push_back("late"); });

    // Stops 1 ms short of the first due time, so the next step tests the exact boundary.
    loop.advance(799ms);
    EXPECT_TRUE(fired.empty());
    loop.advance(1ms);
    EXPECT_EQ(fired, (std::vector<std::string>{"tick"}));
    // Now 2.4 s: once at 1.0; at 1.6 late (scheduled first) then the re-armed tick; tick at 2.4.
    loop.advance(1600ms);
    EXPECT_EQ(fired, (std::vector<std::string>{"tick", "once", "late", "tick", "tick"}));
    EXPECT_FALSE(once.isValid());
    EXPECT_TRUE(repeating.isValid());
    EXPECT_EQ(loop.now().time_since_epoch(), std::chrono::duration_cast<RunLoop::Duration>(2400ms));
}

TEST(ManualRunLoopTest, CancelledAndDestroyedTimersNeverFire) {
    ManualRunLoop loop;
    int count = 0;
    auto kept = loop.startTimer(100ms, true, [&] { ++count; });
    {
        // The handle leaves scope at once, which must end its timer; a single firing would show as
        // an extra 100.
        auto dropped = loop.startTimer(50ms, true, [&] { count += 100; });
    }
    // Declared before it is assigned, so that the callback can capture it and cancel its own
    // timer.
    TimerHandle cancelledInside;
    cancelledInside = loop.startTimer(100ms, true, [&] {
        count += 10;
        cancelledInside.cancel();
    });
    loop.advance(300ms);
    // The kept timer fires at 100, 200 and 300 ms for 3, and the other fires once for 10.
    EXPECT_EQ(count, 3 + 10);
    kept.cancel();
    loop.advance(1s);
    EXPECT_EQ(count, 13);
    EXPECT_EQ(loop.activeTimerCount(), 0U);
}

TEST(ManualRunLoopTest, TasksPostedFromOtherThreadsRunOnTheLoopThread) {
    ManualRunLoop loop;
    std::thread::id ranOn;
    std::thread worker([&] { loop.post([&] { ranOn = std::this_thread::get_id(); }); });
    // A default-constructed id names no thread, so the condition holds only after the posted task
    // has run.
    EXPECT_TRUE(loop.runUntil([&] { return ranOn != std::thread::id{}; }));
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(ManualRunLoopTest, TimerStartedFromATimerUsesTheFiringTime) {
    ManualRunLoop loop;
    std::vector<RunLoop::TimePoint> times;
    TimerHandle second;
    auto first = loop.startTimer(100ms, false, [&] {
        times.push_back(loop.now());
        second = loop.startTimer(100ms, false, [&] { times.push_back(loop.now()); });
    });
    // One advance covers both firings, at 100 and 200 ms. Were the second timer counted from the
    // target of 250, it would not fire here.
    loop.advance(250ms);
    ASSERT_EQ(times.size(), 2U);
    EXPECT_EQ(times[1] - times[0], std::chrono::duration_cast<RunLoop::Duration>(100ms));
}

}  // namespace
}  // namespace quorvel

/*
 * Checks that the run loop runs posted tasks on its own thread and that a timer lives as long as
 * its handle. Tasks and timers run only while `qWaitFor` spins the event loop, so all that is set
 * up before a wait is still pending when it starts.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Platform/Qt/QtRunLoop.h"
#include "Support/EventDeadline.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

TEST(QtRunLoopTest, RunsTasksPostedFromAnyThreadOnItsOwnThreadInOrder) {
    QtRunLoop loop;
    std::vector<int> order;
    std::atomic<bool> allOnLoopThread{true};
    std::thread poster([&] {
        for (int index = 0; index < 3; ++index) {
            // `index` is copied because the task runs after the loop variable has gone; the other
            // captures outlive the wait.
            loop.post([&, index] {
                allOnLoopThread = allOnLoopThread && loop.isLoopThread();
                order.push_back(index);
            });
        }
    });
    poster.join();
    bool otherThreadIsLoop = true;
    std::thread([&] { otherThreadIsLoop = loop.isLoopThread(); }).join();
    EXPECT_FALSE(otherThreadIsLoop);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return order.size() == 3; }, testing::eventDeadlineMilliseconds));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(allOnLoopThread);
}

TEST(QtRunLoopTest, TimersFireUntilTheirHandleGoes) {
    QtRunLoop loop;
    int once = 0;
    int repeated = 0;
    int cancelled = 0;
    TimerHandle single = loop.startTimer(5ms, false, [&] { ++once; });
    TimerHandle repeating = loop.startTimer(5ms, true, [&] { ++repeated; });
    {
        // The handle goes at the end of this block, before the event loop has run, so its timer
        // must never fire.
        TimerHandle dropped = loop.startTimer(5ms, false, [&] { ++cancelled; });
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return repeated >= 3; }, testing::eventDeadlineMilliseconds));
    // Started before the repeating timer with the same interval, the single one has fired by the
    // third repeat, and its handle has turned invalid by itself.
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(single.isValid());
    EXPECT_EQ(cancelled, 0);
    repeating.cancel();
    const int seen = repeated;
    // A timer started after the cancel fires after the cancelled one would have, several times.
    bool later = false;
    // 30 ms spans six periods of the cancelled 5 ms timer.
    const TimerHandle marker = loop.startTimer(30ms, false, [&] { later = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return later; }, testing::eventDeadlineMilliseconds));
    EXPECT_EQ(repeated, seen);
}

}  // namespace
}  // namespace quorvel

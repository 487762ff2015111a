#include "Utils/RateLimiters.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

TEST(ThrottleTest, PassesFirstValueAtOnceThenLatestPerInterval) {
    ManualRunLoop loop;
    std::vector<int> out;
    Throttle<int> throttle(loop, 300ms, [&](const int& v) { out.push_back(v); });

    throttle.send(1);
    EXPECT_EQ(out, (std::vector<int>{1}));
    loop.advance(100ms);
    throttle.send(2);
    throttle.send(3);
    loop.advance(150ms);
    EXPECT_EQ(out, (std::vector<int>{1}));  // window still open at 250 ms
    loop.advance(50ms);
    EXPECT_EQ(out, (std::vector<int>{1, 3}));  // 300 ms: the latest of the window

    // A new window opened with the emission: a value inside it waits for its end.
    loop.advance(100ms);
    throttle.send(4);
    loop.advance(199ms);
    EXPECT_EQ(out, (std::vector<int>{1, 3}));
    loop.advance(1ms);
    EXPECT_EQ(out, (std::vector<int>{1, 3, 4}));

    // A quiet window closes; the next value goes out at once again.
    loop.advance(1s);
    EXPECT_EQ(loop.activeTimerCount(), 0u);
    throttle.send(5);
    EXPECT_EQ(out, (std::vector<int>{1, 3, 4, 5}));
}

TEST(ThrottleTest, CancelAndDestructionDropThePendingValue) {
    ManualRunLoop loop;
    std::vector<int> out;
    {
        Throttle<int> throttle(loop, 300ms, [&](const int& v) { out.push_back(v); });
        throttle.send(1);
        throttle.send(2);
        EXPECT_TRUE(throttle.hasPending());
        throttle.cancel();
        EXPECT_FALSE(throttle.hasPending());
        throttle.send(3);  // the cancelled window no longer holds values back
        throttle.send(4);
    }
    loop.advance(1s);
    EXPECT_EQ(out, (std::vector<int>{1, 3}));
    EXPECT_EQ(loop.activeTimerCount(), 0u);
}

TEST(DebounceTest, PassesTheLastValueOfABurstAfterQuiet) {
    ManualRunLoop loop;
    std::vector<int> out;
    Debounce<int> debounce(loop, 500ms, [&](const int& v) { out.push_back(v); });

    debounce.send(1);
    loop.advance(400ms);
    debounce.send(2);  // restarts the quiet period
    loop.advance(400ms);
    EXPECT_TRUE(out.empty());
    debounce.send(3);
    loop.advance(499ms);
    EXPECT_TRUE(out.empty());
    loop.advance(1ms);
    EXPECT_EQ(out, (std::vector<int>{3}));
    loop.advance(2s);
    EXPECT_EQ(out, (std::vector<int>{3}));
}

TEST(DebounceTest, CancelAndDestructionDropThePendingValue) {
    ManualRunLoop loop;
    std::vector<int> out;
    {
        Debounce<int> debounce(loop, 500ms, [&](const int& v) { out.push_back(v); });
        debounce.send(1);
        debounce.cancel();
        loop.advance(1s);
        debounce.send(2);
    }
    loop.advance(1s);
    EXPECT_TRUE(out.empty());
}

TEST(RetryBackoffTest, PausesDoubleUpToTheLongestAndStartFromTheFirstAfterAReset) {
    ManualRunLoop loop;
    const RunLoop::TimePoint start = loop.now();
    std::vector<long> tries;
    RetryBackoff* retry = nullptr;
    // Each try fails and asks for the next.
    RetryBackoff backoff(loop, 5s, 1min, [&] {
        tries.push_back(
            std::chrono::duration_cast<std::chrono::seconds>(loop.now() - start).count());
        retry->schedule();
    });
    retry = &backoff;

    backoff.schedule();
    backoff.schedule();  // one try at a time
    loop.advance(400s);
    EXPECT_EQ(tries, (std::vector<long>{5, 15, 35, 75, 135, 195, 255, 315, 375}));

    // A success (or a peer known to be back) drops the next try and starts over.
    tries.clear();
    backoff.reset();
    EXPECT_FALSE(backoff.isScheduled());
    loop.advance(10min);
    EXPECT_TRUE(tries.empty());
    backoff.schedule();
    loop.advance(20s);
    EXPECT_EQ(tries, (std::vector<long>{1005, 1015}));
    EXPECT_EQ(backoff.nextPause(), 40s);
}

}  // namespace
}  // namespace quorvel

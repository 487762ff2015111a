#include "Ports/RunLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

class SharedTimerTest : public ::testing::Test {
  protected:
    // A task that notes its name and the virtual time of each tick.
    RunLoop::Task noting(const std::string& name) {
        return [this, name] {
            const auto elapsed =
                std::chrono::duration_cast<std::chrono::milliseconds>(loop.now() - start);
            ticks.push_back(name + "@" + std::to_string(elapsed.count()));
        };
    }

    ManualRunLoop loop;
    const RunLoop::TimePoint start = loop.now();
    std::vector<std::string> ticks;
};

TEST_F(SharedTimerTest, TasksOfOneIntervalTickTogetherOnOneTimerThatStopsWhenTheyAreGone) {
    TimerHandle first = loop.startSharedTimer(800ms, noting("a"));
    loop.advance(300ms);
    // Joins the ticks already running: its first tick comes with theirs.
    TimerHandle second = loop.startSharedTimer(800ms, noting("b"));
    TimerHandle other = loop.startSharedTimer(1s, noting("c"));
    EXPECT_EQ(loop.activeTimerCount(), 2U);

    loop.advance(1300ms);
    EXPECT_EQ(ticks, (std::vector<std::string>{"a@800", "b@800", "c@1300", "a@1600", "b@1600"}));

    ticks.clear();
    first.cancel();
    loop.advance(800ms);
    EXPECT_EQ(ticks, (std::vector<std::string>{"c@2300", "b@2400"}));

    // The last one gone, the timer stops at its next tick.
    ticks.clear();
    second.cancel();
    other.cancel();
    loop.advance(1s);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(loop.activeTimerCount(), 0U);

    // A task that comes afterwards starts the ticks anew, a whole interval later.
    const TimerHandle again = loop.startSharedTimer(800ms, noting("d"));
    loop.advance(800ms);
    EXPECT_EQ(ticks, (std::vector<std::string>{"d@4200"}));
}

TEST_F(SharedTimerTest, ATaskThatLeavesDuringATickIsNotRunInIt) {
    TimerHandle second;
    TimerHandle first = loop.startSharedTimer(800ms, [this, &second] {
        noting("a")();
        second.cancel();
    });
    second = loop.startSharedTimer(800ms, noting("b"));
    loop.advance(1600ms);
    EXPECT_EQ(ticks, (std::vector<std::string>{"a@800", "a@1600"}));
}

}  // namespace
}  // namespace quorvel

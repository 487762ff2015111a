/*
 * Checks that the version string and the calendar are each one shared object, and that instants on
 * both sides of 1970 split correctly.
 */
#include "Features/Common/Core/AppVersion.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace quorvel {
namespace {

TEST(AppVersionTest, ShortVersionIsTheBuildsAndMadeOnce) {
    std::vector<const std::string*> seen(4);
    std::vector<std::thread> threads;
    for (auto& slot : seen) {
        // Each thread writes only its own element of a vector sized beforehand, so no lock is
        // needed.
        threads.emplace_back([&slot] { slot = &appShortVersion(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto* version : seen) {
        EXPECT_EQ(version, &appShortVersion());
    }
    EXPECT_EQ(appShortVersion(), QUORVEL_VERSION);
}

TEST(AppVersionTest, CalendarSplitsInstantsBefore1970WithPositiveMilliseconds) {
    using namespace std::chrono;
    const auto& calendar = gregorianCalendar();
    EXPECT_EQ(&calendar, &gregorianCalendar());
    // One millisecond before the epoch must round down to second -1 with 999 left over, not
    // towards zero to second 0 with -1.
    const system_clock::time_point before(milliseconds(-1));
    const auto parts = calendar.components(before);
    const auto whole = calendar.components(system_clock::time_point(seconds(-1)));
    EXPECT_EQ(parts.millisecond, 999);
    EXPECT_EQ(parts.second, whole.second);
    EXPECT_EQ(parts.year, whole.year);
    // One day and 123 ms.
    const auto later = calendar.components(system_clock::time_point(milliseconds(86'400'123)));
    EXPECT_EQ(later.millisecond, 123);
    EXPECT_GE(later.year, 1970);
}

}  // namespace
}  // namespace quorvel

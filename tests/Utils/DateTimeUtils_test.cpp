/*
 * Checks date texts, the limits of plausible dates and unit conversions against fixed values.
 */
#include "Utils/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "Support/TimeZoneOverride.h"

namespace quorvel {
namespace {

using namespace std::chrono;

TEST(DateTimeUtilsTest, TextsInTheCurrentTimeZone) {
    // The texts follow the process's time zone, so it is fixed here; otherwise the hour would
    // depend on the machine.
    const testing::TimeZoneOverride zone("UTC");
    const auto time = sys_days{2024y / 3 / 5} + 14h + 7min + 9s + 42ms;
    EXPECT_EQ(DateTimeUtils::dateTimeText(time), "2024/03/05 14:07:09");
    EXPECT_EQ(DateTimeUtils::dateTimeMillisText(time), "2024/03/05 14:07:09.042");
    EXPECT_EQ(DateTimeUtils::dateTimeText(std::nullopt), "");
    EXPECT_EQ(DateTimeUtils::millis(time), 1709647629042);
}

TEST(DateTimeUtilsTest, PlausibilityAndConversions) {
    EXPECT_TRUE(DateTimeUtils::isValidDate(2017, 12));
    EXPECT_FALSE(DateTimeUtils::isValidDate(2016, 1));
    EXPECT_FALSE(DateTimeUtils::isValidDate(2020, 13));
    EXPECT_TRUE(DateTimeUtils::isValidMillis(1483200000000));
    // The lower bound is inclusive: one millisecond less is refused.
    EXPECT_FALSE(DateTimeUtils::isValidMillis(1483199999999));
    EXPECT_EQ(DateTimeUtils::secondsToMillis(1.5F), 1500);
    EXPECT_EQ(DateTimeUtils::hoursToSeconds(2.0F), 7200);
    // The result is far beyond 64 bits, so it stops at the largest value instead of overflowing.
    EXPECT_EQ(DateTimeUtils::minutesToMillis(1e30F), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace quorvel

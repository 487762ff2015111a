/*
 * Checks how a launch stamp, text holding seconds since the epoch, is parsed, and how the time
 * since process start follows from it. The first test hands texts straight to the parser. The
 * second goes through the QUORVEL_LAUNCHED_AT environment variable, which the whole process
 * shares, so it is unset again before the results are judged.
 */
#include "Utils/ProcessStartTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {
namespace {

TEST(ProcessStartTimeTest, LaunchStampsInBothDecimalMarksAndNothingElse) {
    const struct {
        std::string_view stamp;
        std::optional<double> seconds;
    } cases[] = {
        {"1765836174.123456", 1765836174.123456},
        {"1765836174,5", 1765836174.5},
        {"42", 42.0},
        {"", std::nullopt},
        {"-1.5", std::nullopt},
        {"12.", std::nullopt},
        {".5", std::nullopt},
        {"12.3x", std::nullopt},
        {"12.1234567890", std::nullopt},
        {"now", std::nullopt},
    };
    for (const auto& [stamp, seconds] : cases) {
        SCOPED_TRACE(std::string(stamp));
        const auto parsed = secondsOfLaunchStamp(stamp);
        ASSERT_EQ(parsed.has_value(), seconds.has_value());
        if (seconds) {
            // Doubles near 1.77e9 lie about 2.4e-7 apart, so the tolerance leaves a few steps of
            // rounding.
            EXPECT_NEAR(*parsed, *seconds, 1e-6);
        }
    }
}

TEST(ProcessStartTimeTest, CountsFromTheLauncherStampWhenGivenAndFromTheKernelOtherwise) {
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    // std::to_string writes the decimal mark of the C locale, and the parser takes either mark.
    const std::string stamp = std::to_string(now.count() - 2.5);
    ::setenv("QUORVEL_LAUNCHED_AT", stamp.c_str(), 1);
    const double sinceStamp = millisecondsSinceProcessStart();
    ::setenv("QUORVEL_LAUNCHED_AT", "not a time", 1);
    const double sinceKernel = millisecondsSinceProcessStart();
    ::unsetenv("QUORVEL_LAUNCHED_AT");

    // The stamp lies 2.5 s back; the millisecond of slack absorbs rounding.
    EXPECT_GE(sinceStamp, 2500.0 - 1.0);
    EXPECT_LT(sinceStamp, 2500.0 + 60'000.0);
    // This test process started before the test ran, and within the last day.
    EXPECT_GE(sinceKernel, 0.0);
    EXPECT_LT(sinceKernel, 86'400'000.0);
}

}  // namespace
}  // namespace quorvel

/*
 * Converts between time units, judges whether clock readings are plausible and formats time points
 * as local text. The float conversions all multiply in double and pass through toInt64, which
 * settles range and rounding in one place. Both text methods take their calendar fields from
 * localFields, so they agree on the time zone and the second shown.
 */
#include "Utils/DateTimeUtils.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace quorvel {
namespace {

// Float products beyond the 64-bit range (or not finite) clamp instead of overflowing.
std::int64_t toInt64(double value) {
    // As a double this literal rounds up to 2^63, one more than the largest 64-bit value. The
    // comparison below must therefore include equality, or casting 2^63 would be undefined.
    constexpr double kLimit = 9223372036854775807.0;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    // The cast drops the fraction toward zero: 0.01 minutes is about 0.6 seconds and becomes 0.
    return static_cast<std::int64_t>(value);
}

struct LocalFields {
    std::tm tm;
    int millis;
};

// Rounding down rather than toward zero keeps millis within 0 to 999 even before 1970: one
// millisecond before the epoch splits into second -1 and 999 milliseconds.
LocalFields localFields(DateTimeUtils::TimePoint time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(time - seconds).count();
    const std::time_t t = std::chrono::system_clock::to_time_t(seconds);
    LocalFields fields{};
    // The reentrant form fills the caller's own struct, so threads formatting at the same time do
    // not share a result buffer.
    localtime_r(&t, &fields.tm);
    fields.millis = static_cast<int>(millis);
    return fields;
}

}  // namespace

std::int64_t DateTimeUtils::currentTimeMillis() {
    return millis(std::chrono::system_clock::now());
}

std::int64_t DateTimeUtils::millis(TimePoint time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::int64_t DateTimeUtils::secondsToMillis(float seconds) {
    return toInt64(static_cast<double>(seconds) * millisPerSecond);
}
std::int64_t DateTimeUtils::minutesToMillis(float minutes) {
    return toInt64(static_cast<double>(minutes) * millisPerMinute);
}
std::int64_t DateTimeUtils::hoursToMillis(float hours) {
    return toInt64(static_cast<double>(hours) * millisPerHour);
}
std::int64_t DateTimeUtils::minutesToSeconds(float minutes) {
    return toInt64(static_cast<double>(minutes) * secondsPerMinute);
}
std::int64_t DateTimeUtils::hoursToSeconds(float hours) {
    return toInt64(static_cast<double>(hours) * secondsPerHour);
}

bool DateTimeUtils::isValidDate(int year, int month) {
    return year > 2016 && month <= 12;
}

bool DateTimeUtils::isValidMillis(std::int64_t millis) {
    return millis > 1483199999999;
}

std::string DateTimeUtils::dateTimeText(std::optional<TimePoint> time) {
    if (!time) {
        return {};
    }
    const LocalFields f = localFields(*time);
    std::array<char, 64> text{};
    // tm_year counts from 1900 and tm_mon from 0, so March 2024 arrives as 124 and 2. The returned
    // length leaves out the terminating zero and so sizes the string exactly.
    const int length = std::snprintf(text.data(), text.size(), "%02d/%02d/%02d %02d:%02d:%02d",
                                     f.tm.tm_year + 1900, f.tm.tm_mon + 1, f.tm.tm_mday,
                                     f.tm.tm_hour, f.tm.tm_min, f.tm.tm_sec);
    return {text.data(), static_cast<std::size_t>(length)};
}

std::string DateTimeUtils::dateTimeMillisText(std::optional<TimePoint> time) {
    if (!time) {
        return {};
    }
    const LocalFields f = localFields(*time);
    std::array<char, 64> text{};
    // The milliseconds are padded to three digits, because 42 must read as .042 and not as .42.
    const int length = std::snprintf(text.data(), text.size(), "%02d/%02d/%02d %02d:%02d:%02d.%03d",
                                     f.tm.tm_year + 1900, f.tm.tm_mon + 1, f.tm.tm_mday,
                                     f.tm.tm_hour, f.tm.tm_min, f.tm.tm_sec, f.millis);
    return {text.data(), static_cast<std::size_t>(length)};
}

}  // namespace quorvel

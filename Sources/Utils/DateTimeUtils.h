#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace quorvel {

// Date constants and small time functions. Dates are wall-clock time points; texts use the
// current time zone.
class DateTimeUtils {
  public:
    DateTimeUtils() = delete;

    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr std::int64_t hoursPerDay = 24;
    static constexpr std::int64_t minutesPerHour = 60;
    static constexpr std::int64_t secondsPerMinute = 60;
    static constexpr std::int64_t millisPerSecond = 1000;
    static constexpr std::int64_t millisPerMinute = 60000;
    static constexpr std::int64_t secondsPerHour = 3600;
    static constexpr std::int64_t millisPerHour = 3600000;
    static constexpr std::int64_t secondsPerDay = 86400;
    static constexpr std::int64_t millisPerDay = 86400000;

    // Milliseconds since 1970-01-01 00:00 UTC.
    static std::int64_t currentTimeMillis();
    static std::int64_t millis(TimePoint time);

    static std::int64_t secondsToMillis(float seconds);
    static std::int64_t minutesToMillis(float minutes);
    static std::int64_t hoursToMillis(float hours);
    static std::int64_t minutesToSeconds(float minutes);
    static std::int64_t hoursToSeconds(float hours);

    // A plausible clock reading: a year after 2016 and a month of at most 12.
    static bool isValidDate(int year, int month);
    // A plausible millisecond time: after the last millisecond of 2016 (UTC).
    static bool isValidMillis(std::int64_t millis);

    // "2024/03/05 14:07:09", and with ".042" milliseconds; "" when there is no date.
    static std::string dateTimeText(std::optional<TimePoint> time);
    static std::string dateTimeMillisText(std::optional<TimePoint> time);
};

}  // namespace quorvel

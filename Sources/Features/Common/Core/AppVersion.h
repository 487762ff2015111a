#pragma once

#include <chrono>
#include <string>

namespace quorvel {

// The application's short version ("1.0.0.0"), as the build stamps it. Made on the first read,
// from any thread, and the same object afterwards.
const std::string& appShortVersion();

// A date split into its Gregorian parts in the calendar's time zone.
struct DateComponents {
    int year = 0;
    int month = 0;  // 1...12
    int day = 0;    // 1...31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool operator==(const DateComponents&) const = default;
};

// The Gregorian calendar in the local time zone, which the C library settles on the first read
// and keeps for the life of the process.
class GregorianCalendar {
  public:
    GregorianCalendar();
    DateComponents components(std::chrono::system_clock::time_point date) const;
};

// The process-wide calendar, made once on the first read from any thread.
const GregorianCalendar& gregorianCalendar();

}  // namespace quorvel

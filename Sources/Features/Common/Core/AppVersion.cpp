/*
 * Provides the version text and a shared local-time calendar, each made on first use, and splits
 * an instant into calendar parts.
 */
#include "Features/Common/Core/AppVersion.h"

#include <ctime>

namespace quorvel {

const std::string& appShortVersion() {
    static const std::string version = QUORVEL_VERSION;
    return version;
}

GregorianCalendar::GregorianCalendar() {
    // localtime_r, unlike localtime, need not read the time zone itself, so it is read here before
    // the first conversion.
    tzset();
}

DateComponents GregorianCalendar::components(std::chrono::system_clock::time_point date) const {
    using namespace std::chrono;
    // Whole seconds rounded down, so that an instant before 1970 keeps a positive millisecond.
    const auto seconds = floor<std::chrono::seconds>(date);
    // An instant 250 ms before 1970 floors to second -1 and leaves 750 ms; truncation would leave
    // -250.
    const auto millisecond = duration_cast<milliseconds>(date - seconds).count();
    const std::time_t time = system_clock::to_time_t(system_clock::time_point(seconds));
    std::tm local{};
    localtime_r(&time, &local);
    return DateComponents{local.tm_year + 1900,
                          local.tm_mon + 1,
                          local.tm_mday,
                          local.tm_hour,
                          local.tm_min,
                          local.tm_sec,
                          static_cast<int>(millisecond)};
}

const GregorianCalendar& gregorianCalendar() {
    static const GregorianCalendar calendar;
    return calendar;
}

}  // namespace quorvel

/*
 * Tells how many milliseconds ago the process was started. A launch time in the environment is
 * preferred; without a readable one, the kernel's record of the process start is compared with the
 * system's uptime. That second way returns -1 when it cannot work out a time.
 */
#include "Utils/ProcessStartTime.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quorvel {

namespace {

std::optional<long long> wholeNumber(std::string_view digits) {
    long long value = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text must be used up, so "12a" is refused, as are empty text and values too large
    // for the type.
    if (digits.empty() || error != std::errc() || stop != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

double millisecondsSinceKernelStart() {
    std::ifstream statFile("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(statFile)),
                           std::istreambuf_iterator<char>());
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    // The process name stands in parentheses and may itself hold spaces or ")", so fields are
    // counted from the last one.
    const auto close = stat.rfind(')');
    if (close == std::string::npos || close + 2 > stat.size() || uptime <= 0) {
        return -1;
    }
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Field 22 (start time, in clock ticks after boot), counted from field 3 after the name.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    try {
        // A start at 5000 ticks with 100 ticks a second is 50 s after boot; at an uptime of 52.5 s
        // that gives 2500 ms.
        return (uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

std::optional<double> secondsOfLaunchStamp(std::string_view stamp) {
    const auto separator = stamp.find_first_of(".,");
    const auto whole = wholeNumber(stamp.substr(0, separator));
    if (!whole) {
        return std::nullopt;
    }
    double seconds = static_cast<double>(*whole);
    if (separator != std::string_view::npos) {
        const std::string_view fraction = stamp.substr(separator + 1);
        const auto digits = wholeNumber(fraction);
        if (!digits || fraction.size() > 9) {
            return std::nullopt;
        }
        // The scale follows the number of digits, so leading zeros count: ".05" is 5 / 100.
        double scale = 1;
        for (std::size_t index = 0; index < fraction.size(); ++index) {
            scale *= 10;
        }
        seconds += static_cast<double>(*digits) / scale;
    }
    return seconds;
}

double millisecondsSinceProcessStart() {
    if (const char* stamp = std::getenv("QUORVEL_LAUNCHED_AT")) {
        if (const auto launched = secondsOfLaunchStamp(stamp)) {
            // The stamp is compared with the system clock, so it must be in seconds since that
            // clock's epoch.
            const std::chrono::duration<double> now =
                std::chrono::system_clock::now().time_since_epoch();
            return (now.count() - *launched) * 1000.0;
        }
    }
    return millisecondsSinceKernelStart();
}

}  // namespace quorvel

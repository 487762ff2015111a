#pragma once

#include <chrono>
#include <string>

#include "Utils/LogRecord.h"

namespace quorvel {

// The line of the log files:
//   U+1F449 date "yyyy-MM-dd HH:mm:ss:SSS" (local time, a colon before the milliseconds), TAB,
//   the source file's name, TAB, "#" line, TAB, "[" tag "]", TAB, the message unchanged.
// An empty tag shows as "Default". No line break is added.
class FileLoggerFormatter {
  public:
    static constexpr std::string_view marker = "\U0001F449";
    static constexpr std::string_view defaultTag = "Default";

    std::string format(const LogRecord& record) const;
    void formatTo(const LogRecord& record, std::string& line) const;

    // "2024-03-05 14:07:09:042" in the current time zone.
    static std::string formatDate(std::chrono::system_clock::time_point time);
};

}  // namespace quorvel

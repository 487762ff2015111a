#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

#include "Utils/Log.h"

namespace quorvel {

// One log statement as the loggers see it. `file` and `function` point to texts of static storage
// (those of a SourceLocation or string literals): the asynchronous loggers keep the pointers.
// The message and tag are only borrowed for the call that takes the record.
struct LogRecord {
    LogFlag flag = LogFlag::info;
    std::string_view message;
    std::string_view tag;
    const char* file = "";
    const char* function = "";
    std::uint32_t line = 0;
    std::chrono::system_clock::time_point time;
};

// Receives every message for the system's own log, with the record and its formatted line.
using UnifiedLogWriter = std::function<void(const LogRecord& record, std::string_view line)>;

}  // namespace quorvel

#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "Utils/ByteUtils.h"

namespace quorvel {

// printf-style formatting for the framework's log texts, checked by the compiler.
[[gnu::format(printf, 1, 2)]] std::string kvtFormat(const char* format, ...);

// "04 34 01": upper-case hex pairs, the form the framework's data dumps use.
std::string kvtHex(ByteView bytes);

// The framework writes its lines to the console log (debug level of the logging front end, which
// reaches only the system log); failures go out as warnings so that they reach the log files too.
void kvtLog(std::string_view message, std::source_location where = std::source_location::current());
void kvtLogFailure(std::string_view message,
                   std::source_location where = std::source_location::current());

}  // namespace quorvel

/*
 * Turns a log record into one text line by appending its fields to a string the caller owns;
 * format does the same from an empty string. No state is kept between calls.
 */
#include "Utils/FileLoggerFormatter.h"

#include <array>
#include <cstdio>
#include <ctime>

#include "Utils/FileUtils.h"

namespace quorvel {

std::string FileLoggerFormatter::format(const LogRecord& record) const {
    std::string line;
    formatTo(record, line);
    return line;
}

void FileLoggerFormatter::formatTo(const LogRecord& record, std::string& line) const {
    const std::string_view tag = record.tag.empty() ? defaultTag : record.tag;
    const std::string file =
        FileUtils::lastPathComponent(record.file != nullptr ? record.file : "");
    const std::string lineNumber = std::to_string(record.line);
    // Existing text in `line` stays, so its size counts too. Marker (4 bytes), date (23) and
    // separators (7) take 34 of the 48, leaving 14 for the line number.
    line.reserve(line.size() + 48 + file.size() + tag.size() + record.message.size());
    line.append(marker);
    line.append(formatDate(record.time));
    line.push_back('\t');
    line.append(file);
    line.append("\t#");
    line.append(lineNumber);
    line.append("\t[");
    line.append(tag);
    line.append("]\t");
    line.append(record.message);
}

std::string FileLoggerFormatter::formatDate(std::chrono::system_clock::time_point time) {
    // Rounding down, not toward zero, keeps the milliseconds in 0 to 999 even before 1970: -0.5 s
    // becomes second -1 plus 500 ms.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(time - seconds).count();
    const std::time_t t = std::chrono::system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    std::array<char, 64> text{};
    const int length =
        std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d:%03d",
                      local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec, static_cast<int>(millis));
    return {text.data(), static_cast<std::size_t>(length)};
}

}  // namespace quorvel

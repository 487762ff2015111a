/*
 * Turns log statements into a LogRecord and hands it to the shared LogSetup. The four severity
 * functions pass their text straight on, while logMessage may frame it first; LogUtil::save fills
 * in a record by hand. All of them end in the write overload that takes a record, which catches
 * what the facility throws. The record only views its message and tag, so these must live until
 * write returns.
 */
#include "Utils/Log.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "Utils/Console.h"
#include "Utils/LogRecord.h"
#include "Utils/LogSetup.h"

namespace quorvel {
namespace {

void write(const LogRecord& record) noexcept {
    // Logging never fails its caller: when the facility cannot take the message, standard error
    // still gets it.
    try {
        LogSetup::shared().log(record);
    } catch (const std::exception& error) {
        writeStandardErrorLine({"Logging failed (", error.what(), "): ", record.message});
    } catch (...) {
        // Something not derived from std::exception has no text to report.
        writeStandardErrorLine({"Logging failed: ", record.message});
    }
}

void write(LogFlag flag, std::string_view message, std::string_view tag,
           const SourceLocation& where) noexcept {
    LogRecord record;
    record.flag = flag;
    record.message = message;
    record.tag = tag;
    record.file = where.file_name();
    record.function = where.function_name();
    record.line = where.line();
    // Taken on the calling thread, so a line shows when its statement ran, even if it waits in the
    // queue before it is written.
    record.time = std::chrono::system_clock::now();
    write(record);
}

}  // namespace

void logError(std::string_view message, std::string_view tag, SourceLocation where) {
    write(LogFlag::error, message, tag, where);
}
void logWarning(std::string_view message, std::string_view tag, SourceLocation where) {
    write(LogFlag::warning, message, tag, where);
}
void logInfo(std::string_view message, std::string_view tag, SourceLocation where) {
    write(LogFlag::info, message, tag, where);
}
void logDebug(std::string_view message, std::string_view tag, SourceLocation where) {
    write(LogFlag::debug, message, tag, where);
}

void logMessage(std::string_view message, LogFlag level, std::string_view tag,
                SourceLocation where) {
    switch (level) {
        case LogFlag::error: {
            // A named local, because the record only views it during the write; "disk full"
            // becomes "❌disk full❌".
            const std::string framed = "❌" + std::string(message) + "❌";
            write(level, framed, tag, where);
            break;
        }
        case LogFlag::warning: {
            const std::string framed = "⚠️" + std::string(message) + "⚠️";
            write(level, framed, tag, where);
            break;
        }
        // Info and debug go unframed.
        default:
            write(level, message, tag, where);
            break;
    }
}

void LogUtil::save(std::optional<std::string_view> tag, std::optional<std::string_view> message) {
    if (!message) {
        return;
    }
    // The line names this function, not its caller.
    LogRecord record;
    record.flag = LogFlag::info;
    record.message = *message;
    // Only an absent tag becomes "Util"; a present but empty one is passed on empty.
    record.tag = tag.value_or("Util");
    record.file = __FILE__;
    record.function = "save(_:_:)";
    record.line = __LINE__;
    record.time = std::chrono::system_clock::now();
    write(record);
}

}  // namespace quorvel

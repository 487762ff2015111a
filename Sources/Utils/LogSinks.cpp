/*
 * Translates between the application's log records and spdlog's messages. The tag and text are
 * packed into one payload before a message is queued; on the sink side recordOf unpacks them, so
 * that the file formatter and the system log both work from a LogRecord. The daily file sink takes
 * its lines from LineFormatter, while UnifiedLogSink formats its own and passes them to a writer.
 * Packing and unpacking share one layout and must change together.
 */
#include "Utils/LogSinks.h"

#include <spdlog/sinks/daily_file_sink.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Utils/Console.h"
#include "Utils/FileUtils.h"
#include "Utils/LogFiles.h"
#include "Utils/SystemError.h"

#if defined(QUORVEL_HAVE_SYSTEMD)
#include <syslog.h>
#include <systemd/sd-journal.h>
#endif

namespace quorvel::logging_detail {

// The layout is a four-byte length, the tag, then the message. Tag "Net" with message "up" gives 4
// + 3 + 2 = 9 bytes. No separator is needed, so either text may hold any character.
std::string encodeTaggedPayload(std::string_view tag, std::string_view message) {
    const auto length = static_cast<std::uint32_t>(tag.size());
    std::string payload(sizeof(length), '\0');
    std::memcpy(payload.data(), &length, sizeof(length));
    payload.append(tag);
    payload.append(message);
    return payload;
}

// Both results are views into `payload` and are valid only as long as its bytes are.
std::pair<std::string_view, std::string_view> decodeTaggedPayload(std::string_view payload) {
    std::uint32_t length = 0;
    // Too short to hold a length: the whole payload counts as a message without a tag.
    if (payload.size() < sizeof(length)) {
        return {{}, payload};
    }
    // Copied rather than read through a pointer, since the payload's bytes need not be aligned for
    // an integer.
    std::memcpy(&length, payload.data(), sizeof(length));
    payload.remove_prefix(sizeof(length));
    // The length claims more than is left, so no tag is cut off and everything after the length is
    // the message.
    if (length > payload.size()) {
        return {{}, payload};
    }
    return {payload.substr(0, length), payload.substr(length)};
}

spdlog::level::level_enum levelOf(LogFlag flag) {
    switch (flag) {
        case LogFlag::error:
            return spdlog::level::err;
        case LogFlag::warning:
            return spdlog::level::warn;
        case LogFlag::info:
            return spdlog::level::info;
        case LogFlag::debug:
            return spdlog::level::debug;
    }
    // Reached only by a value that matches no single flag, such as a mask of several.
    return spdlog::level::debug;
}

// Not an exact inverse of levelOf: critical folds into error, and trace into debug.
LogFlag flagOf(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::critical:
        case spdlog::level::err:
            return LogFlag::error;
        case spdlog::level::warn:
            return LogFlag::warning;
        case spdlog::level::info:
            return LogFlag::info;
        default:
            return LogFlag::debug;
    }
}

// The record borrows its texts from `message` and must not outlive it.
LogRecord recordOf(const spdlog::details::log_msg& message) {
    const auto [tag, text] =
        decodeTaggedPayload(std::string_view(message.payload.data(), message.payload.size()));
    LogRecord record;
    record.flag = flagOf(message.level);
    record.message = text;
    record.tag = tag;
    // spdlog leaves these pointers null when a message has no source location; an empty text lets
    // readers of the record use them unchecked.
    record.file = message.source.filename != nullptr ? message.source.filename : "";
    record.function = message.source.funcname != nullptr ? message.source.funcname : "";
    // spdlog's line is a signed int; a negative one would turn into a huge number if converted
    // directly.
    record.line = message.source.line > 0 ? static_cast<std::uint32_t>(message.source.line) : 0;
    record.time = message.time;
    return record;
}

void LineFormatter::format(const spdlog::details::log_msg& message,
                           spdlog::memory_buf_t& destination) {
    line_.clear();
    formatter_.formatTo(recordOf(message), line_);
    // spdlog writes the buffer as it stands, so the line break has to come from here.
    line_.push_back('\n');
    destination.append(line_.data(), line_.data() + line_.size());
}

// A fresh formatter is enough, as line_ is only scratch space that format clears first.
std::unique_ptr<spdlog::formatter> LineFormatter::clone() const {
    return std::make_unique<LineFormatter>();
}

UnifiedLogSink::UnifiedLogSink(UnifiedLogWriter writer) : writer_(std::move(writer)) {}

// spdlog's base_sink calls this with its mutex held, so line_ can be reused from one message to
// the next.
void UnifiedLogSink::sink_it_(const spdlog::details::log_msg& message) {
    const LogRecord record = recordOf(message);
    line_.clear();
    formatter_.formatTo(record, line_);
    // Calling an empty std::function would throw.
    if (writer_) {
        writer_(record, line_);
    }
}

std::shared_ptr<spdlog::sinks::sink> makeDailyFileSink(const std::string& folder) {
    spdlog::file_event_handlers events;
    // spdlog runs this after each opening, before it writes to the file, which is when setvbuf may
    // still be called.
    events.after_open = [](const spdlog::filename_t& name, std::FILE* file) {
        // A log is read after something went wrong: each line goes to the file as the logger's
        // thread writes it, none waits in the stream's buffer for a crash or a kill to lose it.
        if (std::setvbuf(file, nullptr, _IONBF, 0) != 0) {
            writeStandardErrorLine("Log file " + name + " keeps its lines until they are flushed");
        }
        // Every file, a new day's or one a former run left wider open, is the user's alone.
        if (::fchmod(::fileno(file), 0600) != 0) {
            writeStandardErrorLine("Log file " + name +
                                   " cannot be closed to other users: " + systemErrorText(errno));
        }
    };
    // The two zeros switch files at midnight, and false appends to today's file after a restart
    // instead of emptying it. spdlog puts the date before the extension of the base name.
    auto sink = std::make_shared<spdlog::sinks::daily_file_sink_mt>(
        FileUtils::join(folder, LogFiles::baseFileName), 0, 0, false,
        static_cast<std::uint16_t>(LogFiles::maximumNumberOfLogFiles), events);
    sink->set_formatter(std::make_unique<LineFormatter>());
    // Debug lines go to the system's log only.
    sink->set_level(spdlog::level::info);
    return sink;
}

UnifiedLogWriter systemUnifiedLogWriter() {
#if defined(QUORVEL_HAVE_SYSTEMD)
    // The formatted line is ignored here: the journal gets the record's parts as separate fields.
    return [](const LogRecord& record, std::string_view) {
        int priority = LOG_DEBUG;
        switch (record.flag) {
            case LogFlag::error:
                priority = LOG_ERR;
                break;
            case LogFlag::warning:
                priority = LOG_WARNING;
                break;
            case LogFlag::info:
                priority = LOG_INFO;
                break;
            case LogFlag::debug:
                priority = LOG_DEBUG;
                break;
        }
        // Copies, because %s needs a terminating null and a string_view does not promise one.
        const std::string message(record.message);
        const std::string tag(record.tag.empty() ? FileLoggerFormatter::defaultTag : record.tag);
        // The closing nullptr marks the end of the variable argument list.
        sd_journal_send("MESSAGE=%s", message.c_str(), "PRIORITY=%i", priority, "CODE_FILE=%s",
                        record.file, "CODE_LINE=%u", static_cast<unsigned>(record.line),
                        "CODE_FUNC=%s", record.function, "QUORVEL_TAG=%s", tag.c_str(), nullptr);
    };
#else
    return [](const LogRecord&, std::string_view line) { writeStandardErrorLine(line); };
#endif
}

}  // namespace quorvel::logging_detail

#pragma once

// The spdlog side of logging; included only by the logging sources, never by a public header.

#include <spdlog/formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/sink.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "Utils/FileLoggerFormatter.h"
#include "Utils/LogRecord.h"

namespace quorvel::logging_detail {

// spdlog's message carries no tag, so the tag travels in front of the message text with its
// length, and every sink of ours takes it apart again.
std::string encodeTaggedPayload(std::string_view tag, std::string_view message);
std::pair<std::string_view, std::string_view> decodeTaggedPayload(std::string_view payload);

spdlog::level::level_enum levelOf(LogFlag flag);
LogFlag flagOf(spdlog::level::level_enum level);
LogRecord recordOf(const spdlog::details::log_msg& message);

// Formats file lines (with their line break) for spdlog sinks.
class LineFormatter final : public spdlog::formatter {
  public:
    void format(const spdlog::details::log_msg& message,
                spdlog::memory_buf_t& destination) override;
    std::unique_ptr<spdlog::formatter> clone() const override;

  private:
    FileLoggerFormatter formatter_;
    std::string line_;
};

// Hands every message to the system's own log.
class UnifiedLogSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    explicit UnifiedLogSink(UnifiedLogWriter writer);

  protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}

  private:
    UnifiedLogWriter writer_;
    FileLoggerFormatter formatter_;
    std::string line_;
};

// Daily files "quorvel_yyyy-MM-dd.log" in `folder`, the oldest beyond the limit deleted; info and
// up, each line written to the file before the next sink takes it. Throws when the file cannot be
// opened.
std::shared_ptr<spdlog::sinks::sink> makeDailyFileSink(const std::string& folder);

// The systemd journal when built with it, otherwise standard error.
UnifiedLogWriter systemUnifiedLogWriter();

}  // namespace quorvel::logging_detail

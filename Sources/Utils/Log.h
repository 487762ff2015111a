#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace quorvel {

// Severity flags of one message; a logger's level is a mask of them.
enum class LogFlag : int { error = 1, warning = 2, info = 4, debug = 8 };

// The logging front end. The call site's file, function and line are filled in automatically.
// Errors are handed over synchronously, the other severities asynchronously. Texts pass unchanged.
void logError(std::string_view message, std::string_view tag = "Default",
              std::source_location where = std::source_location::current());
void logWarning(std::string_view message, std::string_view tag = "Default",
                std::source_location where = std::source_location::current());
void logInfo(std::string_view message, std::string_view tag = "Default",
             std::source_location where = std::source_location::current());
void logDebug(std::string_view message, std::string_view tag = "Default",
              std::source_location where = std::source_location::current());

// The front end of the neighbouring subsystems: frames errors in "❌" and warnings in "⚠️".
void logMessage(std::string_view message, LogFlag level, std::string_view tag = "Default",
                std::source_location where = std::source_location::current());

class LogUtil {
  public:
    LogUtil() = delete;
    // One info line under `tag` ("Util" when absent); nothing when `message` is absent.
    static void save(std::optional<std::string_view> tag, std::optional<std::string_view> message);
};

}  // namespace quorvel

#include "Utils/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace quorvel {
namespace {

void write(LogFlag flag, std::string_view message, std::string_view tag, const std::source_location& where) {
    static std::mutex mutex;
    const std::lock_guard lock{mutex};
    std::fprintf(stderr, "%d\t%s\t#%u\t[%.*s]\t%.*s\n", static_cast<int>(flag), where.file_name(),
                 static_cast<unsigned>(where.line()), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

}  // namespace

void logError(std::string_view message, std::string_view tag, std::source_location where) {
    write(LogFlag::error, message, tag, where);
}
void logWarning(std::string_view message, std::string_view tag, std::source_location where) {
    write(LogFlag::warning, message, tag, where);
}
void logInfo(std::string_view message, std::string_view tag, std::source_location where) {
    write(LogFlag::info, message, tag, where);
}
void logDebug(std::string_view message, std::string_view tag, std::source_location where) {
    write(LogFlag::debug, message, tag, where);
}

void logMessage(std::string_view message, LogFlag level, std::string_view tag, std::source_location where) {
    switch (level) {
        case LogFlag::error: write(level, "❌" + std::string(message) + "❌", tag, where); break;
        case LogFlag::warning: write(level, "⚠️" + std::string(message) + "⚠️", tag, where); break;
        default: write(level, message, tag, where); break;
    }
}

void LogUtil::save(std::optional<std::string_view> tag, std::optional<std::string_view> message) {
    if (message) {
        logInfo(*message, tag.value_or("Util"));
    }
}

}  // namespace quorvel

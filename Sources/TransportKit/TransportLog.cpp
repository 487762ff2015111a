/*
 * Builds the transport's log texts and passes them to the logging front end under one tag, keeping
 * the caller's source location.
 */
#include "TransportKit/TransportLog.h"

#include <cstdarg>
#include <cstdio>

#include "Utils/Log.h"

namespace quorvel {
namespace {
constexpr std::string_view kTag = "KVTHID";
}

std::string kvtFormat(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list copy;
    va_copy(copy, args);
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // second pass. For "%d" with 42 it gives 2; the text grows to 3 for the terminating null and
    // is then cut back to 2.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return text;
}

std::string kvtHex(ByteView bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 3);
    for (const auto byte : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += digits[byte >> 4U];
        text += digits[byte & 0x0FU];
    }
    return text;
}

void kvtLog(std::string_view message, std::source_location where) {
    logDebug(message, kTag, where);
}

void kvtLogFailure(std::string_view message, std::source_location where) {
    logWarning(message, kTag, where);
}

}  // namespace quorvel

#include "Utils/Console.h"

#include <cstdio>
#include <mutex>

namespace quorvel {
namespace {

std::mutex& consoleMutex() {
    static std::mutex mutex;
    return mutex;
}

void writeLine(std::FILE* stream, std::initializer_list<std::string_view> parts) noexcept {
    const std::lock_guard lock{consoleMutex()};
    for (const std::string_view part : parts) {
        std::fwrite(part.data(), 1, part.size(), stream);
    }
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

void writeStandardOutputLine(std::string_view line) {
    writeLine(stdout, {line});
}

void writeStandardErrorLine(std::string_view line) {
    writeLine(stderr, {line});
}

void writeStandardErrorLine(std::initializer_list<std::string_view> parts) noexcept {
    writeLine(stderr, parts);
}

}  // namespace quorvel

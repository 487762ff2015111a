#include "Utils/Console.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <string>

#include "Utils/FileDescriptor.h"
#include "Utils/SystemError.h"

namespace quorvel {
namespace {

struct ConsoleStream {
    std::FILE* const file;
    // The reader has gone for good; guarded by the console's mutex.
    bool gone = false;
};

std::mutex& consoleMutex() {
    static std::mutex mutex;
    return mutex;
}

ConsoleStream& standardOutput() {
    static ConsoleStream stream{stdout};
    return stream;
}

ConsoleStream& standardError() {
    static ConsoleStream stream{stderr};
    return stream;
}

void writeLine(ConsoleStream& stream, std::initializer_list<std::string_view> parts) noexcept {
    const std::lock_guard lock{consoleMutex()};
    if (stream.gone) {
        return;
    }
    int failure = 0;
    const auto succeeded = [&failure](bool done) {
        if (!done && failure == 0) {
            failure = errno;
        }
        return done;
    };
    bool written = true;
    for (const std::string_view part : parts) {
        written = written &&
                  succeeded(std::fwrite(part.data(), 1, part.size(), stream.file) == part.size());
    }
    written = written && succeeded(std::fputc('\n', stream.file) != EOF);
    succeeded(std::fflush(stream.file) == 0);
    if (failure == 0) {
        return;
    }
    std::clearerr(stream.file);
    if (failure == EPIPE) {
        // Nobody reads this stream any more, nor will: each later line would only fail again,
        // and what is still buffered would be tried once more as the process exits.
        ::__fpurge(stream.file);
        stream.gone = true;
    }
}

}  // namespace

void writeStandardOutputLine(std::string_view line) {
    writeLine(standardOutput(), {line});
}

void writeStandardErrorLine(std::string_view line) {
    writeLine(standardError(), {line});
}

void writeStandardErrorLine(std::initializer_list<std::string_view> parts) noexcept {
    writeLine(standardError(), parts);
}

void keepRunningWhenTheConsoleCloses() {
    std::signal(SIGPIPE, SIG_IGN);
}

bool openClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lower ones are open by now: the lowest free descriptor is this one. Inherited by
        // what the program starts, as a standard stream is.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open(2) is variadic
        const int opened = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened == stream) {
            continue;
        }
        const int failure = errno;
        const FileDescriptor stray(opened);
        writeStandardErrorLine(
            "Cannot open /dev/null in place of a closed standard stream: " +
            (opened >= 0 ? std::string("it took another descriptor") : systemErrorText(failure)));
        return false;
    }
    return true;
}

}  // namespace quorvel

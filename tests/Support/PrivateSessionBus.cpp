/*
 * Forks and executes a dbus-daemon and learns its address through a pipe whose write end becomes
 * the child's descriptor 3. The constructor blocks until a whole line arrives, the pipe ends or
 * the deadline passes, and leaves either an address or an error text. Pointing the environment at
 * the bus is a separate step, to be taken once the address is known. The destructor terminates the
 * daemon and reaps it.
 */
#include "Support/PrivateSessionBus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "Support/ChildProcess.h"
#include "Support/EventDeadline.h"
#include "Utils/FileDescriptor.h"

namespace quorvel::testing {
namespace {

// The descriptor the daemon writes its address to.
constexpr int addressDescriptor = 3;

// Reads the first line from `fd` within `timeout`; empty when none came.
std::string readLine(int fd, std::chrono::milliseconds timeout) {
    std::string text;
    // One deadline covers the whole line, so an address arriving in pieces does not restart the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd entry{fd, POLLIN, 0};
        // The remaining time is checked first because poll() takes a negative timeout as no limit.
        if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0) {
            return {};
        }
        std::array<char, 256> buffer{};
        const ssize_t length = ::read(fd, buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of the pipe: the daemon went away before finishing its line, and a
        // partial address is dropped.
        if (length <= 0) {
            return {};
        }
        text.append(buffer.data(), static_cast<std::size_t>(length));
    }
    return text.substr(0, text.find('\n'));
}

}  // namespace

PrivateSessionBus::PrivateSessionBus() {
    int ends[2];
    // Close-on-exec keeps the original ends out of the daemon. dup2() onto the same number leaves
    // that flag set, so the child also clears it on descriptor 3 in case the pipe already landed
    // there.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        error_ = std::string("no pipe for the bus address: ") + std::strerror(errno);
        return;
    }
    FileDescriptor reading(ends[0]);
    FileDescriptor writing(ends[1]);
    // Opened before the fork, so that the child only has to duplicate it.
    const FileDescriptor nothing(openRetrying("/dev/null", O_RDWR));
    std::array<char*, 7> arguments{const_cast<char*>("dbus-daemon"),
                                   const_cast<char*>("--session"),
                                   const_cast<char*>("--nofork"),
                                   const_cast<char*>("--nopidfile"),
                                   const_cast<char*>("--nosyslog"),
                                   const_cast<char*>("--print-address=3"),
                                   nullptr};
    // Taken before the fork, since getpid() in the child would return the child's own id.
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        // Only what is safe between fork and exec. The daemon ends with the test program, and
        // keeps none of ctest's output pipe open after it.
        if (!endWithTheTestProgram(parent) || !nothing.valid() ||
            ::dup2(nothing.get(), STDIN_FILENO) < 0 || ::dup2(nothing.get(), STDOUT_FILENO) < 0 ||
            ::dup2(writing.get(), addressDescriptor) != addressDescriptor ||
            ::fcntl(addressDescriptor, F_SETFD, 0) != 0) {
            ::_exit(127);
        }
        ::execvp(arguments[0], arguments.data());
        ::_exit(127);
    }
    // While the parent held its copy, the pipe would never end, and a daemon that failed to start
    // would cost the full timeout.
    writing.close();
    if (pid_ < 0) {
        error_ = std::string("dbus-daemon could not be started: ") + std::strerror(errno);
        return;
    }
    address_ = readLine(reading.get(), eventDeadline);
    if (address_.empty()) {
        error_ = "dbus-daemon gave no address (is it installed?)";
    }
}

PrivateSessionBus::~PrivateSessionBus() {
    // Covers a failed pipe or fork. kill() with -1 would signal every process this user may
    // signal.
    if (pid_ <= 0) {
        return;
    }
    ::kill(pid_, SIGTERM);
    int status = 0;
    // Waits again when a signal interrupts, so the daemon is reaped and leaves no zombie.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
}

void PrivateSessionBus::makeTheSessionBus() const {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    // What dbus-run-session leaves out too: they would speak of another bus.
    for (const char* stale : {"DBUS_SESSION_BUS_PID", "DBUS_SESSION_BUS_WINDOWID",
                              "DBUS_STARTER_ADDRESS", "DBUS_STARTER_BUS_TYPE"}) {
        ::unsetenv(stale);
    }
}

}  // namespace quorvel::testing

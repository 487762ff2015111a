/*
 * Runs a program as a child of the test, gathers its output lines on a background thread, and lets
 * the test wait for a line, write to its input or end it. The constructor forks and learns through
 * a close-on-exec pipe whether the exec worked; only then does it store the process id and start
 * the reader. The reader adds lines under a mutex and wakes whoever waits for one. Once the child
 * has been reaped, ended_ keeps later calls from signalling an id the system may have given to
 * another process.
 */
#include "Support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "Utils/FileDescriptor.h"

extern char** environ;

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

// The result points into the given strings, so they must outlive it and stay unchanged. The
// closing null is how exec finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    result.reserve(strings.size() + 1);
    for (auto& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> result = overrides;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        // The name keeps its '=', so an override of "PATH=" replaces PATH but leaves "PATH_INFO="
        // alone.
        const auto name = text.substr(0, text.find('=') + 1);
        bool overridden = false;
        for (const auto& o : overrides) {
            overridden = overridden || o.rfind(name, 0) == 0;
        }
        if (!overridden) {
            result.push_back(text);
        }
    }
    return result;
}

}  // namespace

// Called in the child with the id the parent took before the fork. A different parent id means the
// test program is already gone, and the exec is then skipped.
bool endWithTheTestProgram(pid_t testProgram) noexcept {
    // The signal is set before the check: a test program that ends in between is seen.
    return ::prctl(PR_SET_PDEATHSIG, SIGTERM) == 0 && ::getppid() == testProgram;
}

ChildProcess::ChildProcess(std::vector<std::string> arguments,
                           const std::vector<std::string>& environment, Read read, Input input) {
    // A program that cannot be started has said all it will.
    eof_ = true;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    FileDescriptor output(ends[0]);
    FileDescriptor outputEnd(ends[1]);
    // Closed by a successful exec; the child writes why it failed otherwise.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    FileDescriptor started(ends[0]);
    FileDescriptor startedEnd(ends[1]);
    FileDescriptor inputEnd;
    FileDescriptor inputWriter;
    if (input == Input::fromTheTest) {
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        inputEnd = FileDescriptor(ends[0]);
        inputWriter = FileDescriptor(ends[1]);
    }
    // Built before the fork: allocating in the child could hang on a lock that another thread held
    // at that moment.
    auto env = environmentWith(environment);
    const auto argv = pointers(arguments);
    const auto envp = pointers(env);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only what is safe between fork and exec.
        if (endWithTheTestProgram(parent) && ::dup2(outputEnd.get(), STDERR_FILENO) >= 0 &&
            (read == Read::standardError || ::dup2(outputEnd.get(), STDOUT_FILENO) >= 0) &&
            (input == Input::inherited || ::dup2(inputEnd.get(), STDIN_FILENO) >= 0)) {
            ::execvpe(argv[0], argv.data(), envp.data());
        }
        // Reached only when a step before the exec, or the exec itself, failed. The parent goes by
        // the arrival of these bytes, not by their value.
        const int error = errno;
        (void)!::write(startedEnd.get(), &error, sizeof error);
        ::_exit(127);
    }
    // The parent's copies of the write ends have to go, or neither the read below nor the reader
    // thread would see an end of file.
    outputEnd.close();
    startedEnd.close();
    if (pid < 0) {
        return;
    }
    int error = 0;
    ssize_t told = 0;
    while ((told = ::read(started.get(), &error, sizeof error)) < 0 && errno == EINTR) {
    }
    // Zero bytes mean that the exec closed the pipe. Anything else is a failed start, so the child
    // is reaped here and pid_ is not assigned.
    if (told != 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return;
    }
    pid_ = pid;
    // Cleared before the reader starts, so it cannot overwrite the end of output that thread
    // reports.
    eof_ = false;
    input_ = std::move(inputWriter);
    reader_ = std::thread([this, fd = output.release()] { readLines(fd); });
}

ChildProcess::~ChildProcess() {
    // Its standard input ends before it is asked to end.
    input_ = FileDescriptor();
    // Comes before the join, because the reader returns only when the output's write end has been
    // closed.
    stop();
    if (reader_.joinable()) {
        reader_.join();
    }
}

// Asks with SIGTERM and looks every 20 ms for up to about ten seconds, then forces the end with
// SIGKILL.
void ChildProcess::stop() {
    if (pid_ > 0 && !ended_) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        ended_ = true;
    }
}

void ChildProcess::killAtOnce() {
    if (pid_ > 0 && !ended_) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        ended_ = true;
    }
}

void ChildProcess::readLines(int fd) {
    std::string pending;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) > 0) {
        pending.append(buffer, static_cast<std::size_t>(count));
        std::size_t end = 0;
        // One read may hold several lines or part of one: "ab\ncd" records "ab" and keeps "cd"
        // until a newline follows.
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::lock_guard lock{mutex_};
            lines_.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
            changed_.notify_all();
        }
    }
    ::close(fd);
    const std::lock_guard lock{mutex_};
    eof_ = true;
    changed_.notify_all();
}

// The position in consumed_ lasts between calls: with lines a, b, c, a wait that matches b passes
// over a, and the next wait starts at c. An empty result comes from a timeout or from the end of
// output. The predicate runs with the mutex held, so it must not call lines().
std::string ChildProcess::waitForLine(const std::function<bool(const std::string&)>& matches,
                                      std::chrono::milliseconds timeout) {
    std::unique_lock lock{mutex_};
    std::string found;
    changed_.wait_for(lock, timeout, [&] {
        for (; consumed_ < lines_.size(); ++consumed_) {
            if (matches(lines_[consumed_])) {
                found = lines_[consumed_++];
                return true;
            }
        }
        return eof_;
    });
    return found;
}

bool ChildProcess::writeLine(const std::string& line) {
    if (input_.get() < 0) {
        return false;
    }
    // A program that has ended takes no more: that is a false here, not a SIGPIPE that would end
    // the test program.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before;
    // Blocked for this thread only; a SIGPIPE raised by the write then stays pending instead of
    // being delivered.
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    const std::string text = line + '\n';
    std::size_t written = 0;
    bool broken = false;
    while (written < text.size()) {
        const ssize_t count = ::write(input_.get(), text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            broken = errno == EPIPE;
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    if (broken) {
        // A zero timeout takes the pending SIGPIPE away without waiting. Left there, it would
        // strike as soon as the old mask is restored.
        const timespec now{};
        while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return written == text.size();
}

std::vector<std::string> ChildProcess::lines() const {
    const std::lock_guard lock{mutex_};
    return lines_;
}

// Not a mere query: it reaps a child that has ended and records that, so stop() and killAtOnce()
// then do nothing.
bool ChildProcess::isRunning() {
    if (pid_ <= 0 || ended_) {
        return false;
    }
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
    }
    return !ended_;
}

}  // namespace quorvel::testing

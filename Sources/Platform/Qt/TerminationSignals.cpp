/*
 * Catches termination signals and replays them on the Qt event loop through a non-blocking pipe.
 * The constructor makes the pipe, publishes its write end in a global atomic and then installs the
 * handlers. Each caught signal becomes one byte, which deliverPending() reads back and hands to
 * the callback. Since a signal handler has no object to work on, that state is global to the
 * process, which is why a flag allows one watcher at a time.
 */
#include "Platform/Qt/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <stdexcept>

#include "Utils/Log.h"
#include "Utils/SystemError.h"

namespace quorvel {
namespace {

// What the signal handler may touch: a lock-free atomic is safe to read in a handler.
std::atomic<int> wakeUpFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<bool> watcherExists{false};

extern "C" void onTerminationSignal(int signal) {
    // The signal can land between a failing call and its check of errno, so the value that write()
    // may change is put back.
    const int savedErrno = errno;
    const int fd = wakeUpFd.load();
    if (fd >= 0) {
        const auto number = static_cast<unsigned char>(signal);
        // A full pipe already holds a request to quit; nothing is lost by dropping this one.
        [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
    }
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(Handler handler) : handler_(std::move(handler)) {
    bool expected = false;
    // When this throws, the destructor does not run, so the flag stays set for the watcher that
    // owns it.
    if (!watcherExists.compare_exchange_strong(expected, true)) {
        throw std::logic_error("Only one watcher of the termination signals may live at a time");
    }
    std::array<int, 2> fds{-1, -1};
    // O_NONBLOCK serves both ends: the handler can't hang on a full pipe, and the read loop ends
    // once the pipe is empty.
    if (::pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        logError("❌No pipe for the termination signals (" + systemErrorText(errno) +
                 "): they end the application without storing what is pending❌");
        return;
    }
    readEnd_ = FileDescriptor(fds[0]);
    writeEnd_ = FileDescriptor(fds[1]);
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_.get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { deliverPending(); });
    // Published before any handler is installed, so the first caught signal already finds the
    // pipe.
    wakeUpFd.store(writeEnd_.get());

    for (std::size_t i = 0; i < watchedSignals.size(); ++i) {
        const int signal = watchedSignals[i];
        if (::sigaction(signal, nullptr, &previous_[i]) != 0) {
            logError("❌Cannot read the disposition of " + name(signal) + ": " +
                     systemErrorText(errno) + "❌");
            continue;
        }
        // Started with the signal ignored (nohup): it stays ignored.
        if (previous_[i].sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESTART lets interrupted system calls that support it resume instead of failing with
        // EINTR elsewhere in the application.
        action.sa_flags = SA_RESTART;
        if (::sigaction(signal, &action, nullptr) != 0) {
            logError("❌Cannot catch " + name(signal) + ": " + systemErrorText(errno) + "❌");
            continue;
        }
        installed_[i] = true;
        watching_ = true;
    }
}

TerminationSignals::~TerminationSignals() {
    // The handlers go first, then the descriptor they write to, then the pipe.
    release();
    wakeUpFd.store(-1);
    notifier_.reset();
    watcherExists.store(false);
}

void TerminationSignals::release() {
    for (std::size_t i = 0; i < watchedSignals.size(); ++i) {
        // Touches just the signals caught here; clearing the flag makes a second call, such as the
        // destructor's, do nothing.
        if (installed_[i] && ::sigaction(watchedSignals[i], &previous_[i], nullptr) != 0) {
            logError("❌Cannot give " + name(watchedSignals[i]) +
                     " its disposition back: " + systemErrorText(errno) + "❌");
        }
        installed_[i] = false;
    }
    watching_ = false;
}

void TerminationSignals::deliverPending() {
    std::array<unsigned char, 16> numbers{};
    for (;;) {
        const ssize_t count = ::read(readEnd_.get(), numbers.data(), numbers.size());
        // An empty pipe gives -1 with EAGAIN, the usual way out; EINTR alone is worth another try.
        if (count <= 0) {
            if (count < 0 && errno == EINTR) {
                continue;
            }
            return;
        }
        for (ssize_t i = 0; i < count; ++i) {
            if (handler_) {
                handler_(numbers[static_cast<std::size_t>(i)]);
            }
        }
    }
}

std::string TerminationSignals::name(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "signal " + std::to_string(signal);
    }
}

}  // namespace quorvel

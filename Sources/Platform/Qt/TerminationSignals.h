#pragma once

#include <array>
#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include "Utils/FileDescriptor.h"

class QSocketNotifier;

namespace quorvel {

// Turns the signals that ask a process to end (a session's logout, a service stop, Ctrl+C, a
// closed terminal) into a call on the Qt event loop of the thread that makes it, where the
// application can quit as it does from its menu, storing what is pending on the way. The signal
// handler only writes the signal's number into a pipe that the event loop watches. Every signal is
// caught, also while the application is busy storing or waits to quit, until release(): from then
// on the next one ends the process at once, should the quit hang. While it lives, it is the only
// watcher of the process; it puts the previous dispositions back when it goes.
class TerminationSignals final {
  public:
    static constexpr std::array<int, 3> watchedSignals{SIGTERM, SIGINT, SIGHUP};

    using Handler = std::function<void(int signal)>;

    // Throws std::logic_error while another watcher lives. A signal that cannot be caught keeps
    // its disposition, and why is logged; isWatching() tells whether any is caught.
    explicit TerminationSignals(Handler handler);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    bool isWatching() const { return watching_; }
    // Puts the previous dispositions back now: a signal from then on is no longer caught. One that
    // was caught before still reaches the handler.
    void release();

    // "SIGTERM", "SIGINT", "SIGHUP"; "signal <n>" for the others.
    static std::string name(int signal);

  private:
    void deliverPending();

    Handler handler_;
    FileDescriptor readEnd_;
    FileDescriptor writeEnd_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::array<struct sigaction, watchedSignals.size()> previous_{};
    std::array<bool, watchedSignals.size()> installed_{};
    bool watching_ = false;
};

}  // namespace quorvel

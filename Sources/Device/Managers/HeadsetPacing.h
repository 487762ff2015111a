#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

namespace quorvel {

class Clock;

// The device's pacing of one exchange. Tests and benchmarks set them to zero.
struct HeadsetDeviceManagerTiming {
    // Before each read of an exchange: after the command report is written, and again after a
    // report of another command was read instead of the answer.
    std::chrono::microseconds writeSettle{120'000};
    // After each command, before the next one.
    std::chrono::microseconds commandGap{60'000};
    // Between two polls of the reader thread.
    std::chrono::microseconds readPollInterval{1'000'000};
};

// The waits of a manager's worker threads and the one stop that ends them all. A wait sleeps on a
// condition variable until its time is up, the pacing changes or the manager stops: nothing wakes
// a waiting thread in between.
class HeadsetPacing {
  public:
    using Field = std::chrono::microseconds HeadsetDeviceManagerTiming::*;

    // Waits run on `clock`, or on the process's clock (looked up when first needed) when none.
    HeadsetPacing(HeadsetDeviceManagerTiming timing, Clock* clock);
    HeadsetPacing(const HeadsetPacing&) = delete;
    HeadsetPacing& operator=(const HeadsetPacing&) = delete;

    // Waits the pacing's `field` unless the manager stops first; false once it stops. A changed
    // pacing applies at once, so a test or a benchmark can shorten a wait in progress.
    bool pauseFor(Field field);
    // Ends every wait at once, and every later one before it starts.
    void stop();
    bool isStopped() const;
    // The time the waits run on.
    std::chrono::steady_clock::time_point now() const;

    HeadsetDeviceManagerTiming timing() const;
    void setTiming(const HeadsetDeviceManagerTiming& timing);

  private:
    Clock& clock() const;

    Clock* const injectedClock_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    HeadsetDeviceManagerTiming timing_;
    bool stopped_ = false;
};

// Joins a manager's worker thread. Joining from the thread itself means a callback on it held the
// manager's last reference: the thread would go on running in a destroyed object, a programming
// error that is stopped here rather than left undefined.
void joinWorkerThread(std::thread& thread, std::string_view tag);

}  // namespace quorvel

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ports/RunLoop.h"

namespace quorvel {

// Writes the reports of one frame after another, pausing after each as the device needs, and one
// frame after another. The pauses are run-loop timers, so nothing ever sleeps the loop's thread.
// With an I/O thread the writes run there (a blocking HID write never stalls the loop); without
// one they run on the loop's thread (writes that only queue, such as Bluetooth writes).
class PacedSender {
  public:
    struct Step {
        // Returns 0 on success or the failing write's return code.
        std::function<int()> write;
        RunLoop::Duration pauseAfter{};
    };
    struct Job {
        std::vector<Step> steps;
        // Called on the loop once: 0 when every step was written, else the first failing code;
        // the steps after a failed write are not written.
        std::function<void(int result)> done;
    };
    enum class Mode { ioThread, loopThread };

    PacedSender(RunLoop& loop, std::string name, Mode mode);
    PacedSender(const PacedSender&) = delete;
    PacedSender& operator=(const PacedSender&) = delete;
    // Joins the I/O thread; jobs not yet finished are dropped without their `done`. Destroy on the
    // loop's thread.
    ~PacedSender();

    // Loop thread only.
    void enqueue(Job job);
    // True when no job is queued, being written or pausing.
    bool isIdle() const;
    // True while a write is out on the I/O thread and its result has not come back to the loop.
    bool isWriting() const;

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

}  // namespace quorvel

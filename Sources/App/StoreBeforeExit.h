#pragma once

#include <functional>
#include <thread>

namespace quorvel {

// The last step of every way out of the application: what is pending is stored, and what the disk
// still refuses is named. main takes it once the event loop has ended. A way out that never comes
// back to main takes it from exit(): Qt ends the process with exit(1) when its connection to the
// display server breaks (the server ended or crashed, a dropped ssh -X, xkill). It does so for as
// long as this object lives, which main makes once the stores exist and drops before them.
// Taken once, by whichever comes first; exit() takes it only on the thread that made this
// object, where the stores are used, and never while it is being taken.
class StoreBeforeExit final {
  public:
    explicit StoreBeforeExit(std::function<void()> step);
    ~StoreBeforeExit();
    StoreBeforeExit(const StoreBeforeExit&) = delete;
    StoreBeforeExit& operator=(const StoreBeforeExit&) = delete;

    void take();

  private:
    static void takeOnExit();

    std::function<void()> step_;
    std::thread::id owner_;
    bool taken_ = false;
};

}  // namespace quorvel

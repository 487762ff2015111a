#include "StoreBeforeExit.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace quorvel {

namespace {

// exit() calls its handlers without an argument: the one object that is armed is found here.
// Only main makes one, on its own thread.
std::atomic<StoreBeforeExit*> armed = nullptr;

}  // namespace

StoreBeforeExit::StoreBeforeExit(std::function<void()> step)
    : step_(std::move(step)), owner_(std::this_thread::get_id()) {
    // Once for the process: a handler cannot be taken back, so it does nothing while no object
    // is armed.
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(&StoreBeforeExit::takeOnExit); });
    armed = this;
}

StoreBeforeExit::~StoreBeforeExit() {
    StoreBeforeExit* self = this;
    armed.compare_exchange_strong(self, nullptr);
}

void StoreBeforeExit::take() {
    if (std::exchange(taken_, true)) {
        return;
    }
    step_();
}

void StoreBeforeExit::takeOnExit() {
    StoreBeforeExit* const step = armed.load();
    if (step != nullptr && step->owner_ == std::this_thread::get_id()) {
        step->take();
    }
}

}  // namespace quorvel

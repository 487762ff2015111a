#pragma once

#include <utility>

namespace quorvel {

// Storage for a process-wide instance that is built on first use and never destroyed: the device
// managers' threads run until the process ends, and destroying them during static destruction would
// race with the run loop and the logger going away.
template <typename T>
class NeverDestroyed {
  public:
    template <typename... Args>
    explicit NeverDestroyed(Args&&... args) : value_(std::forward<Args>(args)...) {}
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;
    // Deliberately leaves the value alone.
    ~NeverDestroyed() {}  // NOLINT(modernize-use-equals-default)

    T& get() { return value_; }

  private:
    union {
        T value_;
    };
};

}  // namespace quorvel

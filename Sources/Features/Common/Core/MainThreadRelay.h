#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Ports/RunLoop.h"

namespace quorvel {

// Carries calls made on any thread (a device manager's reader or writer) over to the main run
// loop, where a receiver that lives on the main thread takes them. The receiver's owner detaches
// the relay on the main thread before the receiver goes; a call that is still on its way then
// does nothing. The relay never blocks the calling thread and holds no lock while the receiver
// runs, so the receiver may register or remove listeners of the caller.
template <typename... Args>
class MainThreadRelay final : public std::enable_shared_from_this<MainThreadRelay<Args...>> {
  public:
    using Receiver = std::function<void(Args...)>;

    MainThreadRelay(RunLoop& loop, Receiver receiver)
        : loop_(loop), receiver_(std::move(receiver)) {}

    // Any thread.
    void relay(Args... args) {
        loop_.post([weak = this->weak_from_this(), args...] {
            if (const auto self = weak.lock(); self && self->receiver_) {
                self->receiver_(args...);
            }
        });
    }

    // Main thread: no later delivery reaches the receiver.
    void detach() { receiver_ = nullptr; }
    bool isAttached() const { return static_cast<bool>(receiver_); }

  private:
    RunLoop& loop_;
    // Read and written on the main thread only.
    Receiver receiver_;
};

}  // namespace quorvel

#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace quorvel {

// The handle a port gives a subscriber (a BleSubscription, a HidWatch): destroying it silences the
// callbacks still queued on the subscriber's loop and takes the subscriber off the owner's list.
// `Owner` is the shared state of the port that may go first; it offers
// `void removeSubscriber(std::uint64_t id)`.
template <typename Base, typename Owner>
class SubscriberToken final : public Base {
  public:
    SubscriberToken(std::weak_ptr<Owner> owner, std::uint64_t id,
                    std::shared_ptr<std::atomic<bool>> alive)
        : owner_(std::move(owner)), id_(id), alive_(std::move(alive)) {}
    SubscriberToken(const SubscriberToken&) = delete;
    SubscriberToken& operator=(const SubscriberToken&) = delete;
    ~SubscriberToken() override {
        *alive_ = false;
        if (const auto owner = owner_.lock()) {
            owner->removeSubscriber(id_);
        }
    }

  private:
    std::weak_ptr<Owner> owner_;
    std::uint64_t id_;
    std::shared_ptr<std::atomic<bool>> alive_;
};

}  // namespace quorvel

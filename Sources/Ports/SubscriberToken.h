#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace quorvel {

// The handle a port gives a subscriber (a BleSubscription, a HidWatch): destroying it silences the
// callbacks still queued on the subscriber's loop and takes the subscriber off the owner's list.
// `Owner` is the shared state of the port, which offers `void removeSubscriber(std::uint64_t id)`;
// held weakly where the port may go first, or (`Holder` a std::shared_ptr) kept alive by its
// subscriptions.
template <typename Base, typename Owner, typename Holder = std::weak_ptr<Owner>>
class SubscriberToken final : public Base {
  public:
    SubscriberToken(Holder owner, std::uint64_t id, std::shared_ptr<std::atomic<bool>> alive)
        : owner_(std::move(owner)), id_(id), alive_(std::move(alive)) {}
    SubscriberToken(const SubscriberToken&) = delete;
    SubscriberToken& operator=(const SubscriberToken&) = delete;
    ~SubscriberToken() override {
        *alive_ = false;
        if (const std::shared_ptr<Owner> owner = held(owner_)) {
            owner->removeSubscriber(id_);
        }
    }

  private:
    static std::shared_ptr<Owner> held(const std::weak_ptr<Owner>& owner) { return owner.lock(); }
    static std::shared_ptr<Owner> held(const std::shared_ptr<Owner>& owner) { return owner; }

    Holder owner_;
    std::uint64_t id_;
    std::shared_ptr<std::atomic<bool>> alive_;
};

}  // namespace quorvel

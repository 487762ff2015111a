/*
 * Stands in for a Bluetooth central that is made only when start is called. Until then subscribers
 * are kept in waiting_ and told the state unknown; start runs the factory once and hands their
 * callbacks to the real central, or tells them unsupported if there is none. Once the real central
 * exists, new subscriptions go straight to it. Subscriptions made before that stay wrapped, so
 * their owners notice no change.
 */
#include "Platform/Modules/DeferredBleCentral.h"

#include <utility>

#include "Ports/HidManager.h"
#include "Ports/RunLoop.h"
#include "Utils/Log.h"

namespace quorvel {

// One subscription: its callbacks until the real central takes them, then the real
// subscription.
struct DeferredBleCentral::Subscriber {
    BleCentralCallbacks callbacks;
    // Not owned: the loop must still exist when start runs, as long as the subscription does.
    RunLoop* loop = nullptr;
    // Shared with the tasks that tell posts, so a task that runs after the subscriber is destroyed
    // can still read it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::unique_ptr<BleSubscription> subscription;

    // Tells the subscriber a state of the stand-in central on its loop, as a central tells its
    // state: later, and never once the subscription is gone.
    void tell(BleCentralState state) const {
        // The task holds copies of the flag and the callback, not the subscriber, so it stays
        // valid when start moves the callbacks away or the subscription ends.
        loop->post([alive = alive, stateChanged = callbacks.stateChanged, state] {
            if (*alive && stateChanged) {
                stateChanged(state);
            }
        });
    }
};

namespace {

class DeferredSubscription final : public BleSubscription {
  public:
    explicit DeferredSubscription(std::shared_ptr<DeferredBleCentral::Subscriber> subscriber)
        : subscriber_(std::move(subscriber)) {}
    // Clearing the flag silences states still waiting on the loop; dropping the real subscription,
    // if start has made one, ends those of the real central.
    ~DeferredSubscription() override {
        *subscriber_->alive = false;
        subscriber_->subscription.reset();
    }

  private:
    std::shared_ptr<DeferredBleCentral::Subscriber> subscriber_;
};

}  // namespace

DeferredBleCentral::DeferredBleCentral(Factory factory) : factory_(std::move(factory)) {}

DeferredBleCentral::~DeferredBleCentral() = default;

void DeferredBleCentral::start() {
    if (started_) {
        return;
    }
    // Set before the factory runs and never cleared, so a factory that fails is not tried again
    // and the state stays unsupported.
    started_ = true;
    Result<std::unique_ptr<BleCentral>> made = factory_();
    if (made) {
        central_ = std::move(*made);
    } else {
        logError("Bluetooth is not available: " + made.error().text(), "Bluetooth");
    }
    // The list is emptied for good, as subscribe adds nobody once started_ is set. Its entries are
    // weak: a subscription dropped before start gives null and is skipped.
    for (const auto& weak : std::exchange(waiting_, {})) {
        const auto subscriber = weak.lock();
        if (subscriber == nullptr) {
            continue;
        }
        if (central_ != nullptr) {
            subscriber->subscription =
                central_->subscribe(std::move(subscriber->callbacks), *subscriber->loop);
        } else {
            subscriber->tell(BleCentralState::unsupported);
        }
    }
}

std::unique_ptr<BleSubscription> DeferredBleCentral::subscribe(BleCentralCallbacks callbacks,
                                                               RunLoop& loop) {
    if (central_ != nullptr) {
        return central_->subscribe(std::move(callbacks), loop);
    }
    auto subscriber = std::make_shared<Subscriber>();
    subscriber->callbacks = std::move(callbacks);
    subscriber->loop = &loop;
    // This is unknown before start and unsupported after a start that made no central. In the
    // second case nothing more will come, so the subscriber is not put on the waiting list.
    subscriber->tell(state());
    if (!started_) {
        waiting_.push_back(subscriber);
    }
    // The returned object takes over the only lasting reference to the subscriber, so destroying
    // it is enough to leave the waiting list without effect.
    return std::make_unique<DeferredSubscription>(std::move(subscriber));
}

BleCentralState DeferredBleCentral::state() const {
    if (central_ != nullptr) {
        return central_->state();
    }
    return started_ ? BleCentralState::unsupported : BleCentralState::unknown;
}

void DeferredBleCentral::startScan() {
    // The commands without a result go through forward, which takes the member function to call as
    // a template argument. The calls that return a value test central_ themselves, as each needs
    // its own answer when there is none.
    forward<&BleCentral::startScan>();
}

void DeferredBleCentral::stopScan() {
    forward<&BleCentral::stopScan>();
}

std::vector<BlePeripheralInfo> DeferredBleCentral::connectedPeripherals(
    std::string_view serviceUuid) {
    return central_ != nullptr ? central_->connectedPeripherals(serviceUuid)
                               : std::vector<BlePeripheralInfo>{};
}

void DeferredBleCentral::connect(const std::string& address) {
    forward<&BleCentral::connect>(address);
}

void DeferredBleCentral::disconnect(const std::string& address) {
    forward<&BleCentral::disconnect>(address);
}

void DeferredBleCentral::discoverServices(const std::string& address) {
    forward<&BleCentral::discoverServices>(address);
}

void DeferredBleCentral::discoverCharacteristics(const std::string& address,
                                                 const std::string& serviceUuid) {
    forward<&BleCentral::discoverCharacteristics>(address, serviceUuid);
}

void DeferredBleCentral::setNotify(const std::string& address, const std::string& serviceUuid,
                                   const std::string& characteristicUuid, bool enabled) {
    forward<&BleCentral::setNotify>(address, serviceUuid, characteristicUuid, enabled);
}

int DeferredBleCentral::write(const std::string& address, const std::string& serviceUuid,
                              const std::string& characteristicUuid, ByteView value) {
    // Nothing is connected to a central that is not there.
    return central_ != nullptr ? central_->write(address, serviceUuid, characteristicUuid, value)
                               : HidResult::noDevice;
}

std::size_t DeferredBleCentral::maximumWriteLength(const std::string& address) const {
    // Zero means that nothing can be written, in line with write, which answers noDevice in the
    // same state.
    return central_ != nullptr ? central_->maximumWriteLength(address) : 0;
}

}  // namespace quorvel

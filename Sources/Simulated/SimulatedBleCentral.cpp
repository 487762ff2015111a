/*
 * Answers Bluetooth requests from a table of peripherals keyed by address, which also records
 * whether each one is connected. A request reads or changes the table under one mutex, and its
 * outcome is queued on the run loop of each subscriber rather than called while the lock is held.
 * Each peripheral guards its own data with a second mutex, which the central may take while
 * holding its own; peripherals do not call back into the central. A peripheral has to be added and
 * then connected while the state is powered on before discoveries, writes and notifications
 * succeed.
 */
#include "Simulated/SimulatedBleCentral.h"

#include <algorithm>
#include <atomic>

#include "Ports/HidManager.h"
#include "Ports/RunLoop.h"
#include "Ports/SubscriberToken.h"

namespace quorvel {

SimulatedBlePeripheral::SimulatedBlePeripheral(std::string address, std::string name)
    : address_(std::move(address)),
      name_(std::move(name)),
      services_{{std::string(BleUuid::deviceInformation), {"2A29"}}, {"FEE0", {"FEE3", "FEE4"}}} {}

void SimulatedBlePeripheral::setServices(
    std::vector<std::pair<std::string, std::vector<std::string>>> services) {
    const std::lock_guard lock{mutex_};
    services_ = std::move(services);
}

std::vector<std::pair<std::string, std::vector<std::string>>> SimulatedBlePeripheral::services()
    const {
    // Returns a copy made under the lock, so the caller can walk the list while another thread
    // replaces it.
    const std::lock_guard lock{mutex_};
    return services_;
}

void SimulatedBlePeripheral::setMaximumWriteLength(std::size_t length) {
    const std::lock_guard lock{mutex_};
    maximumWriteLength_ = length;
}

std::size_t SimulatedBlePeripheral::maximumWriteLength() const {
    const std::lock_guard lock{mutex_};
    return maximumWriteLength_;
}

void SimulatedBlePeripheral::setFailWrites(bool fail) {
    const std::lock_guard lock{mutex_};
    failWrites_ = fail;
}

std::vector<SimulatedBlePeripheral::Write> SimulatedBlePeripheral::writes() const {
    const std::lock_guard lock{mutex_};
    return writes_;
}

bool SimulatedBlePeripheral::notifying(const std::string& characteristic) const {
    const std::lock_guard lock{mutex_};
    // Compares the exact text, unlike service lookups, which go through BleUuid::equal. The
    // characteristic passed to notify() must be spelled as it was in setNotify().
    return std::find(notifying_.begin(), notifying_.end(), characteristic) != notifying_.end();
}

int SimulatedBlePeripheral::receiveWrite(const std::string& characteristic, ByteView value) {
    const std::lock_guard lock{mutex_};
    // A failed write is not recorded, so writes() lists just the accepted ones.
    if (failWrites_) {
        return HidResult::ioError;
    }
    // The bytes are copied because the view belongs to the caller and may not outlast the call.
    writes_.push_back({characteristic, Bytes(value.begin(), value.end())});
    return 0;
}

void SimulatedBlePeripheral::setNotifying(const std::string& characteristic, bool enabled) {
    const std::lock_guard lock{mutex_};
    // Erasing first keeps at most one entry per characteristic, so enabling twice and disabling
    // once leaves it off.
    std::erase(notifying_, characteristic);
    if (enabled) {
        notifying_.push_back(characteristic);
    }
}

// Sits behind a shared_ptr that is also handed to each subscription token. Its fields are used
// under `mutex`, which is not recursive: deliver() and connectedPeripheral() expect the caller to
// hold it, while removeSubscriber() takes it itself and must be called without it.
struct SimulatedBleCentral::State {
    struct Subscriber {
        std::uint64_t id;
        std::shared_ptr<BleCentralCallbacks> callbacks;
        // Not owned; every delivery posts to it, so it must live as long as the subscriber is
        // listed.
        RunLoop* loop;
        // Shared with the queued calls and the token; once false, calls still waiting on the loop
        // are dropped.
        std::shared_ptr<std::atomic<bool>> alive;
    };
    struct Known {
        std::shared_ptr<SimulatedBlePeripheral> peripheral;
        // Affects only connectedPeripherals(); discoveries and writes look at `connected`, so even
        // such a peripheral needs connect() first.
        bool systemConnected = false;
        bool connected = false;
        std::size_t connectRequests = 0;
    };

    mutable std::mutex mutex;
    BleCentralState state;
    bool scanning = false;
    std::vector<Subscriber> subscribers;
    // Counts up without reusing ids, so removing one subscriber cannot hit a newer one.
    std::uint64_t nextId = 1;
    std::map<std::string, Known> peripherals;

    // Queues `call` for every subscriber on its loop; the caller holds `mutex`.
    void deliver(const std::function<void(BleCentralCallbacks&)>& call) {
        for (const auto& subscriber : subscribers) {
            // The task holds its own copy of `call` and a share of the callbacks, so both last
            // until it runs. `alive` is tested then and not when queueing, because the
            // subscription may end in between.
            subscriber.loop->post(
                [callbacks = subscriber.callbacks, alive = subscriber.alive, call] {
                    if (*alive) {
                        call(*callbacks);
                    }
                });
        }
    }

    void removeSubscriber(std::uint64_t id) {
        const std::lock_guard lock{mutex};
        std::erase_if(subscribers, [id](const auto& s) { return s.id == id; });
    }

    // Gives null both for an unknown address and for a known peripheral without a connection. The
    // pointer leads into the map, so use it only while the lock is held.
    Known* connectedPeripheral(const std::string& address) {
        const auto found = peripherals.find(address);
        return found != peripherals.end() && found->second.connected ? &found->second : nullptr;
    }
};

SimulatedBleCentral::SimulatedBleCentral(BleCentralState initialState)
    : state_(std::make_shared<State>()) {
    state_->state = initialState;
}

SimulatedBleCentral::~SimulatedBleCentral() = default;

std::unique_ptr<BleSubscription> SimulatedBleCentral::subscribe(BleCentralCallbacks callbacks,
                                                                RunLoop& loop) {
    const std::lock_guard lock{state_->mutex};
    State::Subscriber subscriber{state_->nextId++,
                                 std::make_shared<BleCentralCallbacks>(std::move(callbacks)), &loop,
                                 std::make_shared<std::atomic<bool>>(true)};
    state_->subscribers.push_back(subscriber);
    const auto current = state_->state;
    // Goes to the new subscriber alone, so it learns the state without waiting for a change.
    // Posting under the lock queues it ahead of whatever a later setState() delivers.
    loop.post([callbacks = subscriber.callbacks, alive = subscriber.alive, current] {
        if (*alive && callbacks->stateChanged) {
            callbacks->stateChanged(current);
        }
    });
    return std::make_unique<SubscriberToken<BleSubscription, State>>(state_, subscriber.id,
                                                                     subscriber.alive);
}

BleCentralState SimulatedBleCentral::state() const {
    const std::lock_guard lock{state_->mutex};
    return state_->state;
}

void SimulatedBleCentral::startScan() {
    const std::lock_guard lock{state_->mutex};
    // A request made while the radio is not powered on is dropped, not remembered: after power
    // returns the caller must start the scan again.
    state_->scanning = state_->state == BleCentralState::poweredOn;
}

void SimulatedBleCentral::stopScan() {
    const std::lock_guard lock{state_->mutex};
    state_->scanning = false;
}

std::vector<BlePeripheralInfo> SimulatedBleCentral::connectedPeripherals(
    std::string_view serviceUuid) {
    const std::lock_guard lock{state_->mutex};
    std::vector<BlePeripheralInfo> result;
    // The list is empty unless powered on, even for peripherals marked as connected to the system.
    if (state_->state != BleCentralState::poweredOn) {
        return result;
    }
    for (const auto& [address, known] : state_->peripherals) {
        const auto services = known.peripheral->services();
        const bool offers = std::any_of(services.begin(), services.end(), [&](const auto& s) {
            return BleUuid::equal(s.first, serviceUuid);
        });
        if (known.systemConnected && offers) {
            // The signal strength is 0 because no advertisement was received for this entry.
            result.push_back({address, known.peripheral->name(), 0});
        }
    }
    return result;
}

void SimulatedBleCentral::connect(const std::string& address) {
    const std::lock_guard lock{state_->mutex};
    const auto found = state_->peripherals.find(address);
    // An unknown address and a radio that is not powered on get the same failure, and neither is
    // counted as a connect request.
    if (found == state_->peripherals.end() || state_->state != BleCentralState::poweredOn) {
        state_->deliver([address](BleCentralCallbacks& cb) {
            if (cb.connectFailed) {
                cb.connectFailed(address, "peripheral not in range");
            }
        });
        return;
    }
    // Counted before the connection check, so two calls for one peripheral give a count of 2 but a
    // single `connected` callback.
    ++found->second.connectRequests;
    if (found->second.connected) {
        return;
    }
    found->second.connected = true;
    state_->deliver([address](BleCentralCallbacks& cb) {
        if (cb.connected) {
            cb.connected(address);
        }
    });
}

void SimulatedBleCentral::disconnect(const std::string& address) {
    const std::lock_guard lock{state_->mutex};
    // Disconnecting something that is not connected produces no callback at all.
    if (auto* known = state_->connectedPeripheral(address)) {
        known->connected = false;
        state_->deliver([address](BleCentralCallbacks& cb) {
            if (cb.disconnected) {
                cb.disconnected(address, "");
            }
        });
    }
}

void SimulatedBleCentral::discoverServices(const std::string& address) {
    const std::lock_guard lock{state_->mutex};
    const auto* known = state_->connectedPeripheral(address);
    std::vector<std::string> uuids;
    if (known != nullptr) {
        for (const auto& service : known->peripheral->services()) {
            uuids.push_back(service.first);
        }
    }
    // A failed discovery uses the same callback as a good one, with an empty list and this text;
    // an empty text means success.
    const std::string error = known == nullptr ? "not connected" : "";
    state_->deliver([address, uuids, error](BleCentralCallbacks& cb) {
        if (cb.servicesDiscovered) {
            cb.servicesDiscovered(address, uuids, error);
        }
    });
}

void SimulatedBleCentral::discoverCharacteristics(const std::string& address,
                                                  const std::string& serviceUuid) {
    const std::lock_guard lock{state_->mutex};
    const auto* known = state_->connectedPeripheral(address);
    std::vector<std::string> uuids;
    // Assumes failure until a service matches: a missing connection and a missing service get
    // different texts. A matching service without characteristics clears the error and reports an
    // empty list.
    std::string error = known == nullptr ? "not connected" : "unknown service";
    if (known != nullptr) {
        for (const auto& [service, characteristics] : known->peripheral->services()) {
            if (BleUuid::equal(service, serviceUuid)) {
                uuids = characteristics;
                error.clear();
            }
        }
    }
    state_->deliver([address, serviceUuid, uuids, error](BleCentralCallbacks& cb) {
        if (cb.characteristicsDiscovered) {
            cb.characteristicsDiscovered(address, serviceUuid, uuids, error);
        }
    });
}

void SimulatedBleCentral::setNotify(const std::string& address, const std::string&,
                                    const std::string& characteristicUuid, bool enabled) {
    const std::lock_guard lock{state_->mutex};
    // The service UUID is ignored, as peripherals track notifications by characteristic alone.
    // Without a connection the request is dropped, and no callback tells the caller.
    if (auto* known = state_->connectedPeripheral(address)) {
        known->peripheral->setNotifying(characteristicUuid, enabled);
    }
}

int SimulatedBleCentral::write(const std::string& address, const std::string&,
                               const std::string& characteristicUuid, ByteView value) {
    const std::lock_guard lock{state_->mutex};
    auto* known = state_->connectedPeripheral(address);
    // The result is returned directly and not through a callback: noDevice without a connection,
    // otherwise what the peripheral answers, 0 for success.
    if (known == nullptr) {
        return HidResult::noDevice;
    }
    return known->peripheral->receiveWrite(characteristicUuid, value);
}

std::size_t SimulatedBleCentral::maximumWriteLength(const std::string& address) const {
    const std::lock_guard lock{state_->mutex};
    // Needs no connection, only a known address; an unknown one gives 0, which is also a
    // peripheral's value until it is set.
    const auto found = state_->peripherals.find(address);
    return found == state_->peripherals.end() ? 0 : found->second.peripheral->maximumWriteLength();
}

void SimulatedBleCentral::addPeripheral(const std::shared_ptr<SimulatedBlePeripheral>& peripheral,
                                        bool systemConnected) {
    const std::lock_guard lock{state_->mutex};
    // Adding an address again reuses its entry: the peripheral and the system flag are replaced,
    // while the connection and the request count carry on.
    auto& known = state_->peripherals[peripheral->address()];
    known.peripheral = peripheral;
    known.systemConnected = systemConnected;
}

void SimulatedBleCentral::setState(BleCentralState state) {
    const std::lock_guard lock{state_->mutex};
    state_->state = state;
    // Scanning and connections are cleared for any state but powered on, and returning to it does
    // not restore them; callers must scan and connect again.
    if (state != BleCentralState::poweredOn) {
        state_->scanning = false;
        for (auto& [address, known] : state_->peripherals) {
            known.connected = false;
        }
    }
    state_->deliver([state](BleCentralCallbacks& cb) {
        if (cb.stateChanged) {
            cb.stateChanged(state);
        }
    });
}

void SimulatedBleCentral::advertise(const std::shared_ptr<SimulatedBlePeripheral>& peripheral,
                                    int rssi) {
    const std::lock_guard lock{state_->mutex};
    // This test covers power too: startScan() sets the flag only when powered on, and setState()
    // clears it on leaving that state. The peripheral need not have been added to be reported, but
    // connect() fails until it is.
    if (!state_->scanning) {
        return;
    }
    BlePeripheralInfo info{peripheral->address(), peripheral->name(), rssi};
    state_->deliver([info](BleCentralCallbacks& cb) {
        if (cb.discovered) {
            cb.discovered(info);
        }
    });
}

void SimulatedBleCentral::notify(const std::shared_ptr<SimulatedBlePeripheral>& peripheral,
                                 const std::string& characteristic, ByteView value) {
    const std::lock_guard lock{state_->mutex};
    // Needs both a connection and notifications enabled for this characteristic; otherwise the
    // value is lost, not kept for later.
    if (state_->connectedPeripheral(peripheral->address()) == nullptr ||
        !peripheral->notifying(characteristic)) {
        return;
    }
    state_->deliver([address = peripheral->address(), characteristic,
                     bytes = Bytes(value.begin(), value.end())](BleCentralCallbacks& cb) {
        if (cb.valueUpdated) {
            cb.valueUpdated(address, characteristic, bytes, "");
        }
    });
}

void SimulatedBleCentral::dropConnection(const std::shared_ptr<SimulatedBlePeripheral>& peripheral,
                                         const std::string& error) {
    const std::lock_guard lock{state_->mutex};
    // Only the connection ends. The peripheral stays in the table, so a later connect() can
    // succeed, and dropping it twice reports one disconnection.
    if (auto* known = state_->connectedPeripheral(peripheral->address())) {
        known->connected = false;
        state_->deliver([address = peripheral->address(), error](BleCentralCallbacks& cb) {
            if (cb.disconnected) {
                cb.disconnected(address, error);
            }
        });
    }
}

bool SimulatedBleCentral::isScanning() const {
    const std::lock_guard lock{state_->mutex};
    return state_->scanning;
}

bool SimulatedBleCentral::isConnected(const std::string& address) const {
    const std::lock_guard lock{state_->mutex};
    return state_->connectedPeripheral(address) != nullptr;
}

std::size_t SimulatedBleCentral::connectRequests(const std::string& address) const {
    const std::lock_guard lock{state_->mutex};
    // Reads the count from the entry itself, so it survives disconnections and power changes.
    const auto found = state_->peripherals.find(address);
    return found == state_->peripherals.end() ? 0 : found->second.connectRequests;
}

}  // namespace quorvel

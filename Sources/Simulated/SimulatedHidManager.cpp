/*
 * Carries plug, unplug and input-report events from simulated peers to the watches whose match
 * takes them, and the host's report I/O back to the peer through a per-attachment handle. These
 * events look up the shared State under its mutex and, still holding it, post one task per
 * matching watcher to that watcher's run loop. Callbacks that call back into the manager therefore
 * rely on the loop running tasks later. A peer must be plugged before its input reports go
 * anywhere.
 */
#include "Simulated/SimulatedHidManager.h"

#include <algorithm>
#include <atomic>

#include "Ports/RunLoop.h"
#include "Ports/SubscriberToken.h"

namespace quorvel {
namespace {

// The host-side handle of one attachment of a peer. Unplugging marks it gone; a later plug of the
// same peer makes a new handle, as a real re-enumeration does.
class SimulatedHidDevice final : public HidDevice {
  public:
    // peer_ is declared before info_, so info() is asked of a pointer already in place; swapping
    // the two members would read it before it is set. The info is taken once, so unplug matches on
    // the same values as plug.
    explicit SimulatedHidDevice(std::shared_ptr<SimulatedHidPeer> peer)
        : peer_(std::move(peer)), info_(peer_->info()) {}

    const HidDeviceInfo& info() const override { return info_; }

    int setReport(HidReportType type, std::uint8_t reportId, ByteView data) override {
        if (gone_) {
            return HidResult::noDevice;
        }
        return peer_->onSetReport(type, reportId, data);
    }

    int getFeatureReport(std::uint8_t reportId, std::span<std::uint8_t> buffer) override {
        if (gone_) {
            return HidResult::noDevice;
        }
        return peer_->onGetFeatureReport(reportId, buffer);
    }

    void markGone() { gone_ = true; }
    const std::shared_ptr<SimulatedHidPeer>& peer() const { return peer_; }

  private:
    std::shared_ptr<SimulatedHidPeer> peer_;
    HidDeviceInfo info_;
    // Atomic because unplug() may set it on one thread while the host does I/O on another; nothing
    // sets it back.
    std::atomic<bool> gone_{false};
};

}  // namespace

struct SimulatedHidManager::State {
    struct Watcher {
        std::uint64_t id;
        HidMatch match;
        std::shared_ptr<HidWatchCallbacks> callbacks;
        // Not owned: the loop must live as long as the watcher is registered, since matching
        // events are posted to it.
        RunLoop* loop;
        std::shared_ptr<std::atomic<bool>> alive;
    };

    std::mutex mutex;
    std::vector<std::shared_ptr<SimulatedHidDevice>> attached;
    std::vector<Watcher> watchers;
    std::uint64_t nextWatcherId = 1;
    bool failToOpen = false;

    // The caller holds the mutex, as for deviceFor().
    std::vector<Watcher> watchersFor(const HidDeviceInfo& info) {
        std::vector<Watcher> result;
        for (const auto& watcher : watchers) {
            if (watcher.match.takes(info)) {
                result.push_back(watcher);
            }
        }
        return result;
    }

    // Takes the mutex itself, so it must not be called with it held. Tasks already posted keep
    // their own hold on the callbacks, so erasing the entry does not stop them; a cleared alive
    // flag does.
    void removeSubscriber(std::uint64_t id) {
        const std::lock_guard lock{mutex};
        std::erase_if(watchers, [id](const auto& watcher) { return watcher.id == id; });
    }

    std::shared_ptr<SimulatedHidDevice> deviceFor(const std::shared_ptr<SimulatedHidPeer>& peer) {
        const auto found = std::find_if(attached.begin(), attached.end(),
                                        [&](const auto& device) { return device->peer() == peer; });
        return found == attached.end() ? nullptr : *found;
    }
};

namespace {

using Watcher = SimulatedHidManager::State::Watcher;

// The flag is read when the task runs, not when it is posted, so an event still waiting in the
// loop is dropped if alive was cleared meanwhile.
void deliver(const Watcher& watcher, std::function<void(HidWatchCallbacks&)> call) {
    watcher.loop->post(
        [callbacks = watcher.callbacks, alive = watcher.alive, call = std::move(call)] {
            if (*alive) {
                call(*callbacks);
            }
        });
}

}  // namespace

SimulatedHidManager::SimulatedHidManager() : state_(std::make_shared<State>()) {}

SimulatedHidManager::~SimulatedHidManager() = default;

std::unique_ptr<HidWatch> SimulatedHidManager::watch(const HidMatch& match,
                                                     HidWatchCallbacks callbacks, RunLoop& loop) {
    // One lock covers registering the watcher and listing the attached devices, so a concurrent
    // plug() is told to it once: either the device is already in attached, or plug() finds the new
    // watcher.
    const std::lock_guard lock{state_->mutex};
    if (state_->failToOpen) {
        throw HidError(HidResult::ioError, "simulated HID manager refused to open");
    }
    const Watcher watcher{state_->nextWatcherId++, match,
                          std::make_shared<HidWatchCallbacks>(std::move(callbacks)), &loop,
                          std::make_shared<std::atomic<bool>>(true)};
    state_->watchers.push_back(watcher);
    for (const auto& device : state_->attached) {
        if (match.takes(device->info())) {
            HidDevicePtr handle = device;
            deliver(watcher, [handle](HidWatchCallbacks& cb) {
                if (cb.matched) {
                    cb.matched(handle);
                }
            });
        }
    }
    // Posted after the matches, and also when there were none, so on a loop that keeps order it
    // marks the end of the devices present at the start.
    deliver(watcher, [](HidWatchCallbacks& cb) {
        if (cb.presentReported) {
            cb.presentReported();
        }
    });
    return std::make_unique<SubscriberToken<HidWatch, State>>(state_, watcher.id, watcher.alive);
}

void SimulatedHidManager::plug(const std::shared_ptr<SimulatedHidPeer>& peer) {
    const std::lock_guard lock{state_->mutex};
    // Plugging an attached peer again does nothing; with two handles for one peer, unplug() would
    // find only the first.
    if (state_->deviceFor(peer)) {
        return;
    }
    auto device = std::make_shared<SimulatedHidDevice>(peer);
    state_->attached.push_back(device);
    for (const auto& watcher : state_->watchersFor(device->info())) {
        HidDevicePtr handle = device;
        deliver(watcher, [handle](HidWatchCallbacks& cb) {
            if (cb.matched) {
                cb.matched(handle);
            }
        });
    }
}

void SimulatedHidManager::unplug(const std::shared_ptr<SimulatedHidPeer>& peer) {
    const std::lock_guard lock{state_->mutex};
    const auto device = state_->deviceFor(peer);
    if (!device) {
        return;
    }
    // Marked before the removal is posted, so I/O through the handle already fails when the
    // removed callback runs.
    device->markGone();
    std::erase(state_->attached, device);
    for (const auto& watcher : state_->watchersFor(device->info())) {
        HidDevicePtr handle = device;
        deliver(watcher, [handle](HidWatchCallbacks& cb) {
            if (cb.removed) {
                cb.removed(handle);
            }
        });
    }
}

void SimulatedHidManager::sendInputReport(const std::shared_ptr<SimulatedHidPeer>& peer,
                                          ByteView report) {
    const std::lock_guard lock{state_->mutex};
    const auto device = state_->deviceFor(peer);
    if (!device) {
        return;
    }
    for (const auto& watcher : state_->watchersFor(device->info())) {
        HidDevicePtr handle = device;
        // Each task owns a copy of the bytes, as the caller's view need not last until the loop
        // runs.
        deliver(watcher,
                [handle, bytes = Bytes(report.begin(), report.end())](HidWatchCallbacks& cb) {
                    if (cb.inputReport) {
                        cb.inputReport(handle, bytes);
                    }
                });
    }
}

bool SimulatedHidManager::isPlugged(const std::shared_ptr<SimulatedHidPeer>& peer) const {
    const std::lock_guard lock{state_->mutex};
    return state_->deviceFor(peer) != nullptr;
}

void SimulatedHidManager::setFailToOpen(bool fail) {
    const std::lock_guard lock{state_->mutex};
    state_->failToOpen = fail;
}

}  // namespace quorvel

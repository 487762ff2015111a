/*
 * Tracks HID devices and routes reports between them and a delegate by a one-byte id. open()
 * installs the callbacks; a match enters the device in devices_, its first report with a free id
 * enters that id in owners_, and removal clears both. sendData goes the other way, from the id
 * through owners_ to the device. The maps and the ignore list are touched under mutex_, which is
 * released before the delegate is called, so a listener can call back into the transport without
 * deadlocking.
 */
#include "TransportKit/ZKUHidTransport.h"

#include <algorithm>

#include "Ports/RunLoop.h"
#include "TransportKit/TransportLog.h"

namespace quorvel {
namespace {

IOReturn ioReturnFor(int hidResult) {
    switch (hidResult) {
        case HidResult::success:
            return kIOReturnSuccess;
        case HidResult::noDevice:
            return kIOReturnNoDevice;
        case HidResult::badArgument:
            return kIOReturnBadArgument;
        case HidResult::notPermitted:
            return kIOReturnNotPermitted;
        case HidResult::timedOut:
            return kIOReturnTimeout;
        default:
            // Any other non-negative result counts as success; any other negative one collapses
            // into kIOReturnError, so its exact value does not reach the caller.
            return hidResult >= 0 ? kIOReturnSuccess : kIOReturnError;
    }
}

}  // namespace

// The prefix is read from config_ because the parameter has been moved from. That relies on
// config_ being declared before sender_ in the class, since members are initialised in declaration
// order.
ZKUHidTransport::ZKUHidTransport(Config config, HidManager& manager, RunLoop& loop)
    : config_(std::move(config)),
      manager_(manager),
      loop_(loop),
      sender_(loop, config_.logPrefix, PacedSender::Mode::ioThread) {}

ZKUHidTransport::~ZKUHidTransport() = default;

void ZKUHidTransport::open() {
    // A second call is a no-op while a watch exists. After a failed open watch_ is still null, so
    // open() can be tried again.
    if (watch_) {
        return;
    }
    HidWatchCallbacks callbacks;
    callbacks.matched = [this](const HidDevicePtr& device) { onMatched(device); };
    callbacks.removed = [this](const HidDevicePtr& device) { onRemoved(device); };
    callbacks.inputReport = [this](const HidDevicePtr& device, ByteView report) {
        onInputReport(device, report);
    };
    try {
        watch_ = manager_.watch(config_.match, std::move(callbacks), loop_);
    } catch (const HidError& error) {
        kvtLogFailure(kvtFormat("%s HID manager could not be opened: 0x%08X (%s)",
                                config_.logPrefix.c_str(), static_cast<unsigned>(error.code()),
                                error.what()));
    }
}

void ZKUHidTransport::setIgnoredProductIDs(std::vector<std::uint16_t> productIDs) {
    // Replacing the list leaves the registry alone: a device already matched stays in it and its
    // reports still reach the delegate, while sendData checks the new list.
    const std::lock_guard lock{mutex_};
    ignoredProductIDs_ = std::move(productIDs);
}

std::vector<std::uint16_t> ZKUHidTransport::ignoredProductIDs() const {
    const std::lock_guard lock{mutex_};
    return ignoredProductIDs_;
}

// The caller must hold mutex_. Taking it here would deadlock, because the callers already own it
// and std::mutex is not recursive.
bool ZKUHidTransport::isIgnored(std::uint16_t productID) const {
    return std::find(ignoredProductIDs_.begin(), ignoredProductIDs_.end(), productID) !=
           ignoredProductIDs_.end();
}

std::vector<std::uint8_t> ZKUHidTransport::registeredDeviceIDs() const {
    const std::lock_guard lock{mutex_};
    std::vector<std::uint8_t> ids;
    // owners_ is an ordered map, so the ids come out ascending, not in registration order.
    for (const auto& [id, owner] : owners_) {
        ids.push_back(id);
    }
    return ids;
}

void ZKUHidTransport::onMatched(const HidDevicePtr& device) {
    const auto productID = device->info().productId;
    {
        const std::lock_guard lock{mutex_};
        if (!isIgnored(productID)) {
            // try_emplace keeps an existing entry, so a repeated match of the same device does not
            // lose its ids.
            devices_.try_emplace(device.get(), Entry{device, {}, {}});
            return;
        }
    }
    kvtLog(kvtFormat("%s Ignored device with PID: %u", config_.logPrefix.c_str(), productID));
}

void ZKUHidTransport::onRemoved(const HidDevicePtr& device) {
    std::vector<std::uint8_t> removedIDs;
    {
        const std::lock_guard lock{mutex_};
        const auto found = devices_.find(device.get());
        if (found == devices_.end()) {
            return;
        }
        // Copied because erasing the entry destroys its id list, which is still needed for the
        // notifications after the lock is released.
        removedIDs = found->second.ids;
        for (const auto id : removedIDs) {
            owners_.erase(id);
        }
        devices_.erase(found);
    }
    for (const auto id : removedIDs) {
        kvtLog(kvtFormat("%s Removed device 0x%02X", config_.logPrefix.c_str(), id));
        if (delegate_ != nullptr) {
            delegate_->hidTransportDidRemove(config_.deviceType, id);
        }
    }
}

void ZKUHidTransport::onInputReport(const HidDevicePtr& device, ByteView report) {
    // This check must come before report[1] is read. A 4-byte report is dropped, a 5-byte one
    // passes.
    if (report.size() < minimumReportLength) {
        kvtLogFailure(kvtFormat("%s Invalid report data: length=%zu", config_.logPrefix.c_str(),
                                report.size()));
        return;
    }
    const std::uint8_t id = report[1];
    bool registered = false;
    {
        const std::lock_guard lock{mutex_};
        const auto found = devices_.find(device.get());
        if (found == devices_.end()) {
            return;  // never matched, or ignored
        }
        auto& entry = found->second;
        const auto owner = owners_.find(id);
        // A free id goes to this device, an id it already owns falls through to delivery, and an
        // id owned by another device ends here. If A holds 0x01 and B also sends 0x01, B's reports
        // are dropped and logged once; after A is removed, B's next report claims 0x01.
        if (owner == owners_.end()) {
            owners_.emplace(id, device.get());
            entry.ids.push_back(id);
            registered = true;
        } else if (owner->second != device.get()) {
            if (entry.conflictsLogged.insert(id).second) {
                kvtLogFailure(
                    kvtFormat("%s Device %s reports id 0x%02X, which %s already uses; "
                              "its reports are dropped",
                              config_.logPrefix.c_str(), device->info().path.c_str(), id,
                              owner->second->info().path.c_str()));
            }
            return;
        }
    }
    if (registered) {
        if (config_.logHandleOnRegister) {
            kvtLog(kvtFormat("%s Registered device 0x%02X (%p)", config_.logPrefix.c_str(), id,
                             static_cast<const void*>(device.get())));
        } else {
            kvtLog(kvtFormat("%s Registered device 0x%02X", config_.logPrefix.c_str(), id));
        }
        // The match is announced before the data call below, so the listener knows the id by the
        // time its first report arrives.
        if (delegate_ != nullptr) {
            delegate_->hidTransportDidMatch(config_.deviceType, id);
        }
    }
    if (delegate_ != nullptr) {
        delegate_->hidTransportDidRecvData(config_.deviceType, report, id);
    }
}

HidDevicePtr ZKUHidTransport::deviceForID(std::uint8_t deviceID) const {
    const std::lock_guard lock{mutex_};
    const auto owner = owners_.find(deviceID);
    if (owner == owners_.end()) {
        return nullptr;
    }
    // at() finds the device because both maps change together under the mutex: an id is added only
    // for a device in devices_ and erased along with it.
    return devices_.at(owner->second).device;
}

IOReturn ZKUHidTransport::sendData(ByteView data, std::uint8_t deviceID) {
    const char* prefix = config_.logPrefix.c_str();
    if (data.empty()) {
        kvtLogFailure(kvtFormat("%s Send failed: Invalid parameters (buffer=%p, length=%zu)",
                                prefix, static_cast<const void*>(data.data()), data.size()));
        return kIOReturnBadArgument;
    }
    // The lookup returns its own device pointer and releases the lock, so the setReport call below
    // does not block the input callbacks or other senders.
    const auto device = deviceForID(deviceID);
    if (!device) {
        kvtLogFailure(kvtFormat("%s Send failed: Device 0x%02X not found", prefix, deviceID));
        return kIOReturnNoDevice;
    }
    {
        const std::lock_guard lock{mutex_};
        // Checked again at send because the ignore list may have changed since the device was
        // matched.
        if (isIgnored(device->info().productId)) {
            kvtLogFailure(
                kvtFormat("%s Blocked send to ignored PID: %u", prefix, device->info().productId));
            return kIOReturnNotPermitted;
        }
    }
    const auto result = ioReturnFor(device->setReport(config_.sendReportType, 0, data));
    if (result == kIOReturnSuccess) {
        kvtLog(
            kvtFormat("%s Send to 0x%02X successful (%zu bytes)", prefix, deviceID, data.size()));
    } else {
        kvtLogFailure(kvtFormat("%s Send to 0x%02X failed: 0x%08X", prefix, deviceID,
                                static_cast<unsigned>(result)));
    }
    return result;
}

}  // namespace quorvel

/*
 * Finds Bluetooth peripherals by name, connects them and passes their reports to the delegate. A
 * peripheral enters the table in connectToPeripheral and moves from connecting to connected in
 * onConnected, which starts service discovery; onServices asks for the characteristics of each
 * service, and onCharacteristics makes it ready once both the write and the notify characteristic
 * are found. The delegate hears of a connection only at ready, and of a disconnection only for a
 * peripheral that had reached it. Each central callback looks its address up again, since the
 * entry may have gone in the meantime.
 */
#include "TransportKit/ZKUBluetoothManager.h"

#include <algorithm>

#include "Ports/HidManager.h"
#include "TransportKit/TransportLog.h"

namespace quorvel {

ZKUBluetoothManager::ZKUBluetoothManager(BleCentral* central, RunLoop& loop)
    : central_(central), sender_(loop, "[BT]", PacedSender::Mode::loopThread) {
    // With no central there is no subscription, so no callbacks arrive and the table stays empty.
    // The public calls then log or return without touching the central.
    if (central_ == nullptr) {
        kvtLog("[BT] No Bluetooth central on this machine");
        return;
    }
    BleCentralCallbacks callbacks;
    callbacks.stateChanged = [this](BleCentralState state) { onStateChanged(state); };
    callbacks.discovered = [this](const BlePeripheralInfo& info) { onDiscovered(info); };
    callbacks.connected = [this](const std::string& address) { onConnected(address); };
    callbacks.connectFailed = [this](const std::string& address, const std::string& error) {
        onConnectFailed(address, error);
    };
    callbacks.disconnected = [this](const std::string& address, const std::string& error) {
        onDisconnected(address, error);
    };
    callbacks.servicesDiscovered =
        [this](const std::string& address, const std::vector<std::string>& services,
               const std::string& error) { onServices(address, services, error); };
    callbacks.characteristicsDiscovered =
        [this](const std::string& address, const std::string& service,
               const std::vector<std::string>& characteristics, const std::string& error) {
            onCharacteristics(address, service, characteristics, error);
        };
    callbacks.valueUpdated = [this](const std::string& address, const std::string& characteristic,
                                    ByteView value, const std::string& error) {
        onValue(address, characteristic, value, error);
    };
    // Reports a write that central_->write had accepted or refused separately from sendData's
    // return code; it is only logged and does not change the peripheral's stage.
    callbacks.writeFailed = [this](const std::string& address, const std::string& characteristic,
                                   const std::string& error) {
        kvtLogFailure(kvtFormat("[BT] Write to %s of %s failed: %s", characteristic.c_str(),
                                nameOf(address).c_str(), error.c_str()));
    };
    // The callbacks capture this, so the subscription must not outlive the manager.
    subscription_ = central_->subscribe(std::move(callbacks), loop);
}

ZKUBluetoothManager::~ZKUBluetoothManager() = default;

bool ZKUBluetoothManager::isPoweredOn() const {
    return central_ != nullptr && central_->state() == BleCentralState::poweredOn;
}

bool ZKUBluetoothManager::isTarget(const std::string& name) const {
    return std::find(targetDeviceNames_.begin(), targetDeviceNames_.end(), name) !=
           targetDeviceNames_.end();
}

ZKUBluetoothManager::Peripheral* ZKUBluetoothManager::find(const std::string& address) {
    const auto found = peripherals_.find(address);
    return found == peripherals_.end() ? nullptr : &found->second;
}

// Falls back to the address, so log lines can still identify a peripheral that is not in the
// table.
std::string ZKUBluetoothManager::nameOf(const std::string& address) const {
    const auto found = peripherals_.find(address);
    return found == peripherals_.end() ? address : found->second.info.name;
}

bool ZKUBluetoothManager::isReady(const std::string& address) const {
    const auto found = peripherals_.find(address);
    return found != peripherals_.end() && found->second.stage == Peripheral::Stage::ready;
}

// Includes peripherals whose characteristics are still being discovered, so an entry here may not
// yet accept sendData; isReady tells the two apart.
std::vector<BlePeripheralInfo> ZKUBluetoothManager::connectedPeripherals() const {
    std::vector<BlePeripheralInfo> result;
    for (const auto& [address, peripheral] : peripherals_) {
        if (peripheral.stage != Peripheral::Stage::connecting) {
            result.push_back(peripheral.info);
        }
    }
    return result;
}

void ZKUBluetoothManager::startScanningForDevices(const std::vector<std::string>& names) {
    if (names.empty()) {
        kvtLogFailure("[BT] Start scanning failed: Empty target device names");
        return;
    }
    // Stored before the power check, so a request made while Bluetooth is off takes effect when
    // onStateChanged reports poweredOn. That call passes this same vector back in, and assigning
    // it to itself leaves it unchanged.
    targetDeviceNames_ = names;
    std::string list;
    for (const auto& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    if (isPoweredOn()) {
        central_->startScan();
        kvtLog(kvtFormat("[BT] Started scanning for devices: %s", list.c_str()));
    } else {
        // -1 stands for having no central at all, as opposed to one in some other state.
        const int state = central_ == nullptr ? -1 : static_cast<int>(central_->state());
        kvtLog(kvtFormat("[BT] Cannot start scanning: Bluetooth not powered on (state=%d)", state));
    }
}

void ZKUBluetoothManager::stopScanning() {
    if (central_ != nullptr) {
        central_->stopScan();
    }
    kvtLog("[BT] Stopped scanning");
}

// A peripheral that already has a connection often stops advertising, so a scan alone could miss
// it. This asks the central for connected ones offering the device information service and takes
// those whose name is a target.
void ZKUBluetoothManager::checkConnectedPeripherals() {
    if (central_ == nullptr) {
        return;
    }
    for (const auto& peripheral : central_->connectedPeripherals(BleUuid::deviceInformation)) {
        if (isTarget(peripheral.name)) {
            connectToPeripheral(peripheral);
        }
    }
}

void ZKUBluetoothManager::connectToPeripheral(const BlePeripheralInfo& peripheral) {
    if (central_ == nullptr || peripheral.address.empty()) {
        kvtLogFailure("[BT] Connect failed: Peripheral is nil");
        return;
    }
    // Only a peripheral past the connecting stage is left alone. One still connecting gets a fresh
    // entry and another connect call, so a repeated discovery renews the attempt.
    if (auto* known = find(peripheral.address);
        known != nullptr && known->stage != Peripheral::Stage::connecting) {
        kvtLog(kvtFormat("[BT] Device %s already connected", peripheral.name.c_str()));
        return;
    }
    kvtLog(kvtFormat("[BT] Connecting to device: %s", peripheral.name.c_str()));
    Peripheral entry;
    entry.info = peripheral;
    peripherals_[peripheral.address] = std::move(entry);
    central_->connect(peripheral.address);
}

void ZKUBluetoothManager::onStateChanged(BleCentralState state) {
    if (state == BleCentralState::poweredOn) {
        // Peripherals already connected are taken up before the scan starts. With no target names
        // stored, this matches nothing and the scan request is refused with a log line.
        checkConnectedPeripherals();
        startScanningForDevices(targetDeviceNames_);
        return;
    }
    if (state != BleCentralState::poweredOff) {
        return;
    }
    // Switched off: every peripheral is gone, and the listener hears of each one it knew as ready.
    auto gone = std::move(peripherals_);
    // A moved-from map has no guaranteed content, so it is emptied explicitly. The listener is
    // called after this, so isReady and connectedPeripherals no longer report the lost
    // peripherals, and changes it makes to the table do not disturb the loop over gone.
    peripherals_.clear();
    for (const auto& [address, peripheral] : gone) {
        if (peripheral.stage == Peripheral::Stage::ready) {
            kvtLog(kvtFormat("[BT] Device %s disconnected (Bluetooth off)",
                             peripheral.info.name.c_str()));
            if (delegate_ != nullptr) {
                delegate_->bluetoothManagerDidDisconnectDevice(peripheral.info);
            }
        }
    }
}

void ZKUBluetoothManager::onDiscovered(const BlePeripheralInfo& info) {
    // The name must match a target exactly, including case. The empty test keeps unnamed
    // peripherals out even if the target list holds an empty string.
    if (info.name.empty() || !isTarget(info.name)) {
        return;
    }
    kvtLog(kvtFormat("[BT] Discovered target device: %s (RSSI: %d)", info.name.c_str(), info.rssi));
    connectToPeripheral(info);
}

void ZKUBluetoothManager::onConnected(const std::string& address) {
    auto* peripheral = find(address);
    if (peripheral == nullptr) {
        return;  // a connection we did not ask for, or one forgotten when Bluetooth went off
    }
    kvtLog(kvtFormat("[BT] Successfully connected to device: %s", peripheral->info.name.c_str()));
    // The stage is set before discovery is requested, because onCharacteristics promotes only a
    // peripheral in the connected stage.
    peripheral->stage = Peripheral::Stage::connected;
    central_->discoverServices(address);
}

void ZKUBluetoothManager::onConnectFailed(const std::string& address, const std::string& error) {
    // Logged before the erase, since nameOf needs the entry to find the name.
    kvtLogFailure(
        kvtFormat("[BT] Failed to connect to %s: %s", nameOf(address).c_str(), error.c_str()));
    peripherals_.erase(address);
}

void ZKUBluetoothManager::onDisconnected(const std::string& address, const std::string& error) {
    const auto found = peripherals_.find(address);
    if (found == peripherals_.end()) {
        return;
    }
    // Taken out of the table before the listener is told, so the listener sees the peripheral as
    // gone and may connect it again from within the call.
    const auto peripheral = std::move(found->second);
    peripherals_.erase(found);
    if (error.empty()) {
        kvtLog(kvtFormat("[BT] Device %s disconnected", peripheral.info.name.c_str()));
    } else {
        kvtLog(kvtFormat("[BT] Device %s disconnected with error: %s", peripheral.info.name.c_str(),
                         error.c_str()));
    }
    if (peripheral.stage == Peripheral::Stage::ready && delegate_ != nullptr) {
        delegate_->bluetoothManagerDidDisconnectDevice(peripheral.info);
    }
}

void ZKUBluetoothManager::onServices(const std::string& address,
                                     const std::vector<std::string>& services,
                                     const std::string& error) {
    if (find(address) == nullptr) {
        return;
    }
    const auto name = nameOf(address);
    if (!error.empty()) {
        kvtLogFailure(
            kvtFormat("[BT] Failed to discover services for %s: %s", name.c_str(), error.c_str()));
        return;
    }
    if (services.empty()) {
        kvtLogFailure(kvtFormat("[BT] No services found for %s", name.c_str()));
        return;
    }
    // Every service is searched, because the two characteristics are recognised by their own UUIDs
    // and not by the service they belong to. Each request is answered by a separate
    // onCharacteristics call.
    for (const auto& service : services) {
        central_->discoverCharacteristics(address, service);
    }
}

// Runs once per service, with hasWrite and hasNotify adding up across the calls. If one service
// holds the write characteristic and a later one the notify characteristic, the first call leaves
// the stage at connected and the second makes it ready.
void ZKUBluetoothManager::onCharacteristics(const std::string& address, const std::string& service,
                                            const std::vector<std::string>& characteristics,
                                            const std::string& error) {
    auto* peripheral = find(address);
    if (peripheral == nullptr) {
        return;
    }
    const auto& name = peripheral->info.name;
    if (!error.empty()) {
        kvtLogFailure(kvtFormat("[BT] Failed to discover characteristics for %s: %s", name.c_str(),
                                error.c_str()));
        return;
    }
    for (const auto& characteristic : characteristics) {
        if (BleUuid::equal(characteristic, writeCharacteristicUuid)) {
            // Kept because central_->write needs the service as well as the characteristic.
            peripheral->writeService = service;
            peripheral->hasWrite = true;
            kvtLog(kvtFormat("[BT] Found write characteristic for %s", name.c_str()));
        } else if (BleUuid::equal(characteristic, notifyCharacteristicUuid)) {
            central_->setNotify(address, service, characteristic, true);
            peripheral->hasNotify = true;
            kvtLog(kvtFormat("[BT] Subscribed to notify characteristic for %s", name.c_str()));
        }
    }
    // The stage test lets this happen once per connection: services reported after the peripheral
    // is ready do not announce it again.
    if (peripheral->hasWrite && peripheral->hasNotify &&
        peripheral->stage == Peripheral::Stage::connected) {
        peripheral->stage = Peripheral::Stage::ready;
        kvtLog(kvtFormat("[BT] Device %s ready", name.c_str()));
        if (delegate_ != nullptr) {
            delegate_->bluetoothManagerDidConnectDevice(peripheral->info);
        }
    }
}

void ZKUBluetoothManager::onValue(const std::string& address, const std::string& characteristic,
                                  ByteView value, const std::string& error) {
    const auto* peripheral = find(address);
    if (peripheral == nullptr) {
        return;
    }
    const auto& name = peripheral->info.name;
    if (!error.empty()) {
        kvtLogFailure(
            kvtFormat("[BT] Received data error from %s: %s", name.c_str(), error.c_str()));
        return;
    }
    // Values of other characteristics are dropped without a log line; the empty check below
    // therefore concerns the notify characteristic only.
    if (!BleUuid::equal(characteristic, notifyCharacteristicUuid)) {
        return;
    }
    if (value.empty()) {
        kvtLogFailure(kvtFormat("[BT] Received empty data from %s", name.c_str()));
        return;
    }
    if (delegate_ != nullptr) {
        const auto info = peripheral->info;  // the listener may change the table
        delegate_->bluetoothManagerDidReceiveData(value, info);
    }
}

// Splits data into parts the link can carry and hands them to the central in order, within this
// call. Bad arguments, an unknown or still connecting peripheral, and one without its
// characteristics yet each have their own return code, so a caller can tell "not there" from "not
// ready yet".
IOReturn ZKUBluetoothManager::sendData(ByteView data, const std::string& address) {
    if (data.empty()) {
        kvtLogFailure("[BT] Send failed: Empty data");
        return kIOReturnBadArgument;
    }
    if (address.empty()) {
        kvtLogFailure("[BT] Send failed: Empty device name");
        return kIOReturnBadArgument;
    }
    const auto* peripheral = find(address);
    if (peripheral == nullptr || peripheral->stage == Peripheral::Stage::connecting) {
        kvtLogFailure(kvtFormat("[BT] Send failed: Device %s not connected", address.c_str()));
        return kIOReturnNoDevice;
    }
    const auto& name = peripheral->info.name;
    if (peripheral->stage != Peripheral::Stage::ready) {
        kvtLogFailure(kvtFormat("[BT] Send failed: Write characteristic not found for device %s",
                                name.c_str()));
        return kIOReturnNotReady;
    }
    std::size_t chunk = central_->maximumWriteLength(address);
    // A length of zero would divide by zero below and keep the loop from advancing.
    if (chunk == 0) {
        chunk = defaultChunkLength;
    }
    // Rounds up: 50 bytes in chunks of 20 give (50 + 19) / 20 = 3, written as 20, 20 and 10. The
    // count is used only in the log line.
    const std::size_t chunks = (data.size() + chunk - 1) / chunk;
    for (std::size_t offset = 0; offset < data.size(); offset += chunk) {
        const auto part = data.subspan(offset, std::min(chunk, data.size() - offset));
        const int result = central_->write(address, peripheral->writeService,
                                           std::string(writeCharacteristicUuid), part);
        // The first failure ends the send, but parts before offset have already been handed over,
        // so the device may hold the beginning of the data. A lost device keeps its own code;
        // other failures become the general error.
        if (result != 0) {
            kvtLogFailure(
                kvtFormat("[BT] Send to %s failed at byte %zu: %d", name.c_str(), offset, result));
            return result == HidResult::noDevice ? kIOReturnNoDevice : kIOReturnError;
        }
    }
    kvtLog(kvtFormat("[BT] Sent %zu bytes to %s in %zu chunks", data.size(), name.c_str(), chunks));
    return kIOReturnSuccess;
}

}  // namespace quorvel

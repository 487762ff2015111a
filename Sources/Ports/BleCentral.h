#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Ports/ByteTypes.h"

namespace quorvel {

class RunLoop;

enum class BleCentralState { unknown, resetting, unsupported, unauthorized, poweredOff, poweredOn };

// UUIDs travel as upper-case text; the Bluetooth SIG's 16-bit UUIDs in their four-digit form.
namespace BleUuid {
inline constexpr std::string_view deviceInformation = "180A";
// Compares two UUID texts, ignoring letter case.
bool equal(std::string_view a, std::string_view b);
}  // namespace BleUuid

// A peripheral as the central sees it. The address identifies it; names need not be unique.
struct BlePeripheralInfo {
    std::string address;
    std::string name;
    int rssi = 0;
};

// Delivered on the run loop given to subscribe(). An empty `error` means none.
struct BleCentralCallbacks {
    std::function<void(BleCentralState)> stateChanged;
    // Every advertisement of every peripheral, repeats included, while scanning.
    std::function<void(const BlePeripheralInfo&)> discovered;
    std::function<void(const std::string& address)> connected;
    std::function<void(const std::string& address, const std::string& error)> connectFailed;
    std::function<void(const std::string& address, const std::string& error)> disconnected;
    std::function<void(const std::string& address, const std::vector<std::string>& serviceUuids,
                       const std::string& error)>
        servicesDiscovered;
    std::function<void(const std::string& address, const std::string& serviceUuid,
                       const std::vector<std::string>& characteristicUuids,
                       const std::string& error)>
        characteristicsDiscovered;
    std::function<void(const std::string& address, const std::string& characteristicUuid,
                       ByteView value, const std::string& error)>
        valueUpdated;
    // A queued write the peripheral refused or that did not reach it.
    std::function<void(const std::string& address, const std::string& characteristicUuid,
                       const std::string& error)>
        writeFailed;
};

// Callbacks stop, and no queued one runs any more, once the subscription is destroyed. A
// subscription may outlive its central.
class BleSubscription {
  public:
    BleSubscription() = default;
    BleSubscription(const BleSubscription&) = delete;
    BleSubscription& operator=(const BleSubscription&) = delete;
    virtual ~BleSubscription() = default;
};

// The operating system's Bluetooth LE central. Operations are called on the loop thread of the
// subscriber and report their outcome through the callbacks.
class BleCentral {
  public:
    BleCentral() = default;
    BleCentral(const BleCentral&) = delete;
    BleCentral& operator=(const BleCentral&) = delete;
    virtual ~BleCentral() = default;

    // The current state is reported at once (through stateChanged) to a new subscriber.
    [[nodiscard]] virtual std::unique_ptr<BleSubscription> subscribe(BleCentralCallbacks callbacks,
                                                                     RunLoop& loop) = 0;
    virtual BleCentralState state() const = 0;

    // Scans with no service filter, reporting repeated advertisements.
    virtual void startScan() = 0;
    virtual void stopScan() = 0;
    // Peripherals the system already has connected that offer `serviceUuid`.
    virtual std::vector<BlePeripheralInfo> connectedPeripherals(std::string_view serviceUuid) = 0;

    virtual void connect(const std::string& address) = 0;
    virtual void disconnect(const std::string& address) = 0;
    virtual void discoverServices(const std::string& address) = 0;
    virtual void discoverCharacteristics(const std::string& address,
                                         const std::string& serviceUuid) = 0;
    virtual void setNotify(const std::string& address, const std::string& serviceUuid,
                           const std::string& characteristicUuid, bool enabled) = 0;
    // Queues one write with response; 0 when queued, a negative HidResult-style code when it
    // cannot be (not connected, unknown characteristic). Completion is not awaited.
    virtual int write(const std::string& address, const std::string& serviceUuid,
                      const std::string& characteristicUuid, ByteView value) = 0;
    // The largest value one write with response carries; 0 when unknown.
    virtual std::size_t maximumWriteLength(const std::string& address) const = 0;
};

// The process's Bluetooth LE central, installed by main; none on a machine without Bluetooth.
BleCentral* installedBleCentral();
void setBleCentral(BleCentral* central);

}  // namespace quorvel

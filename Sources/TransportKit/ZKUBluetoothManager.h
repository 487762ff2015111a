#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Ports/BleCentral.h"
#include "TransportKit/KVTHIDTypes.h"
#include "TransportKit/PacedSender.h"

namespace quorvel {

class RunLoop;

// The listener of the Bluetooth transport; every call comes on the transport's run loop.
class ZKUBluetoothManagerDelegate {
  public:
    virtual ~ZKUBluetoothManagerDelegate() = default;
    // The peripheral is ready: its write characteristic is known and its notifications are on.
    virtual void bluetoothManagerDidConnectDevice(const BlePeripheralInfo&) {}
    // A peripheral that was reported ready is gone (disconnected, or Bluetooth switched off).
    virtual void bluetoothManagerDidDisconnectDevice(const BlePeripheralInfo&) {}
    virtual void bluetoothManagerDidReceiveData(ByteView, const BlePeripheralInfo&) {}
};

// The framework's Bluetooth LE link: connects to every peripheral advertising one of the target
// names, finds its write characteristic FEE3 and subscribes to its notify characteristic FEE4,
// and writes byte buffers to a peripheral, addressed by its address, in chunks.
class ZKUBluetoothManager {
  public:
    static constexpr std::string_view writeCharacteristicUuid = "FEE3";
    static constexpr std::string_view notifyCharacteristicUuid = "FEE4";
    static constexpr std::size_t defaultChunkLength = 20;

    // Without a central (no Bluetooth on this machine) the transport stays empty and every write
    // fails with kIOReturnNoDevice.
    ZKUBluetoothManager(BleCentral* central, RunLoop& loop);
    ZKUBluetoothManager(const ZKUBluetoothManager&) = delete;
    ZKUBluetoothManager& operator=(const ZKUBluetoothManager&) = delete;
    ~ZKUBluetoothManager();

    void setDelegate(ZKUBluetoothManagerDelegate* delegate) { delegate_ = delegate; }
    void setTargetDeviceNames(std::vector<std::string> names) {
        targetDeviceNames_ = std::move(names);
    }
    const std::vector<std::string>& targetDeviceNames() const { return targetDeviceNames_; }

    // Keeps the names (an empty list keeps the previous ones) and scans when Bluetooth is on.
    void startScanningForDevices(const std::vector<std::string>& names);
    void stopScanning();
    // Connects to target peripherals the system already has connected.
    void checkConnectedPeripherals();
    void connectToPeripheral(const BlePeripheralInfo& peripheral);

    // Writes `data` in chunks to the ready peripheral at `address`; stops at the first chunk that
    // cannot be queued. kIOReturnSuccess, kIOReturnBadArgument, kIOReturnNoDevice (not connected)
    // or kIOReturnNotReady (its write characteristic is not known yet).
    IOReturn sendData(ByteView data, const std::string& address);

    bool isPoweredOn() const;
    bool isReady(const std::string& address) const;
    // Peripherals connected, ready or not, in address order.
    std::vector<BlePeripheralInfo> connectedPeripherals() const;
    // Paces writes on the loop thread.
    PacedSender& sender() { return sender_; }

  private:
    struct Peripheral {
        enum class Stage { connecting, connected, ready };
        BlePeripheralInfo info;
        Stage stage = Stage::connecting;
        std::string writeService;
        bool hasWrite = false;
        bool hasNotify = false;
    };

    void onStateChanged(BleCentralState state);
    void onDiscovered(const BlePeripheralInfo& info);
    void onConnected(const std::string& address);
    void onConnectFailed(const std::string& address, const std::string& error);
    void onDisconnected(const std::string& address, const std::string& error);
    void onServices(const std::string& address, const std::vector<std::string>& services,
                    const std::string& error);
    void onCharacteristics(const std::string& address, const std::string& service,
                           const std::vector<std::string>& characteristics,
                           const std::string& error);
    void onValue(const std::string& address, const std::string& characteristic, ByteView value,
                 const std::string& error);
    bool isTarget(const std::string& name) const;
    Peripheral* find(const std::string& address);
    std::string nameOf(const std::string& address) const;

    BleCentral* central_;
    ZKUBluetoothManagerDelegate* delegate_ = nullptr;
    std::vector<std::string> targetDeviceNames_;
    std::map<std::string, Peripheral> peripherals_;  // by address
    PacedSender sender_;
    std::unique_ptr<BleSubscription> subscription_;
};

}  // namespace quorvel

#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Ports/BleCentral.h"

namespace quorvel {

// The peripheral side of a simulated Bluetooth LE device: its services and characteristics, and
// every value written to it.
class SimulatedBlePeripheral {
  public:
    struct Write {
        std::string characteristic;
        Bytes value;
    };

    // Offers the device-information service and service "FEE0" with the write characteristic FEE3
    // and the notify characteristic FEE4.
    SimulatedBlePeripheral(std::string address, std::string name);

    const std::string& address() const { return address_; }
    const std::string& name() const { return name_; }

    // Service UUID to its characteristic UUIDs, in discovery order.
    void setServices(std::vector<std::pair<std::string, std::vector<std::string>>> services);
    std::vector<std::pair<std::string, std::vector<std::string>>> services() const;
    void setMaximumWriteLength(std::size_t length);
    std::size_t maximumWriteLength() const;
    void setFailWrites(bool fail);

    std::vector<Write> writes() const;
    bool notifying(const std::string& characteristic) const;

  private:
    friend class SimulatedBleCentral;
    int receiveWrite(const std::string& characteristic, ByteView value);
    void setNotifying(const std::string& characteristic, bool enabled);

    const std::string address_;
    const std::string name_;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::vector<std::string>>> services_;
    std::size_t maximumWriteLength_ = 0;
    bool failWrites_ = false;
    std::vector<Write> writes_;
    std::vector<std::string> notifying_;
};

// A Bluetooth LE central with no radio behind it. Tests switch it on and off, make peripherals
// advertise, notify and drop their connection; the central answers connections and discoveries as
// a real one does, through the callbacks on the subscriber's run loop.
class SimulatedBleCentral final : public BleCentral {
  public:
    explicit SimulatedBleCentral(BleCentralState initialState = BleCentralState::poweredOn);
    ~SimulatedBleCentral() override;

    [[nodiscard]] std::unique_ptr<BleSubscription> subscribe(BleCentralCallbacks callbacks,
                                                             RunLoop& loop) override;
    BleCentralState state() const override;
    void startScan() override;
    void stopScan() override;
    std::vector<BlePeripheralInfo> connectedPeripherals(std::string_view serviceUuid) override;
    void connect(const std::string& address) override;
    void disconnect(const std::string& address) override;
    void discoverServices(const std::string& address) override;
    void discoverCharacteristics(const std::string& address,
                                 const std::string& serviceUuid) override;
    void setNotify(const std::string& address, const std::string& serviceUuid,
                   const std::string& characteristicUuid, bool enabled) override;
    int write(const std::string& address, const std::string& serviceUuid,
              const std::string& characteristicUuid, ByteView value) override;
    std::size_t maximumWriteLength(const std::string& address) const override;

    // Puts a peripheral in range; `systemConnected` makes it one the system already has connected.
    void addPeripheral(const std::shared_ptr<SimulatedBlePeripheral>& peripheral,
                       bool systemConnected = false);
    // Switching off drops every connection without disconnection callbacks, as a radio does.
    void setState(BleCentralState state);
    // One advertisement; reported only while scanning and powered on.
    void advertise(const std::shared_ptr<SimulatedBlePeripheral>& peripheral, int rssi = -50);
    void notify(const std::shared_ptr<SimulatedBlePeripheral>& peripheral,
                const std::string& characteristic, ByteView value);
    // The peripheral goes away (out of range, switched off): a disconnection with `error`.
    void dropConnection(const std::shared_ptr<SimulatedBlePeripheral>& peripheral,
                        const std::string& error = "");

    bool isScanning() const;
    bool isConnected(const std::string& address) const;
    std::size_t connectRequests(const std::string& address) const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace quorvel

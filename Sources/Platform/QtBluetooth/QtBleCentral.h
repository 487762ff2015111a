#pragma once

#include <memory>

#include "Ports/BleCentral.h"

namespace quorvel {

// The Bluetooth LE central port over QtBluetooth (BlueZ). Create, use and destroy it on the thread
// of the Qt event loop, after the application object exists. Switching the adapter off, or losing
// it, is reported as poweredOff.
class QtBleCentral final : public BleCentral {
  public:
    QtBleCentral();
    ~QtBleCentral() override;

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

    struct Impl;
    struct Subscribers;

  private:
    std::shared_ptr<Subscribers> subscribers_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quorvel

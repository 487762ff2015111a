#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Ports/BleCentral.h"
#include "Utils/Result.h"

namespace quorvel {

// The system's Bluetooth LE central, made once the application has started (start()), so that
// opening Qt Bluetooth and talking to BlueZ wait until the window has shown. Until then it is a
// central whose state is not known yet, as any central is before the system has told it: it
// reports `unknown`, does nothing and finds nothing. start() makes the real central and moves every
// subscriber over, which then hears the real state; a central that cannot be made leaves the
// application without Bluetooth (`unsupported`), with the reason in the log.
//
// Used on the main run loop's thread, as the Qt central it stands for.
class DeferredBleCentral final : public BleCentral {
  public:
    using Factory = std::function<Result<std::unique_ptr<BleCentral>>()>;

    explicit DeferredBleCentral(Factory factory);
    ~DeferredBleCentral() override;

    // Makes the real central; later calls do nothing.
    void start();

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

    struct Subscriber;

  private:
    // Calls `Method` of the real central, once there is one.
    template <auto Method, typename... Arguments>
    void forward(const Arguments&... arguments) {
        if (central_ != nullptr) {
            ((*central_).*Method)(arguments...);
        }
    }

    Factory factory_;
    bool started_ = false;
    std::unique_ptr<BleCentral> central_;
    std::vector<std::weak_ptr<Subscriber>> waiting_;
};

}  // namespace quorvel

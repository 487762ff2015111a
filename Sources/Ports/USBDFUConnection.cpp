/*
 * Routes connection requests to whichever provider is installed when they arrive. Callers keep the
 * forwarding provider from usbDfuProvider(); each makeConnection() on it loads the atomic pointer
 * and falls back to a provider of deviceless connections when that is null. Installing a provider
 * therefore affects later requests, while connections already made stay as they are. The pointer
 * owns nothing, so an installed provider must outlive the requests that can reach it.
 */
#include "Ports/USBDFUConnection.h"

#include <atomic>

#include "Ports/NeverDestroyed.h"

namespace quorvel {
namespace {

// Stands in when no provider is installed. As open() never succeeds, transfers answer notOpen, the
// code for a connection without an open device, and callers need no null check.
class AbsentConnection final : public USBDFUConnection {
  public:
    using USBDFUConnection::USBDFUConnection;
    USBDFUOpenStatus open() override { return USBDFUOpenStatus::noDevice; }
    bool isOpen() const override { return false; }
    std::optional<USBHandle> usbHandle() const override { return std::nullopt; }
    int write(ByteView, std::chrono::milliseconds) override { return UsbResult::notOpen; }
    int read(std::span<std::uint8_t>, std::chrono::milliseconds) override {
        return UsbResult::notOpen;
    }
    int deviceRequest(std::uint8_t, std::uint16_t, ByteView, std::chrono::milliseconds) override {
        return UsbResult::notOpen;
    }
    void close() override {}
};

class AbsentProvider final : public USBDFUProvider {
  public:
    std::unique_ptr<USBDFUConnection> makeConnection(std::int32_t vendorId,
                                                     std::int32_t productId) override {
        return std::make_unique<AbsentConnection>(vendorId, productId);
    }
};

std::atomic<USBDFUProvider*> installedProvider{nullptr};

// Hands each request to the provider installed at that moment, so that whoever keeps the
// process's provider is not tied to the one installed when it was made.
class ForwardingProvider final : public USBDFUProvider {
  public:
    std::unique_ptr<USBDFUConnection> makeConnection(std::int32_t vendorId,
                                                     std::int32_t productId) override {
        static NeverDestroyed<AbsentProvider> absent;
        USBDFUProvider* provider = installedProvider.load();
        // The pointer is loaded once above, so the null test and the call see the same provider
        // even if another thread swaps it meanwhile.
        return (provider != nullptr ? *provider : absent.get()).makeConnection(vendorId, productId);
    }
};

}  // namespace

const char* describe(USBDFUOpenStatus status) {
    switch (status) {
        case USBDFUOpenStatus::opened:
            return "opened";
        case USBDFUOpenStatus::noDevice:
            return "no device";
        case USBDFUOpenStatus::severalDevices:
            return "several devices";
        case USBDFUOpenStatus::noBulkInterface:
            return "no bulk interface";
        case USBDFUOpenStatus::accessDenied:
            return "access denied";
        case USBDFUOpenStatus::failed:
            return "failed";
    }
    // Reached only by a value outside the enumerators, which a cast can produce.
    return "unknown";
}

USBDFUProvider& usbDfuProvider() {
    static NeverDestroyed<ForwardingProvider> forwarding;
    return forwarding.get();
}

USBDFUProvider* setUsbDfuProvider(USBDFUProvider* provider) {
    // The exchange stores and returns in one step, so two threads installing at once cannot both
    // receive the same previous provider. Passing null brings back the deviceless fallback.
    return installedProvider.exchange(provider);
}

}  // namespace quorvel

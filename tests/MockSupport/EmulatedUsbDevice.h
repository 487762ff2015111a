#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "MockSupport/IoctlHandler.h"
#include "Utils/ByteUtils.h"

namespace quorvel {
class SimulatedUpdateModeDevice;
}

namespace quorvel::test {

class Testbed;

// One endpoint of an interface's first alternate setting.
struct UsbEndpoint {
    std::uint8_t address = 0;     // bit 7: IN
    std::uint8_t attributes = 2;  // 2: bulk, 3: interrupt
    std::uint16_t maxPacketSize = 64;
};

struct UsbInterface {
    std::vector<UsbEndpoint> endpoints;
};

// The configuration of a dongle in update mode: one vendor interface with a bulk OUT (0x01) and a
// bulk IN (0x81) pipe of 64-byte packets.
std::vector<UsbInterface> updateModeInterfaces();

// The device descriptor and the one configuration descriptor, as sysfs shows them together.
Bytes usbDescriptors(std::uint16_t vendorId, std::uint16_t productId,
                     const std::vector<UsbInterface>& interfaces);

// One transfer as the device saw it.
struct UsbWireTransfer {
    enum class Kind { bulkOut, bulkIn, control, claim, release };
    Kind kind = Kind::bulkOut;
    std::uint8_t endpoint = 0;  // the interface number for claim and release
    Bytes data;                 // what went over the wire (received data for bulkIn)
};

// The usbdevfs driver of a device node, as the kernel answers libusb: interfaces claimed and
// released, URBs submitted, reaped and discarded. The bulk OUT and IN pipes that the device's
// firmware serves (`commandOut`, `replyIn`) go to the simulated update-mode device; a transfer to
// another endpoint of the configuration is taken and never answered, one to an endpoint that does
// not exist is refused as the kernel refuses it. Once the device has gone every ioctl fails with
// ENODEV and the URBs in flight end with -ESHUTDOWN.
class EmulatedUsbdevfsNode final : public IoctlHandler {
  public:
    EmulatedUsbdevfsNode(std::shared_ptr<SimulatedUpdateModeDevice> device,
                         std::vector<UsbInterface> interfaces, std::uint8_t commandOut,
                         std::uint8_t replyIn);

    std::vector<UsbWireTransfer> wireTraffic() const;
    std::vector<unsigned long> unknownRequests() const;
    // The URBs submitted and not yet completed.
    std::size_t inFlightCount() const;
    // Whether some interface is claimed right now (none once the device has gone and been
    // released).
    bool isClaimed() const;

  protected:
    IoctlReply handle(const IoctlCall& call) override;

  private:
    struct Urb;
    IoctlReply submit(const IoctlCall& call);
    IoctlReply reap(const IoctlCall& call);
    IoctlReply discard(const IoctlCall& call);
    std::optional<IoctlReply> answerGone(const IoctlCall& call);
    bool hasEndpoint(std::uint8_t address) const;
    void completeReadsLocked();

    const std::shared_ptr<SimulatedUpdateModeDevice> device_;
    const std::vector<UsbInterface> interfaces_;
    const std::uint8_t commandOut_;
    const std::uint8_t replyIn_;

    mutable std::mutex mutex_;
    std::deque<std::shared_ptr<Urb>> inFlight_;
    std::deque<std::shared_ptr<Urb>> completed_;
    std::vector<UsbWireTransfer> traffic_;
    std::vector<unsigned long> unknown_;
    std::vector<int> claimed_;
};

// A USB device in update mode in the testbed: its sysfs entry (with the descriptors) and its
// usbdevfs node, served by a simulated update-mode device.
class EmulatedUpdateModeDevice {
  public:
    EmulatedUpdateModeDevice(Testbed& testbed, std::shared_ptr<SimulatedUpdateModeDevice> device,
                             std::vector<UsbInterface> interfaces = updateModeInterfaces(),
                             std::uint8_t commandOut = 0x01, std::uint8_t replyIn = 0x81);
    ~EmulatedUpdateModeDevice();
    EmulatedUpdateModeDevice(const EmulatedUpdateModeDevice&) = delete;
    EmulatedUpdateModeDevice& operator=(const EmulatedUpdateModeDevice&) = delete;

    void plug();
    void unplug();
    bool isPlugged() const { return plugged_; }
    // The node of the current (or last) plug.
    EmulatedUsbdevfsNode& node() const { return *node_; }

  private:
    Testbed& testbed_;
    const std::shared_ptr<SimulatedUpdateModeDevice> device_;
    const std::vector<UsbInterface> interfaces_;
    const std::uint8_t commandOut_;
    const std::uint8_t replyIn_;
    std::shared_ptr<EmulatedUsbdevfsNode> node_;
    std::string syspath_;
    bool plugged_ = false;
};

}  // namespace quorvel::test

#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "MockSupport/IoctlHandler.h"
#include "Utils/ByteUtils.h"

namespace quorvel {
class SimulatedHeadset;
class SimulatedHeadsetHidPeer;
}  // namespace quorvel

namespace quorvel::test {

class DeviceDescription;
class Testbed;

// The firmware end of a HID interface's control pipe: what the device does with the SET_REPORT
// and GET_REPORT requests that the kernel sends for hidraw's feature ioctls.
class HidFirmware {
  public:
    HidFirmware() = default;
    HidFirmware(const HidFirmware&) = delete;
    HidFirmware& operator=(const HidFirmware&) = delete;
    virtual ~HidFirmware() = default;

    // SET_REPORT(Feature, reportId) with `data` as its data stage: the bytes taken, or -errno.
    virtual int setFeature(std::uint8_t reportId, ByteView data) = 0;
    // GET_REPORT(Feature, reportId): the data stage sent into `data` (never more than its size),
    // its length or -errno.
    virtual int getFeature(std::uint8_t reportId, std::span<std::uint8_t> data) = 0;
};

// One control transfer as it went over the wire.
struct WireTransfer {
    enum class Kind { setFeature, getFeature };
    Kind kind = Kind::setFeature;
    std::uint8_t reportId = 0;  // the report id in wValue
    Bytes data;                 // the data stage
    bool operator==(const WireTransfer&) const = default;
};

// A headset dongle's firmware: its command interface declares no report ids; every feature
// report written is a command report for the headset, every feature report read its next answer.
class HeadsetDongleFirmware final : public HidFirmware {
  public:
    explicit HeadsetDongleFirmware(std::shared_ptr<SimulatedHeadsetHidPeer> peer);
    int setFeature(std::uint8_t reportId, ByteView data) override;
    int getFeature(std::uint8_t reportId, std::span<std::uint8_t> data) override;

  private:
    std::shared_ptr<SimulatedHeadsetHidPeer> peer_;
};

// A device with numbered reports that keeps the last feature report written under each id and
// gives it back, id first, as a conforming device does.
class NumberedReportFirmware final : public HidFirmware {
  public:
    int setFeature(std::uint8_t reportId, ByteView data) override;
    int getFeature(std::uint8_t reportId, std::span<std::uint8_t> data) override;

  private:
    std::mutex mutex_;
    std::vector<Bytes> stored_ = std::vector<Bytes>(256);
};

// The hidraw driver of one node: the ioctls hidapi uses, answered as the kernel does. Feature
// requests go to the interface's firmware and are recorded as they went over the wire; faults can
// be scripted. Once the device is unplugged every ioctl fails with ENODEV.
class EmulatedHidrawNode final : public IoctlHandler {
  public:
    struct Identity {
        std::uint16_t vendorId = 0;
        std::uint16_t productId = 0;
        std::string name;
    };

    EmulatedHidrawNode(Identity identity, Bytes reportDescriptor,
                       std::shared_ptr<HidFirmware> firmware);

    // The next `count` feature ioctls fail with `error`.
    void failFeatureRequests(int error, int count = 1);
    // The next `count` feature reads (not writes) fail with `error`.
    void failFeatureReads(int error, int count = 1);
    // The next `count` feature reads get only `bytes` bytes of data stage from the device.
    void shortenFeatureReads(std::size_t bytes, int count = 1);
    // The device goes away once the next feature write has reached it, so the exchange that the
    // write starts cannot finish; the kernel's removal events follow when the test unplugs it.
    void goneAfterNextWrite();
    void setGone();

    std::vector<WireTransfer> wireTraffic() const;
    void clearWireTraffic();
    // The requests this node did not know, for a test to see that nothing went unanswered.
    std::vector<unsigned long> unknownRequests() const;

  protected:
    IoctlReply handle(const IoctlCall& call) override;

  private:
    IoctlReply feature(const IoctlCall& call, bool set, std::size_t length);
    std::optional<int> takeFailure();
    std::optional<std::size_t> takeShortening();

    const Identity identity_;
    const Bytes reportDescriptor_;
    const std::shared_ptr<HidFirmware> firmware_;

    mutable std::mutex mutex_;
    std::vector<WireTransfer> traffic_;
    std::vector<unsigned long> unknown_;
    int failureError_ = 0;
    int failureCount_ = 0;
    int readFailureError_ = 0;
    int readFailureCount_ = 0;
    std::size_t shortenedLength_ = 0;
    int shortenedCount_ = 0;
    bool goneAfterWrite_ = false;
    bool gone_ = false;
};

// One HID interface of an emulated USB device.
struct EmulatedHidInterface {
    int number = 0;
    Bytes reportDescriptor;
    std::shared_ptr<HidFirmware> firmware;  // none: an interface that answers no feature request
};

// A USB HID device in the testbed, as the kernel shows it: the USB device, its interfaces, a HID
// device with its report descriptor below each, and that one's hidraw node. Plugging it in adds
// them (an "add" uevent each); unplugging removes the hidraw nodes one by one (a "remove" uevent
// each, as the kernel sends), then the rest. Each plug gets nodes of new names.
class EmulatedUsbHidDevice {
  public:
    EmulatedUsbHidDevice(Testbed& testbed, EmulatedHidrawNode::Identity identity,
                         std::vector<EmulatedHidInterface> interfaces);
    ~EmulatedUsbHidDevice();
    EmulatedUsbHidDevice(const EmulatedUsbHidDevice&) = delete;
    EmulatedUsbHidDevice& operator=(const EmulatedUsbHidDevice&) = delete;

    void plug();
    void unplug();
    bool isPlugged() const { return plugged_; }

    // The node of an interface, of the current (or last) plug.
    EmulatedHidrawNode& node(int interfaceNumber) const;
    std::string devnode(int interfaceNumber) const;
    // The device sends an input report on an interface's interrupt pipe.
    void sendInputReport(int interfaceNumber, ByteView report);

  private:
    struct Plug;
    void describeInterface(const EmulatedHidInterface& interface, Plug& plug,
                           std::vector<DeviceDescription>& devices) const;

    Testbed& testbed_;
    const EmulatedHidrawNode::Identity identity_;
    const std::vector<EmulatedHidInterface> interfaces_;
    std::unique_ptr<Plug> plug_;
    bool plugged_ = false;
};

// A headset line's USB dongle: its command interface (1) answered by the simulated headset,
// between a consumer-control interface (0) without feature reports and a vendor interface (2)
// with numbered feature reports, so that the choice of interface matters.
std::unique_ptr<EmulatedUsbHidDevice> makeHeadsetDongle(
    Testbed& testbed, const std::shared_ptr<SimulatedHeadset>& headset);
inline constexpr int kDongleCommandInterface = 1;

// Report descriptors of the emulated interfaces.
Bytes dongleCommandDescriptor();    // vendor page, no report ids: 31-byte feature, 64-byte input
Bytes consumerControlDescriptor();  // report id 1, input only
Bytes numberedFeatureDescriptor();  // vendor page, report ids 6 and 7, feature reports of 16 bytes

}  // namespace quorvel::test

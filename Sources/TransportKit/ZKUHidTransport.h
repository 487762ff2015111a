#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Ports/HidManager.h"
#include "TransportKit/KVTHIDTypes.h"
#include "TransportKit/PacedSender.h"

namespace quorvel {

class RunLoop;

// The listener of a HID transport; every call comes on the transport's run loop.
class ZKUHidTransportDelegate {
  public:
    virtual ~ZKUHidTransportDelegate() = default;
    // Every accepted input report, as the device sent it (byte 0 command, byte 1 device id).
    virtual void hidTransportDidRecvData(KVTHIDDeviceType, ByteView, std::uint8_t) {}
    // A device id seen for the first time, right before its first report.
    virtual void hidTransportDidMatch(KVTHIDDeviceType, std::uint8_t) {}
    // A device id whose device went away.
    virtual void hidTransportDidRemove(KVTHIDDeviceType, std::uint8_t) {}
};

// One HID link of the framework (1K receiver, 8K receiver, cable). Devices are matched by vendor
// and product on the HID port; a device becomes addressable by the one-byte id it puts in byte 1
// of its input reports. The registry is keyed by the operating system's device, and each id is
// mapped onto the device that used it first: all of a device's ids go when it goes, and reports of
// a second device claiming a taken id are logged and dropped rather than handed on under the
// other device's id.
class ZKUHidTransport {
  public:
    struct Config {
        KVTHIDDeviceType deviceType;
        HidMatch match;
        HidReportType sendReportType;
        std::string logPrefix;     // "[HID] 1K"
        bool logHandleOnRegister;  // the cable transport logs the id only
    };

    static constexpr std::uint16_t vendorID = 0x1D57;
    static constexpr std::size_t minimumReportLength = 5;

    ZKUHidTransport(Config config, HidManager& manager, RunLoop& loop);
    ZKUHidTransport(const ZKUHidTransport&) = delete;
    ZKUHidTransport& operator=(const ZKUHidTransport&) = delete;
    virtual ~ZKUHidTransport();

    // Starts watching the HID manager. A manager that cannot be opened is logged; the transport
    // then stays without devices.
    void open();

    // Loop thread; the listener must outlive the transport or be cleared first.
    void setDelegate(ZKUHidTransportDelegate* delegate) { delegate_ = delegate; }

    // Writes one report (report id 0: the buffer goes out unchanged) to the device registered
    // under `deviceID`. Any thread.
    IOReturn sendData(ByteView data, std::uint8_t deviceID);

    // Queues writes on the transport's paced sender (loop thread).
    PacedSender& sender() { return sender_; }

    // Products the transport refuses at match and at send (used by the cable transport).
    void setIgnoredProductIDs(std::vector<std::uint16_t> productIDs);
    std::vector<std::uint16_t> ignoredProductIDs() const;

    KVTHIDDeviceType deviceType() const { return config_.deviceType; }
    const std::string& logPrefix() const { return config_.logPrefix; }
    bool isOpen() const { return watch_ != nullptr; }
    // Ids currently registered, and the number of devices that have at least one.
    std::vector<std::uint8_t> registeredDeviceIDs() const;

  private:
    struct Entry {
        HidDevicePtr device;
        std::vector<std::uint8_t> ids;           // in registration order
        std::set<std::uint8_t> conflictsLogged;  // taken ids this device tried, logged once each
    };

    void onMatched(const HidDevicePtr& device);
    void onRemoved(const HidDevicePtr& device);
    void onInputReport(const HidDevicePtr& device, ByteView report);
    bool isIgnored(std::uint16_t productID) const;
    HidDevicePtr deviceForID(std::uint8_t deviceID) const;

    const Config config_;
    HidManager& manager_;
    RunLoop& loop_;
    ZKUHidTransportDelegate* delegate_ = nullptr;

    mutable std::mutex mutex_;  // guards the registry and the ignore list
    std::map<const HidDevice*, Entry> devices_;
    std::map<std::uint8_t, const HidDevice*> owners_;
    std::vector<std::uint16_t> ignoredProductIDs_;

    // Last: stopped first at teardown, so no callback or write runs into a half-destroyed
    // transport.
    PacedSender sender_;
    std::unique_ptr<HidWatch> watch_;
};

}  // namespace quorvel

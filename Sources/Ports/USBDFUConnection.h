#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "Ports/ByteTypes.h"

namespace quorvel {

// Result codes of raw USB transfers: a byte count (or 0) on success, negative on failure.
namespace UsbResult {
inline constexpr int success = 0;
inline constexpr int notPermitted = -1;  // EPERM: no access to the device node
inline constexpr int ioError = -5;       // EIO: the transfer failed
inline constexpr int notOpen = -9;       // EBADF: no device is open on the connection
inline constexpr int busy = -16;         // EBUSY: another program holds the interface
inline constexpr int noDevice = -19;     // ENODEV: the device went away
inline constexpr int badArgument = -22;  // EINVAL
inline constexpr int stalled = -32;      // EPIPE: the endpoint stalled
inline constexpr int overflow = -75;     // EOVERFLOW: the device sent more than asked for
inline constexpr int timedOut = -110;    // ETIMEDOUT: nothing within the time limit
}  // namespace UsbResult

enum class USBDFUOpenStatus {
    opened,           // one device is open with its bulk interface claimed
    noDevice,         // no device of the pair is attached
    severalDevices,   // more than one is attached; none was opened
    noBulkInterface,  // the device has no interface with a bulk OUT and a bulk IN pipe
    accessDenied,     // the device node may not be opened (udev rules missing)
    failed            // the platform's USB service failed
};

const char* describe(USBDFUOpenStatus status);

// The opened device: the two bulk pipes of its interface and where it sits on the bus.
struct USBHandle {
    std::uint8_t pipeIn = 0;   // endpoint address of the bulk IN pipe
    std::uint8_t pipeOut = 0;  // endpoint address of the bulk OUT pipe
    std::uint16_t maxPacketSizeIn = 0;
    std::uint16_t maxPacketSizeOut = 0;
    std::uint32_t locationID = 0;  // tells the attached devices apart
    int interfaceNumber = -1;
};

// The raw USB connection to a dongle in its update mode (its bootloader), matched by vendor and
// product. Every transfer has a time limit, so no call blocks for ever, and a device that went away
// fails every call with UsbResult::noDevice until close(). One thread uses a connection at a time.
class USBDFUConnection {
  public:
    USBDFUConnection(std::int32_t vendorId, std::int32_t productId)
        : vendorId_(vendorId), productId_(productId) {}
    USBDFUConnection(const USBDFUConnection&) = delete;
    USBDFUConnection& operator=(const USBDFUConnection&) = delete;
    virtual ~USBDFUConnection() = default;

    std::int32_t vendorId() const { return vendorId_; }
    std::int32_t productId() const { return productId_; }

    // Opens the one attached device of the pair and claims the first interface that carries a bulk
    // OUT and a bulk IN pipe. With several devices attached it opens none. On an open connection
    // it answers `opened` without searching again.
    virtual USBDFUOpenStatus open() = 0;
    virtual bool isOpen() const = 0;
    virtual std::optional<USBHandle> usbHandle() const = 0;
    // Sends the whole buffer on the bulk OUT pipe: its length, or a negative UsbResult.
    virtual int write(ByteView bytes, std::chrono::milliseconds timeout) = 0;
    // Reads at most buffer.size() bytes from the bulk IN pipe: the count received (at least 1), or
    // a negative UsbResult (timedOut when the device sent nothing in time). Never writes past the
    // buffer.
    virtual int read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) = 0;
    // A vendor control request to the device: bmRequestType 0x40 (host to device, vendor,
    // device), bRequest `request`, wValue `value`, wIndex 0, `data` as the data stage. The number
    // of bytes sent, or a negative UsbResult.
    virtual int deviceRequest(std::uint8_t request, std::uint16_t value, ByteView data,
                              std::chrono::milliseconds timeout) = 0;
    // Releases the interface and the device; nothing when not open.
    virtual void close() = 0;

  private:
    std::int32_t vendorId_;
    std::int32_t productId_;
};

// Makes connections; the platform's (libusb) or a simulated one.
class USBDFUProvider {
  public:
    USBDFUProvider() = default;
    USBDFUProvider(const USBDFUProvider&) = delete;
    USBDFUProvider& operator=(const USBDFUProvider&) = delete;
    virtual ~USBDFUProvider() = default;

    virtual std::unique_ptr<USBDFUConnection> makeConnection(std::int32_t vendorId,
                                                             std::int32_t productId) = 0;
};

// The process's provider: passes each request to the one installed by main (or by a test
// fixture); until one is installed, connections never find a device.
USBDFUProvider& usbDfuProvider();
// Installs a provider; returns the one installed before, so that whoever puts itself in front of
// it for a while can pass the requests on to it.
USBDFUProvider* setUsbDfuProvider(USBDFUProvider* provider);

}  // namespace quorvel

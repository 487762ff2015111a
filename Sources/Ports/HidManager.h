#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "Ports/ByteTypes.h"

namespace quorvel {

class RunLoop;

enum class HidReportType : std::uint8_t { input = 0, output = 1, feature = 2 };

struct HidDeviceInfo {
    // The operating system's identity of the device (the hidraw node on Linux); unique while
    // attached.
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    int interfaceNumber = -1;
    std::string productName;
    std::string serialNumber;
};

// Result codes of report I/O: 0 or a byte count on success, negative on failure.
namespace HidResult {
inline constexpr int success = 0;
inline constexpr int noDevice = -19;     // the device went away (ENODEV)
inline constexpr int ioError = -5;       // the transfer failed (EIO)
inline constexpr int badArgument = -22;  // EINVAL
inline constexpr int notPermitted = -1;  // EPERM
inline constexpr int timedOut = -110;    // ETIMEDOUT
}  // namespace HidResult

// An attached HID device. Safe to call from any thread; after removal every call fails with
// HidResult::noDevice instead of touching a closed handle. Report ids travel apart from the
// report's bytes: `data` never carries the id.
class HidDevice {
  public:
    HidDevice() = default;
    HidDevice(const HidDevice&) = delete;
    HidDevice& operator=(const HidDevice&) = delete;
    virtual ~HidDevice() = default;

    virtual const HidDeviceInfo& info() const = 0;
    // Sends one output or feature report; HidResult::success or a negative code.
    virtual int setReport(HidReportType type, std::uint8_t reportId, ByteView data) = 0;
    // Reads one feature report into `buffer`; the number of bytes read, or a negative code.
    virtual int getFeatureReport(std::uint8_t reportId, std::span<std::uint8_t> buffer) = 0;
};

using HidDevicePtr = std::shared_ptr<HidDevice>;

// Which devices a watch reports: absent fields match anything.
struct HidMatch {
    std::optional<std::uint16_t> vendorId;
    std::optional<std::uint16_t> productId;

    bool takes(const HidDeviceInfo& device) const {
        return (!vendorId || *vendorId == device.vendorId) &&
               (!productId || *productId == device.productId);
    }
};

// Delivered on the run loop given to watch(). Input reports arrive as the device sent them:
// for devices with numbered reports the first byte is the report id.
struct HidWatchCallbacks {
    std::function<void(const HidDevicePtr&)> matched;
    std::function<void(const HidDevicePtr&)> removed;
    std::function<void(const HidDevicePtr&, ByteView report)> inputReport;
    // Once, after the matches of the devices that were attached when the watch began: a user can
    // tell "none attached" from "not looked yet".
    std::function<void()> presentReported;
};

// Watching stops, and no callback runs any more, once the watch is destroyed.
class HidWatch {
  public:
    HidWatch() = default;
    HidWatch(const HidWatch&) = delete;
    HidWatch& operator=(const HidWatch&) = delete;
    virtual ~HidWatch() = default;
};

class HidError : public std::runtime_error {
  public:
    HidError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

// The operating system's HID manager: matches devices by vendor and product and tells of their
// arrival and removal. Devices already attached are reported as matched once the manager has
// looked for them, which may be after watch() returned; `presentReported` follows them.
class HidManager {
  public:
    HidManager() = default;
    HidManager(const HidManager&) = delete;
    HidManager& operator=(const HidManager&) = delete;
    virtual ~HidManager() = default;

    // Throws HidError when the platform's HID service cannot be opened.
    [[nodiscard]] virtual std::unique_ptr<HidWatch> watch(const HidMatch& match,
                                                          HidWatchCallbacks callbacks,
                                                          RunLoop& loop) = 0;
};

// The process's HID manager, installed once by main (or by a test fixture).
HidManager& hidManager();
void setHidManager(HidManager* manager);

}  // namespace quorvel

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "Ports/HidManager.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

class RunLoop;
class USBConnection;

// One input report as it arrived.
struct USBReportData {
    // The platform's result code of the report; 0 for a report that arrived whole.
    std::int32_t result = 0;
    HidReportType type = HidReportType::input;
    // The port delivers numbered input reports with their id as the first data byte, so the id
    // stays 0 here.
    std::uint32_t id = 0;
    Bytes data;
};

// The owner of a connection: told, on the connection's run loop, of the matched device, its
// removal and its input reports.
class USBDelegate {
  public:
    USBDelegate() = default;
    USBDelegate(const USBDelegate&) = delete;
    USBDelegate& operator=(const USBDelegate&) = delete;
    virtual ~USBDelegate() = default;

    virtual void usbDidMatched(USBConnection& usb, const HidDevicePtr& device) = 0;
    virtual void usbDidRemoved(USBConnection& usb, const HidDevicePtr& device) = 0;
    virtual void usbDidReceivedReport(USBConnection& usb, const USBReportData& report) = 0;
};

// Watches the HID manager for the one device of a vendor and product: keeps it while it is
// attached and tells its delegate of its arrival and removal. The device handle is read by the
// owner's worker threads, so it sits behind a lock; a thread that copied it may keep using it after
// the removal, the port then fails every call with HidResult::noDevice.
class USBConnection {
  public:
    static constexpr std::string_view TAG = "USBConnection";
    static constexpr std::size_t inputReportLength = 64;
    // Answers are read from feature report 5, at most 31 bytes of it.
    static constexpr std::uint8_t FEATURE_READ_REPORT_ID = 5;
    static constexpr std::size_t FEATURE_READ_LENGTH = 31;

    // Starts watching at once; callbacks arrive on `loop`, which must outlive the connection.
    // `presentReported` runs there once the device attached when watching began, if any, has been
    // told to the delegate. Throws HidError when the HID manager cannot be opened or the
    // identifiers are not USB ones.
    USBConnection(std::int32_t pid, std::int32_t vid, HidManager& manager, RunLoop& loop,
                  std::function<void()> presentReported = {});
    USBConnection(const USBConnection&) = delete;
    USBConnection& operator=(const USBConnection&) = delete;
    // Stops watching; no delegate call happens afterwards. Destroy it on the run loop's thread.
    ~USBConnection();

    std::int32_t pid() const { return pid_; }
    std::int32_t vid() const { return vid_; }

    void setDelegate(std::weak_ptr<USBDelegate> delegate);
    std::shared_ptr<USBDelegate> delegate() const;

    // The matched device; none before the first match and after its removal.
    HidDevicePtr device() const;

    // Feature report 5 of the current device: the bytes read (at most 31); empty without a device
    // or when the read fails.
    Bytes getFeatureReport() const;

    // One read of feature report 5 from `device`: the port's result code (the byte count, or a
    // negative HidResult) and the bytes read.
    struct FeatureRead {
        int result = HidResult::noDevice;
        Bytes bytes;
    };
    static FeatureRead readFeatureReport(HidDevice& device);

  private:
    void matched(const HidDevicePtr& device);
    void removed(const HidDevicePtr& device);
    void inputReport(ByteView report);

    const std::int32_t pid_;
    const std::int32_t vid_;
    mutable std::mutex mutex_;
    std::weak_ptr<USBDelegate> delegate_;
    HidDevicePtr device_;
    std::unique_ptr<HidWatch> watch_;
};

}  // namespace quorvel

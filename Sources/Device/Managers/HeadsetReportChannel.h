#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "Device/Managers/USBConnection.h"
#include "Ports/HidManager.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The matched headset device and its feature reports. The handle is written by the USB callbacks
// and read by the worker threads; one exchange or one poll at a time holds the device (`hold`),
// together with the handing on of what it read, so records reach the data model in the order the
// device gave them, whichever thread read them.
class HeadsetReportChannel {
  public:
    static constexpr std::uint8_t REPORT_ID = 5;
    static constexpr std::uint8_t FEATURE_ID = 3;
    static constexpr int DEVICE_ID_INVALID = -1;
    static constexpr std::size_t REPORT_LENGTH = 31;

    explicit HeadsetReportChannel(std::string_view tag) : tag_(tag) {}
    HeadsetReportChannel(const HeadsetReportChannel&) = delete;
    HeadsetReportChannel& operator=(const HeadsetReportChannel&) = delete;

    void attach(const HidDevicePtr& device);
    void detach();
    int usbDeviceId() const;
    // None while no device is matched. A thread that copied it may keep using it after the
    // removal: the port then fails every call with HidResult::noDevice.
    HidDevicePtr currentDevice() const;

    // Held for one whole exchange or poll.
    [[nodiscard]] std::unique_lock<std::mutex> hold() { return std::unique_lock{exchangeMutex_}; }

    // The command in a report of REPORT_LENGTH bytes led by the report and feature ids.
    static int writeFeatureReport(HidDevice& device, ByteView cmd);
    static USBConnection::FeatureRead readFeatureReport(HidDevice& device);
    // A blank read: the device had nothing to give.
    static bool isBlank(ByteView bytes);
    // Writes the blank report that tells the device its report was taken.
    void clearFeatureReport(HidDevice& device) const;

  private:
    const std::string_view tag_;
    mutable std::mutex deviceMutex_;
    HidDevicePtr device_;
    int usbDeviceId_ = DEVICE_ID_INVALID;
    std::mutex exchangeMutex_;
};

}  // namespace quorvel

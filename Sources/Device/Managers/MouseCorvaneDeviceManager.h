#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

#include "Device/Common/DeviceCMDRecords.h"
#include "Device/Managers/USBConnection.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// The manager of the mice. It talks to no mouse: it lists one Corvane and one Tamber mouse for the
// mouse screens, which keep their settings in the profiles only. It has no timer, no thread and no
// USB connection; the USB delegate operations are there for a connection nothing creates.
class MouseCorvaneDeviceManager final : public USBDelegate {
  public:
    static constexpr std::string_view TAG = "MouseCorvaneDeviceManager";
    static constexpr std::int32_t VID = 0x38C2;
    static constexpr std::int32_t PID_HID = 0x2001;
    static constexpr int DEVICE_ID_INVALID = -1;

    // The process's instance, created on first use.
    static MouseCorvaneDeviceManager& shared();

    MouseCorvaneDeviceManager() = default;

    // Once per instance: lists a Corvane mouse and a Tamber mouse, each with a new identifier.
    void addDefaultMouseDevices();
    bool initStatus() const { return initStatus_; }

    std::vector<DeviceMetadataPtr> deviceModelList() const;
    int usbDeviceId() const;
    DeviceConnectStatusEnum deviceConnectStatus() const {
        return DeviceConnectStatusEnum::disconnected;
    }

    void usbDidMatched(USBConnection& usb, const HidDevicePtr& device) override;
    // Takes the first Corvane mouse entry off the list: the kind a match adds.
    void usbDidRemoved(USBConnection& usb, const HidDevicePtr& device) override;
    void usbDidReceivedReport(USBConnection& usb, const USBReportData& report) override;

  private:
    std::atomic<bool> initStatus_{false};
    mutable std::mutex mutex_;
    int usbDeviceId_ = DEVICE_ID_INVALID;
    std::vector<DeviceMetadataPtr> deviceModelList_;
};

}  // namespace quorvel

/*
 * Keeps the matched headset's handle under one lock and frames the feature reports exchanged with
 * it. The report helpers take neither lock themselves: a caller copies the handle with
 * currentDevice() and takes hold() before it writes, reads or clears.
 */
#include "Device/Managers/HeadsetReportChannel.h"

#include <algorithm>
#include <string>

#include "Utils/Log.h"

namespace quorvel {

void HeadsetReportChannel::attach(const HidDevicePtr& device) {
    const std::lock_guard lock{deviceMutex_};
    device_ = device;
    usbDeviceId_ = 1;
}

void HeadsetReportChannel::detach() {
    const std::lock_guard lock{deviceMutex_};
    device_.reset();
    usbDeviceId_ = DEVICE_ID_INVALID;
}

int HeadsetReportChannel::usbDeviceId() const {
    const std::lock_guard lock{deviceMutex_};
    return usbDeviceId_;
}

HidDevicePtr HeadsetReportChannel::currentDevice() const {
    const std::lock_guard lock{deviceMutex_};
    return usbDeviceId_ == DEVICE_ID_INVALID ? nullptr : device_;
}

int HeadsetReportChannel::writeFeatureReport(HidDevice& device, ByteView cmd) {
    Bytes report(REPORT_LENGTH, 0);
    report[0] = REPORT_ID;
    report[1] = FEATURE_ID;
    // The two ids leave 29 of the 31 bytes for the command; a shorter one stays padded with zeros.
    std::copy(cmd.begin(), cmd.end(), report.begin() + 2);
    return device.setReport(HidReportType::feature, FEATURE_ID, report);
}

USBConnection::FeatureRead HeadsetReportChannel::readFeatureReport(HidDevice& device) {
    return USBConnection::readFeatureReport(device);
}

bool HeadsetReportChannel::isBlank(ByteView bytes) {
    // An empty view counts as blank too, since all_of holds for no elements.
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

void HeadsetReportChannel::clearFeatureReport(HidDevice& device) const {
    // An empty command gives the bytes 5 and 3 followed by 29 zeros.
    const int result = writeFeatureReport(device, {});
    if (result < 0 && result != HidResult::noDevice) {
        logDebug("Clear report not written: " + std::to_string(result), tag_);
    }
}

}  // namespace quorvel

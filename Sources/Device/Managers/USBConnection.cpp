/*
 * Turns the HID watch callbacks for one vendor and product into delegate calls, and reads feature
 * reports on request. Matches and removals update the stored handle under the mutex and call the
 * delegate after releasing it, so the delegate may call back into the connection. The delegate is
 * held weakly; without one, events go untold, but the handle is still tracked.
 */
#include "Device/Managers/USBConnection.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "Utils/Log.h"

namespace quorvel {
namespace {

std::uint16_t usbIdentifier(std::int32_t value) {
    // USB identifiers have 16 bits. Without this check the cast would wrap 65536 to 0 and -1 to
    // 65535, and the watch would look for a different device.
    if (value < 0 || value > std::numeric_limits<std::uint16_t>::max()) {
        throw HidError(HidResult::badArgument, "not a USB identifier: " + std::to_string(value));
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

USBConnection::USBConnection(std::int32_t pid, std::int32_t vid, HidManager& manager, RunLoop& loop,
                             std::function<void()> presentReported)
    : pid_(pid), vid_(vid) {
    // The vendor comes first here, while the constructor takes the product first.
    const HidMatch match{usbIdentifier(vid), usbIdentifier(pid)};
    // The watch is destroyed before anything else of this object, and no callback runs after it.
    watch_ = manager.watch(match,
                           {[this](const HidDevicePtr& device) { matched(device); },
                            [this](const HidDevicePtr& device) { removed(device); },
                            [this](const HidDevicePtr&, ByteView report) { inputReport(report); },
                            std::move(presentReported)},
                           loop);
}

USBConnection::~USBConnection() {
    watch_.reset();
}

// Only stores the reference: a delegate set after a match is not told of that device and has to
// ask device() for it.
void USBConnection::setDelegate(std::weak_ptr<USBDelegate> delegate) {
    const std::lock_guard lock{mutex_};
    delegate_ = std::move(delegate);
}

std::shared_ptr<USBDelegate> USBConnection::delegate() const {
    const std::lock_guard lock{mutex_};
    // The strong reference keeps the delegate alive for the length of the caller's use; it is null
    // once the owner is gone.
    return delegate_.lock();
}

HidDevicePtr USBConnection::device() const {
    const std::lock_guard lock{mutex_};
    return device_;
}

void USBConnection::matched(const HidDevicePtr& device) {
    {
        const std::lock_guard lock{mutex_};
        device_ = device;
    }
    if (const auto delegate = this->delegate()) {
        delegate->usbDidMatched(*this, device);
    }
}

void USBConnection::removed(const HidDevicePtr& device) {
    {
        const std::lock_guard lock{mutex_};
        // A removal of a handle that is not the current one, for example one a later match has
        // replaced, changes nothing and is not passed on.
        if (!device_ || device_ != device) {
            return;
        }
        device_.reset();
    }
    if (const auto delegate = this->delegate()) {
        delegate->usbDidRemoved(*this, device);
    }
}

void USBConnection::inputReport(ByteView report) {
    const auto delegate = this->delegate();
    if (!delegate) {
        return;
    }
    // The platform's buffer holds one report of inputReportLength bytes; longer ones are cut there.
    const std::size_t length = std::min(report.size(), inputReportLength);
    USBReportData data;
    data.type = HidReportType::input;
    data.data.assign(report.begin(), report.begin() + static_cast<std::ptrdiff_t>(length));
    delegate->usbDidReceivedReport(*this, data);
}

Bytes USBConnection::getFeatureReport() const {
    const HidDevicePtr current = device();
    if (!current) {
        return {};
    }
    FeatureRead read = readFeatureReport(*current);
    if (read.result < 0) {
        logDebug("Feature report read failed: " + std::to_string(read.result), TAG);
    }
    // `bytes` is a member, so without the move the return would copy it.
    return std::move(read.bytes);
}

USBConnection::FeatureRead USBConnection::readFeatureReport(HidDevice& device) {
    std::array<std::uint8_t, FEATURE_READ_LENGTH> buffer{};
    const int result = device.getFeatureReport(FEATURE_READ_REPORT_ID, buffer);
    FeatureRead read{result, {}};
    if (result > 0) {
        // The copy never goes beyond the 31-byte buffer: a result of 12 gives 12 bytes, one of 40
        // gives 31. `read.result` keeps the port's number unchanged.
        const auto length = std::min<std::size_t>(static_cast<std::size_t>(result), buffer.size());
        read.bytes.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
    }
    return read;
}

}  // namespace quorvel

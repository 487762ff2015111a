/*
 * Connects a simulated headset to the HID port interface: feature writes become commands, and
 * feature reads fetch queued reports. It adds what the headset leaves to the port, namely the
 * answer delay and switchable I/O errors. Its own mutex covers only those settings and is released
 * before the headset is called.
 */
#include "Simulated/SimulatedHeadsetHidPeer.h"

#include <algorithm>
#include <string>

namespace quorvel {

SimulatedHeadsetHidPeer::SimulatedHeadsetHidPeer(std::shared_ptr<SimulatedHeadset> headset,
                                                 Clock clock)
    : headset_(std::move(headset)), clock_(std::move(clock)) {}

HidDeviceInfo SimulatedHeadsetHidPeer::info() const {
    const std::string line(rawValue(headset_->line()));
    return {"simulated-headset-dongle-" + line,      headset_->vendorId(), headset_->productId(), 0,
            "Simulated " + line + " headset dongle", "SIM-" + line};
}

SimulatedHeadsetHidPeer::TimePoint SimulatedHeadsetHidPeer::now() const {
    // An empty clock falls back to the steady clock.
    return clock_ ? clock_() : std::chrono::steady_clock::now();
}

int SimulatedHeadsetHidPeer::onSetReport(HidReportType type, std::uint8_t reportId, ByteView data) {
    if (type != HidReportType::feature || reportId != COMMAND_REPORT_ID) {
        return HidResult::badArgument;
    }
    {
        const std::lock_guard lock{mutex_};
        // A failed write never reaches the headset, so it is not logged there either.
        if (writeFailure_) {
            return HidResult::ioError;
        }
    }
    // Counted before the new answer is queued, so that reports already waiting stay readable
    // during the delay.
    const std::size_t waiting = headset_->pendingReportCount();
    const bool answered = headset_->answer(data).has_value();
    const auto delay = headset_->answerDelay();
    if (answered && delay > std::chrono::milliseconds::zero()) {
        const std::lock_guard lock{mutex_};
        // With two reports waiting and a 50 ms delay, two reads succeed at once and further ones
        // return zeros until the time is up.
        busyUntil_ = now() + delay;
        readableWhileBusy_ = waiting;
    }
    return HidResult::success;
}

int SimulatedHeadsetHidPeer::onGetFeatureReport(std::uint8_t reportId,
                                                std::span<std::uint8_t> buffer) {
    if (reportId != ANSWER_REPORT_ID) {
        return HidResult::badArgument;
    }
    const std::size_t length = std::min(buffer.size(), SimulatedHeadset::REPORT_LENGTH);
    {
        const std::lock_guard lock{mutex_};
        // A failed read leaves the queue untouched.
        if (readFailure_) {
            return HidResult::ioError;
        }
        if (busyUntil_ && now() < *busyUntil_) {
            if (readableWhileBusy_ == 0) {
                std::fill_n(buffer.begin(), length, std::uint8_t{0});
                return static_cast<int>(length);
            }
            --readableWhileBusy_;
        } else {
            busyUntil_.reset();
            readableWhileBusy_ = 0;
        }
    }
    // Takes the report off the queue even if a short buffer receives only part of it.
    const Bytes report = headset_->nextFeatureReport();
    std::copy_n(report.begin(), std::min(length, report.size()), buffer.begin());
    return static_cast<int>(std::min(length, report.size()));
}

void SimulatedHeadsetHidPeer::setWriteFailure(bool fail) {
    const std::lock_guard lock{mutex_};
    writeFailure_ = fail;
}

void SimulatedHeadsetHidPeer::setReadFailure(bool fail) {
    const std::lock_guard lock{mutex_};
    readFailure_ = fail;
}

}  // namespace quorvel

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "Simulated/SimulatedHeadset.h"
#include "Simulated/SimulatedHidManager.h"

namespace quorvel {

// A simulated headset's USB dongle on a simulated HID link. A feature report 3 written by a device
// manager reaches the headset as a command report; a read of feature report 5 takes the headset's
// next queued answer or report. While an answer is on its way (the headset's answer delay), the
// dongle's report reads as zeros, as a real dongle's does until the headset has replied; reports
// that were waiting before the command are read meanwhile, in their order.
class SimulatedHeadsetHidPeer final : public SimulatedHidPeer {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    // The time the answer delay is measured in; the steady clock unless a test gives its own.
    using Clock = std::function<TimePoint()>;

    static constexpr std::uint8_t COMMAND_REPORT_ID = SimulatedHeadset::FEATURE_ID;
    static constexpr std::uint8_t ANSWER_REPORT_ID = SimulatedHeadset::REPORT_ID;

    explicit SimulatedHeadsetHidPeer(std::shared_ptr<SimulatedHeadset> headset, Clock clock = {});

    const std::shared_ptr<SimulatedHeadset>& headset() const { return headset_; }

    HidDeviceInfo info() const override;
    int onSetReport(HidReportType type, std::uint8_t reportId, ByteView data) override;
    int onGetFeatureReport(std::uint8_t reportId, std::span<std::uint8_t> buffer) override;

    // Makes every following write (or read) fail with an I/O error, as a dongle that stalls.
    void setWriteFailure(bool fail);
    void setReadFailure(bool fail);

  private:
    TimePoint now() const;

    const std::shared_ptr<SimulatedHeadset> headset_;
    const Clock clock_;
    mutable std::mutex mutex_;
    std::optional<TimePoint> busyUntil_;
    // Reports queued before the answer on its way; readable while it is.
    std::size_t readableWhileBusy_ = 0;
    bool writeFailure_ = false;
    bool readFailure_ = false;
};

}  // namespace quorvel

/*
 * Runs one thread that reads feature reports and passes each non-blank one first to the
 * late-answer bookkeeping, then to the report handler. After each cycle run() sleeps until a
 * device is there to read, then paces itself; setDeviceMatched() and stop() change flags under the
 * mutex and wake it.
 */
#include "Device/Managers/HeadsetReportPoller.h"

#include <utility>

namespace quorvel {

HeadsetReportPoller::HeadsetReportPoller(std::string_view tag, bool exchangesReports,
                                         HeadsetReportChannel& channel, HeadsetPacing& pacing,
                                         HeadsetLateAnswers& lateAnswers, ReportHandler report)
    : tag_(tag),
      exchangesReports_(exchangesReports),
      channel_(channel),
      pacing_(pacing),
      lateAnswers_(lateAnswers),
      report_(std::move(report)) {}

HeadsetReportPoller::~HeadsetReportPoller() {
    stop();
}

void HeadsetReportPoller::start() {
    const std::lock_guard lock{mutex_};
    // A second start does nothing, nor does one after stop(), because stopping_ is never reset.
    if (thread_.joinable() || stopping_) {
        return;
    }
    thread_ = std::thread([this] { run(); });
}

void HeadsetReportPoller::stop() {
    std::thread reader;
    {
        const std::lock_guard lock{mutex_};
        stopping_ = true;
        // Moved out so that the join happens without the mutex, which the thread needs in
        // waitForDeviceToRead() to see stopping_.
        reader = std::move(thread_);
    }
    deviceChanged_.notify_all();
    joinWorkerThread(reader, tag_);
}

void HeadsetReportPoller::setDeviceMatched(bool matched) {
    {
        const std::lock_guard lock{mutex_};
        deviceToRead_ = matched && exchangesReports_;
    }
    deviceChanged_.notify_all();
}

void HeadsetReportPoller::run() {
    do {
        if (exchangesReports_) {
            pollOnce();
        }
        ++cycles_;
    } while (waitForDeviceToRead() &&
             pacing_.pauseFor(&HeadsetDeviceManagerTiming::readPollInterval));
}

bool HeadsetReportPoller::waitForDeviceToRead() {
    std::unique_lock lock{mutex_};
    deviceChanged_.wait(lock, [this] { return stopping_ || deviceToRead_; });
    return !stopping_;
}

void HeadsetReportPoller::pollOnce() {
    const HidDevicePtr device = channel_.currentDevice();
    if (!device) {
        return;
    }
    const auto held = channel_.hold();
    // Looked at under the hold: once a poll in progress has ended, no other starts.
    if (!readingOpen_) {
        return;
    }
    const USBConnection::FeatureRead read = HeadsetReportChannel::readFeatureReport(*device);
    // The handle was copied before the hold, so the device may have gone while this thread waited.
    if (read.result == HidResult::noDevice) {
        return;
    }
    // Sent before the handler runs, and also after a blank read or another failure; only a missing
    // device skips it.
    channel_.clearFeatureReport(*device);
    if (read.result > 0 && !HeadsetReportChannel::isBlank(read.bytes)) {
        lateAnswers_.reportRead(read.bytes, pacing_.now());
        report_(read.bytes);
    }
}

}  // namespace quorvel

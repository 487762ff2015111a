#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>

#include "Device/Managers/HeadsetLateAnswers.h"
#include "Device/Managers/HeadsetPacing.h"
#include "Device/Managers/HeadsetReportChannel.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The reader thread: it polls once when it starts, then, while a device is matched and the line
// reads reports, once per poll interval. Without a device to read it sleeps until one is matched,
// so an idle application is not woken for it. A poll holds the channel, so it never takes a
// command's answer.
class HeadsetReportPoller {
  public:
    using ReportHandler = std::function<void(ByteView)>;

    // `exchangesReports` false: the thread never reads. `report` gets each report read; an answer
    // read is no longer awaited in `lateAnswers`.
    HeadsetReportPoller(std::string_view tag, bool exchangesReports, HeadsetReportChannel& channel,
                        HeadsetPacing& pacing, HeadsetLateAnswers& lateAnswers,
                        ReportHandler report);
    HeadsetReportPoller(const HeadsetReportPoller&) = delete;
    HeadsetReportPoller& operator=(const HeadsetReportPoller&) = delete;
    ~HeadsetReportPoller();

    // Once; never again after stop().
    void start();
    // Joins the thread; stop the pacing first, so that no wait holds it.
    void stop();

    // A device was matched or removed.
    void setDeviceMatched(bool matched);

    // The firmware update's stop of reading: a poll already under way finishes; none starts
    // after it, though the thread keeps its cycles.
    void setReadingOpen(bool open) { readingOpen_ = open; }
    bool isReadingOpen() const { return readingOpen_; }
    // How often the thread has woken up (and polled, unless reading is stopped).
    std::uint64_t cycleCount() const { return cycles_; }

  private:
    void run();
    // Waits until there is a device to read; false once the poller stops.
    bool waitForDeviceToRead();
    void pollOnce();

    const std::string_view tag_;
    const bool exchangesReports_;
    HeadsetReportChannel& channel_;
    HeadsetPacing& pacing_;
    HeadsetLateAnswers& lateAnswers_;
    const ReportHandler report_;

    std::atomic<bool> readingOpen_{true};
    std::atomic<std::uint64_t> cycles_{0};

    std::mutex mutex_;
    std::condition_variable deviceChanged_;
    bool deviceToRead_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace quorvel

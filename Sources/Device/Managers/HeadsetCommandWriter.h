#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "Device/Common/DeviceCMDRecords.h"
#include "Device/Managers/HeadsetLateAnswers.h"
#include "Device/Managers/HeadsetPacing.h"
#include "Device/Managers/HeadsetReportChannel.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The command queue and its writer thread. The thread takes commands first in, first out, and
// sleeps while the queue is empty. One exchange (write, settle, read, clear, then the handing on
// of other reports and the command's callback) holds the channel. Every valid frame read reaches
// the line's handler by its own code, in the order read: the headset's own reports, late answers
// and answers that carry another value than the one set go on as reports; only the command's
// completion is matched. Every queued command gets its callback exactly once, on the writer
// thread (or at once on the caller's thread when no writer runs), never with the answer to another
// command: `success` with the answer, `disconnected` when no device is there, `invalid` when it
// cannot be sent, `writeTimeout` when the write fails, `readTimeout` when no answer of its own
// comes or the answer to a frame fails its frame check.
//
// Which answer is the command's own: a frame of the command's answer code. Where the command
// table says the answer repeats the value set, it must repeat the command's; where it cannot tell
// (a query, an answer that failed or says the headset is offline), an answer of that code still
// awaited by an earlier command that gave up waiting is that command's (see HeadsetLateAnswers).
class HeadsetCommandWriter {
  public:
    using ReportHandler = std::function<void(ByteView)>;

    // Two report bytes lead every command report.
    static constexpr std::size_t MAX_CMD_LENGTH = HeadsetReportChannel::REPORT_LENGTH - 2;
    // Reports read in one exchange before its own answer is given up: each report of another
    // command (the headset's own, or a late answer) is handled and cleared, and the read repeats
    // after the settle wait.
    static constexpr int MAX_READS_PER_EXCHANGE = 16;
    // How long after its command was written an answer that did not come in time is still
    // expected, the time-out every headset command is queued with.
    static constexpr std::chrono::milliseconds LATE_ANSWER_WINDOW{1000};

    // `exchangesReports` false: every command is answered `invalid` while a device is matched.
    // `otherReport` gets the reports read in an exchange that are not its answer.
    HeadsetCommandWriter(std::string_view tag, bool exchangesReports, HeadsetReportChannel& channel,
                         HeadsetPacing& pacing, HeadsetLateAnswers& lateAnswers,
                         ReportHandler otherReport);
    HeadsetCommandWriter(const HeadsetCommandWriter&) = delete;
    HeadsetCommandWriter& operator=(const HeadsetCommandWriter&) = delete;
    ~HeadsetCommandWriter();

    // Once; never again after stop().
    void start();
    // Joins the thread (stop the pacing first, so that no wait holds it) and answers what is
    // still queued with `disconnected`. Commands queued afterwards are answered at once.
    void stop();

    // `unlessWaiting`: not queued when the same bytes already wait in the queue.
    void enqueue(DeviceSendCMDItem item, bool unlessWaiting);
    std::size_t pendingCount() const;

    // Logs a failed outcome and hands the outcome to the item's callback.
    void complete(const DeviceSendCMDItem& item, const DeviceResponseCMDItem& answer) const;

  private:
    void run();
    std::optional<DeviceSendCMDItem> nextQueuedItem();
    void send(const DeviceSendCMDItem& item);
    // What the device holds before a command is written (the headset's own reports, late
    // answers): read and cleared, so that nothing older can pass for the command's answer.
    std::vector<Bytes> takeWaitingReports(HidDevice& device);
    DeviceResponseCMDItem exchange(HidDevice& device, ByteView cmd, std::vector<Bytes>& other);
    // Whether a report read in the exchange of `cmd` is its answer.
    bool isAnswerTo(ByteView cmd, ByteView report);

    const std::string_view tag_;
    const bool exchangesReports_;
    HeadsetReportChannel& channel_;
    HeadsetPacing& pacing_;
    HeadsetLateAnswers& lateAnswers_;
    const ReportHandler otherReport_;

    mutable std::mutex mutex_;
    std::condition_variable queueChanged_;
    std::deque<DeviceSendCMDItem> queue_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace quorvel

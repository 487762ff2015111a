#include "Device/Managers/HeadsetCommandWriter.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "Device/Headset/Common/HeadsetAnswerEchoCheck.h"
#include "Device/Headset/Common/HeadsetCommandTable.h"
#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Utils/Log.h"
#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

using Status = SendCMDResponseStatus;

DeviceResponseCMDItem response(Status status, std::optional<Bytes> bytes = std::nullopt) {
    return DeviceResponseCMDItem{std::move(bytes), status};
}

// A frame is answered by a frame: bytes that fail the frame check (a flipped byte, a wrong check
// value) are a failed answer, never a success carrying broken bytes. Firmware-update items are
// answered unframed and are left to their callbacks.
DeviceResponseCMDItem checkedAnswer(ByteView cmd, DeviceResponseCMDItem answer,
                                    std::string_view tag) {
    if (answer.status != Status::success || !answer.cmdRes || !HeadsetFrameCodec::checkFrame(cmd) ||
        HeadsetFrameCodec::checkFrame(*answer.cmdRes)) {
        return answer;
    }
    logWarning("Answer fails its frame check: " + StringUtils::hexString(*answer.cmdRes), tag);
    return response(Status::readTimeout);
}

}  // namespace

HeadsetCommandWriter::HeadsetCommandWriter(std::string_view tag, bool exchangesReports,
                                           HeadsetReportChannel& channel, HeadsetPacing& pacing,
                                           HeadsetLateAnswers& lateAnswers,
                                           ReportHandler otherReport)
    : tag_(tag),
      exchangesReports_(exchangesReports),
      channel_(channel),
      pacing_(pacing),
      lateAnswers_(lateAnswers),
      otherReport_(std::move(otherReport)) {}

HeadsetCommandWriter::~HeadsetCommandWriter() {
    stop();
}

void HeadsetCommandWriter::start() {
    const std::lock_guard lock{mutex_};
    if (thread_.joinable() || stopping_) {
        return;
    }
    running_ = true;
    thread_ = std::thread([this] { run(); });
}

void HeadsetCommandWriter::stop() {
    std::thread writer;
    {
        const std::lock_guard lock{mutex_};
        stopping_ = true;
        running_ = false;
        writer = std::move(thread_);
    }
    queueChanged_.notify_all();
    joinWorkerThread(writer, tag_);
    std::deque<DeviceSendCMDItem> leftover;
    {
        const std::lock_guard lock{mutex_};
        leftover.swap(queue_);
    }
    for (const auto& item : leftover) {
        complete(item, response(Status::disconnected));
    }
}

void HeadsetCommandWriter::enqueue(DeviceSendCMDItem item, bool unlessWaiting) {
    {
        const std::lock_guard lock{mutex_};
        if (running_) {
            const bool waiting =
                unlessWaiting &&
                std::any_of(queue_.begin(), queue_.end(), [&item](const DeviceSendCMDItem& queued) {
                    return queued.cmdData == item.cmdData;
                });
            if (!waiting) {
                queue_.push_back(std::move(item));
                queueChanged_.notify_one();
            }
            return;
        }
    }
    // No writer will ever take it: a manager not started (or stopping) has no device.
    complete(item, response(Status::disconnected));
}

std::size_t HeadsetCommandWriter::pendingCount() const {
    const std::lock_guard lock{mutex_};
    return queue_.size();
}

void HeadsetCommandWriter::complete(const DeviceSendCMDItem& item,
                                    const DeviceResponseCMDItem& answer) const {
    if (answer.status != Status::success && item.cmdData) {
        logDebug("Command " + StringUtils::hexString(item.cmdData.value_or(Bytes{})) + ": " +
                     answer.description(),
                 tag_);
    }
    if (!item.responseCallback) {
        return;
    }
    try {
        item.responseCallback(answer);
    } catch (const std::exception& error) {
        logError(std::string("Command callback failed: ") + error.what(), tag_);
    }
}

std::optional<DeviceSendCMDItem> HeadsetCommandWriter::nextQueuedItem() {
    std::unique_lock lock{mutex_};
    queueChanged_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
        return std::nullopt;
    }
    DeviceSendCMDItem item = std::move(queue_.front());
    queue_.pop_front();
    return item;
}

void HeadsetCommandWriter::run() {
    while (std::optional<DeviceSendCMDItem> item = nextQueuedItem()) {
        send(*item);
        if (!pacing_.pauseFor(&HeadsetDeviceManagerTiming::commandGap)) {
            break;
        }
    }
}

void HeadsetCommandWriter::send(const DeviceSendCMDItem& item) {
    if (!item.cmdData) {
        complete(item, response(Status::invalid));
        return;
    }
    if (item.cmdData->size() > MAX_CMD_LENGTH) {
        logWarning("Command does not fit one report: " + StringUtils::hexString(*item.cmdData),
                   tag_);
        complete(item, response(Status::invalid));
        return;
    }
    // The copy keeps the handle alive for the whole exchange, even if the device goes meanwhile.
    const HidDevicePtr device = channel_.currentDevice();
    if (!device) {
        complete(item, response(Status::disconnected));
        return;
    }
    if (!exchangesReports_) {
        pacing_.pauseFor(&HeadsetDeviceManagerTiming::writeSettle);
        complete(item, response(Status::invalid));
        return;
    }
    const auto held = channel_.hold();
    // What waited is handled before the command can change what it reports.
    for (const Bytes& report : takeWaitingReports(*device)) {
        otherReport_(report);
    }
    std::vector<Bytes> otherReports;
    const DeviceResponseCMDItem answer =
        checkedAnswer(*item.cmdData, exchange(*device, *item.cmdData, otherReports), tag_);
    // Reports that came before the answer are the headset's older news: handled first.
    for (const Bytes& report : otherReports) {
        otherReport_(report);
    }
    complete(item, answer);
}

std::vector<Bytes> HeadsetCommandWriter::takeWaitingReports(HidDevice& device) {
    std::vector<Bytes> waiting;
    for (int reads = 0; reads < MAX_READS_PER_EXCHANGE; ++reads) {
        USBConnection::FeatureRead read = HeadsetReportChannel::readFeatureReport(device);
        if (read.result < 0 || HeadsetReportChannel::isBlank(read.bytes)) {
            break;
        }
        channel_.clearFeatureReport(device);
        if (HeadsetFrameCodec::checkFrame(read.bytes)) {
            lateAnswers_.reportRead(read.bytes, pacing_.now());
            waiting.push_back(std::move(read.bytes));
        }
    }
    return waiting;
}

DeviceResponseCMDItem HeadsetCommandWriter::exchange(HidDevice& device, ByteView cmd,
                                                     std::vector<Bytes>& other) {
    const Clock::TimePoint written = pacing_.now();
    const int result = HeadsetReportChannel::writeFeatureReport(device, cmd);
    if (result < 0) {
        return response(result == HidResult::noDevice ? Status::disconnected
                                                      : Status::writeTimeout);
    }
    // Whether the headset may still answer after this exchange gave up: it gave nothing yet, and
    // nothing of its answer was read and lost.
    bool answerMayFollow = true;
    for (int reads = 0; reads < MAX_READS_PER_EXCHANGE; ++reads) {
        // Also before a read that follows a report of another command: the answer may still be on
        // its way, and a read too early gives blank bytes, the end of the exchange.
        pacing_.pauseFor(&HeadsetDeviceManagerTiming::writeSettle);
        USBConnection::FeatureRead read = HeadsetReportChannel::readFeatureReport(device);
        if (read.result == HidResult::noDevice) {
            return response(Status::disconnected);
        }
        channel_.clearFeatureReport(device);
        if (read.result <= 0 || HeadsetReportChannel::isBlank(read.bytes)) {
            // A read that failed may have taken the answer with it.
            answerMayFollow = read.result > 0;
            break;
        }
        if (isAnswerTo(cmd, read.bytes)) {
            return response(Status::success, std::move(read.bytes));
        }
        other.push_back(std::move(read.bytes));
    }
    const std::optional<Bytes> cmdFrame = HeadsetFrameCodec::checkFrame(cmd);
    if (answerMayFollow && cmdFrame && cmdFrame->size() >= HeadsetFrameCodec::FRAME_OVERHEAD) {
        lateAnswers_.await(headsetAnswerCode((*cmdFrame)[HeadsetFrameCodec::TYPE_OFFSET]),
                           written + LATE_ANSWER_WINDOW);
    }
    return response(Status::readTimeout);
}

bool HeadsetCommandWriter::isAnswerTo(ByteView cmd, ByteView report) {
    const std::optional<Bytes> reportFrame = HeadsetFrameCodec::checkFrame(report);
    if (!reportFrame) {
        // Broken or unframed: the command's answer, which checkedAnswer judges.
        return true;
    }
    if (reportFrame->size() < HeadsetFrameCodec::FRAME_OVERHEAD) {
        return false;
    }
    const std::uint8_t code = (*reportFrame)[HeadsetFrameCodec::TYPE_OFFSET];
    const bool awaited = lateAnswers_.arrived(code, pacing_.now());
    // A firmware-update item is answered unframed: every frame is another report.
    const std::optional<Bytes> cmdFrame = HeadsetFrameCodec::checkFrame(cmd);
    if (!cmdFrame || cmdFrame->size() < HeadsetFrameCodec::FRAME_OVERHEAD ||
        code != headsetAnswerCode((*cmdFrame)[HeadsetFrameCodec::TYPE_OFFSET])) {
        return false;
    }
    switch (headsetAnswerEchoVerdict(*cmdFrame, *reportFrame)) {
        case HeadsetAnswerEchoVerdict::repeats:
            return true;
        case HeadsetAnswerEchoVerdict::differs:
            logDebug("Answer with another value handed on as a report: " +
                         StringUtils::hexString(report),
                     tag_);
            return false;
        case HeadsetAnswerEchoVerdict::cannotTell:
            break;
    }
    if (awaited) {
        logDebug("Late answer of an earlier command handed on as a report: " +
                     StringUtils::hexString(report),
                 tag_);
    }
    return !awaited;
}

}  // namespace quorvel

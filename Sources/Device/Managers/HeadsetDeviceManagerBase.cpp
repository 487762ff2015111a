#include "Device/Managers/HeadsetDeviceManagerBase.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Device/Headset/Common/HeadsetCommandTable.h"
#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"
#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"
#include "Ports/Clock.h"
#include "Ports/HidManager.h"
#include "Utils/Log.h"
#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

using Builder = HeadsetPallixCMDBuilderUtil;
using Status = SendCMDResponseStatus;

DeviceResponseCMDItem response(Status status, std::optional<Bytes> bytes = std::nullopt) {
    return DeviceResponseCMDItem{std::move(bytes), status};
}

bool isBlank(ByteView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

// Whether `answer` is the answer to `cmd`. A frame is answered by the frame of the answer code the
// command table gives its request; a firmware-update item by unframed bytes. A valid frame of any
// other command is the headset's own report (or a late answer) and belongs to the reader's road.
// Bytes that are no frame at all are the command's answer, broken or unframed (see checkedAnswer).
bool isAnswerTo(ByteView cmd, ByteView answer) {
    const std::optional<Bytes> answerFrame = HeadsetFrameCodec::checkFrame(answer);
    if (!answerFrame) {
        return true;
    }
    const std::optional<Bytes> cmdFrame = HeadsetFrameCodec::checkFrame(cmd);
    if (!cmdFrame || cmdFrame->size() < 4 || answerFrame->size() < 4) {
        return false;
    }
    return (*answerFrame)[3] == headsetAnswerCode((*cmdFrame)[3]);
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

HeadsetDeviceManagerBase::HeadsetDeviceManagerBase(HeadsetDeviceManagerIdentity identity,
                                                   HeadsetDeviceManagerEnvironment environment)
    : identity_(identity),
      injectedHid_(environment.hidManager),
      injectedLoop_(environment.runLoop),
      injectedClock_(environment.clock),
      timing_(environment.timing) {}

HeadsetDeviceManagerBase::~HeadsetDeviceManagerBase() {
    shutdown();
}

RunLoop& HeadsetDeviceManagerBase::loop() const {
    return injectedLoop_ != nullptr ? *injectedLoop_ : mainRunLoop();
}

HidManager& HeadsetDeviceManagerBase::hid() const {
    return injectedHid_ != nullptr ? *injectedHid_ : hidManager();
}

Clock& HeadsetDeviceManagerBase::clock() const {
    return injectedClock_ != nullptr ? *injectedClock_ : systemClock();
}

// MARK: start-up

bool HeadsetDeviceManagerBase::startOnce() {
    if (initStatus_.exchange(true)) {
        return false;
    }
    startCheckDeviceTimer();
    startReadThread();
    startWriteThread();
    return true;
}

void HeadsetDeviceManagerBase::startCheckDeviceTimer() {
    const std::lock_guard lock{stateMutex_};
    if (checkTimer_.isValid()) {
        return;
    }
    checkTimer_ = loop().startTimer(CHECK_DEVICE_INTERVAL, true, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            self->checkDeviceTimerHandle();
        }
    });
    // The first check runs at once: a dongle that is already plugged in is found at start, not
    // a whole tick later.
    loop().post([weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            self->checkDeviceTimerHandle();
        }
    });
}

void HeadsetDeviceManagerBase::startReadThread() {
    const std::lock_guard lock{queueMutex_};
    if (readThread_.joinable() || stopping_) {
        return;
    }
    readThread_ = std::thread([this] { readThreadHandle(); });
}

void HeadsetDeviceManagerBase::startWriteThread() {
    const std::lock_guard lock{queueMutex_};
    if (writeThread_.joinable() || stopping_) {
        return;
    }
    writerRunning_ = true;
    writeThread_ = std::thread([this] { writeThreadHandle(); });
}

void HeadsetDeviceManagerBase::shutdown() {
    std::thread writer;
    std::thread reader;
    std::deque<DeviceSendCMDItem> leftover;
    {
        const std::lock_guard lock{queueMutex_};
        stopping_ = true;
        writerRunning_ = false;
        writer = std::move(writeThread_);
        reader = std::move(readThread_);
    }
    queueChanged_.notify_all();
    stopRequested_.notify_all();
    for (std::thread* thread : {&writer, &reader}) {
        if (!thread->joinable()) {
            continue;
        }
        if (thread->get_id() == std::this_thread::get_id()) {
            // A callback on this thread held the last reference: the thread would go on running
            // in a destroyed object. A programming error, stopped here rather than left undefined.
            logError("Device manager released on its own worker thread", identity_.tag);
            std::terminate();
        }
        thread->join();
    }
    {
        const std::lock_guard lock{queueMutex_};
        leftover.swap(queue_);
    }
    for (const auto& item : leftover) {
        complete(item, response(Status::disconnected));
    }
    std::shared_ptr<USBConnection> connection;
    {
        const std::lock_guard lock{stateMutex_};
        checkTimer_.cancel();
        deviceInfoSyncTimer_.cancel();
        connection = std::move(connection_);
    }
    connection.reset();
}

// MARK: check tick

void HeadsetDeviceManagerBase::checkDeviceTimerHandle() {
    if (pause_) {
        return;
    }
    bool hasConnection = false;
    {
        const std::lock_guard lock{stateMutex_};
        hasConnection = connection_ != nullptr;
    }
    if (!hasConnection) {
        std::shared_ptr<USBConnection> connection;
        try {
            connection =
                std::make_shared<USBConnection>(identity_.pidHid, identity_.vid, hid(), loop());
        } catch (const HidError& error) {
            // Tried again on the next tick; one line per failure streak, not one every 0.8 s.
            const std::lock_guard lock{stateMutex_};
            if (!connectionFailureLogged_) {
                connectionFailureLogged_ = true;
                logWarning(std::string("USB connection not opened: ") + error.what(),
                           identity_.tag);
            }
            return;
        }
        connection->setDelegate(std::static_pointer_cast<USBDelegate>(shared_from_this()));
        const std::lock_guard lock{stateMutex_};
        connectionFailureLogged_ = false;
        connection_ = std::move(connection);
        return;
    }
    if (usbDeviceId() == DEVICE_ID_INVALID) {
        deviceDisconnectedHandle();
    } else {
        deviceConnectedHandle();
    }
}

void HeadsetDeviceManagerBase::deviceConnectedHandle() {
    std::int64_t count = 0;
    bool connectedNow = false;
    DeviceConnectStatusEnum status = DeviceConnectStatusEnum::disconnected;
    {
        const std::lock_guard lock{stateMutex_};
        count = connectCount_++;
        if (count == 1 && connectStatus_ == DeviceConnectStatusEnum::disconnected) {
            connectStatus_ = DeviceConnectStatusEnum::connected;
            connectedNow = true;
        }
        status = connectStatus_;
    }
    if (connectedNow) {
        sendHeadsetDeviceProductGetCMD();
        sendHeadsetDeviceVersionGetCMD();
        SendDongleProductGetCMD();
        SendDongleVersionGetCMD();
        SendSoundEQGetCMD();
        SendMicStatusGetCMD();
        startDeviceInfoSyncTimer();
    }
    if (count == 2) {
        notifyConnectStatus(status);
    }
}

void HeadsetDeviceManagerBase::deviceDisconnectedHandle() {
    RunLoop& runLoop = loop();
    if (!runLoop.isLoopThread()) {
        runLoop.post([weak = weak_from_this()] {
            if (const auto self = weak.lock()) {
                self->deviceDisconnectedHandle();
            }
        });
        return;
    }
    bool disconnectedNow = false;
    {
        const std::lock_guard lock{stateMutex_};
        if (connectStatus_ == DeviceConnectStatusEnum::connected) {
            connectStatus_ = DeviceConnectStatusEnum::disconnected;
            deviceInfoSyncTimer_.cancel();
            disconnectedNow = true;
        }
        connectCount_ = 0;
    }
    if (disconnectedNow) {
        resetDeviceDataModel();
        notifyConnectStatus(DeviceConnectStatusEnum::disconnected);
    }
}

void HeadsetDeviceManagerBase::notifyConnectStatus(DeviceConnectStatusEnum status) {
    for (const auto& listener : connectStatusListeners_.live<AnyDelegate>()) {
        try {
            tellConnectStatus(*listener, status);
        } catch (const std::exception& error) {
            logError(std::string("Connect-status listener failed: ") + error.what(), identity_.tag);
        }
    }
}

void HeadsetDeviceManagerBase::startDeviceInfoSyncTimer() {
    const std::lock_guard lock{stateMutex_};
    if (deviceInfoSyncTimer_.isValid()) {
        return;
    }
    deviceInfoSyncTimer_ =
        loop().startTimer(DEVICE_INFO_SYNC_INTERVAL, true, [weak = weak_from_this()] {
            if (const auto self = weak.lock()) {
                self->deviceInfoSyncTimerHandle();
            }
        });
}

void HeadsetDeviceManagerBase::deviceInfoSyncTimerHandle() {
    // A query still waiting from an earlier tick is not asked again: a headset that stops
    // answering would otherwise pile up six queries a second in front of the user's commands.
    const DeviceInfoPresence present = deviceInfoPresence();
    if (!present.deviceProduct) {
        enqueueQueryUnlessWaiting(Builder::deviceProductGetCMDSend());
    }
    if (!present.deviceVersion) {
        enqueueQueryUnlessWaiting(Builder::deviceVersionGetCMDSend());
    }
    if (!present.dongleVersion) {
        enqueueQueryUnlessWaiting(Builder::dongleVersionGetCMDSend());
    }
    if (!present.dongleProduct) {
        enqueueQueryUnlessWaiting(Builder::dongleProductGetCMDSend());
    }
    if (!present.soundEQ) {
        enqueueQueryUnlessWaiting(Builder::soundEQGetCMDSend());
    }
    if (!present.micStatus) {
        enqueueQueryUnlessWaiting(Builder::micStatusGetCMDSend());
    }
    if (present.deviceProduct && present.deviceVersion && present.dongleVersion &&
        present.dongleProduct && present.soundEQ && present.micStatus) {
        const std::lock_guard lock{stateMutex_};
        deviceInfoSyncTimer_.cancel();
    }
}

// MARK: commands

void HeadsetDeviceManagerBase::sendHeadsetDeviceProductGetCMD() {
    enqueueSendCMD(Builder::deviceProductGetCMDSend());
}

void HeadsetDeviceManagerBase::sendHeadsetDeviceVersionGetCMD() {
    enqueueSendCMD(Builder::deviceVersionGetCMDSend());
}

void HeadsetDeviceManagerBase::SendDongleProductGetCMD() {
    enqueueSendCMD(Builder::dongleProductGetCMDSend());
}

void HeadsetDeviceManagerBase::SendDongleVersionGetCMD() {
    enqueueSendCMD(Builder::dongleVersionGetCMDSend());
}

void HeadsetDeviceManagerBase::SendSafeHearingSetCMD(std::uint8_t level) {
    enqueueSendCMD(Builder::safeHearingSetCMDSend(level));
}

void HeadsetDeviceManagerBase::SendMicVolumeSetCMD(std::uint8_t volume) {
    enqueueSendCMD(Builder::micVolumeSetCMDSend(volume));
}

void HeadsetDeviceManagerBase::SendVoiceEQSetCMD(std::int16_t bass, std::int16_t mids,
                                                 std::int16_t highs) {
    enqueueSendCMD(Builder::voiceEQSetCMDSend(bass, mids, highs));
}

void HeadsetDeviceManagerBase::SendHearYourselfVolumeSetCMD(std::uint8_t volume) {
    enqueueSendCMD(Builder::hearYourselfVolumeSetCMDSend(volume));
}

void HeadsetDeviceManagerBase::SendSoundEQGetCMD() {
    enqueueSendCMD(Builder::soundEQGetCMDSend());
}

void HeadsetDeviceManagerBase::SendSoundEQSetCMD(std::uint8_t switchSound, std::uint8_t type,
                                                 const std::optional<Bytes>& bands) {
    enqueueSendCMD(Builder::soundEQSetCMDSend(switchSound, type, bands));
}

void HeadsetDeviceManagerBase::SendSoundEQCustomSetCMD(const std::optional<Bytes>& bands) {
    enqueueSendCMD(Builder::soundEQCustomSetCMDSend(bands));
}

void HeadsetDeviceManagerBase::SendMicStatusGetCMD() {
    enqueueSendCMD(Builder::micStatusGetCMDSend());
}

void HeadsetDeviceManagerBase::SendHearYourselfStatusSetCMD(std::uint8_t status,
                                                            std::uint16_t value) {
    enqueueSendCMD(Builder::hearYourselfStatusSetCMDSend(status, value));
}

DeviceSendCMDItem HeadsetDeviceManagerBase::makeItem(Bytes cmd, ResponseCallback callback) const {
    DeviceSendCMDItem item;
    item.cmdData = std::move(cmd);
    item.writeCMDRetryCount = mWriteCMDRetryCount;
    item.writeCMDRetryDelayMillisecond = mWriteCMDRetryDelay;
    item.readResponseRetryDelayMillisecond = mReadResponseRetryDelay;
    item.readResponseTimeoutMillisecond = mReadResponseTimeoutMillisecond;
    item.responseCallback = std::move(callback);
    return item;
}

DeviceSendCMDItem HeadsetDeviceManagerBase::makeAnswerItem(const Bytes& frame) {
    // The callback runs on the writer thread or in shutdown(), both within this object's life.
    return makeItem(frame, [this](const DeviceResponseCMDItem& answer) { handleAnswer(answer); });
}

void HeadsetDeviceManagerBase::enqueueSendCMD(const std::optional<Bytes>& frame) {
    if (frame) {
        enqueueSendCMDItem(makeAnswerItem(*frame));
    }
}

void HeadsetDeviceManagerBase::enqueueQueryUnlessWaiting(const std::optional<Bytes>& frame) {
    if (frame) {
        enqueue(makeAnswerItem(*frame), true);
    }
}

void HeadsetDeviceManagerBase::enqueueSendCMDItem(DeviceSendCMDItem item) {
    enqueue(std::move(item), false);
}

void HeadsetDeviceManagerBase::enqueue(DeviceSendCMDItem item, bool unlessWaiting) {
    {
        const std::lock_guard lock{queueMutex_};
        if (writerRunning_) {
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

std::size_t HeadsetDeviceManagerBase::pendingCommandCount() const {
    const std::lock_guard lock{queueMutex_};
    return queue_.size();
}

void HeadsetDeviceManagerBase::handleAnswer(const DeviceResponseCMDItem& answer) {
    if (answer.status == Status::success && answer.cmdRes) {
        handleReport(*answer.cmdRes);
    }
}

void HeadsetDeviceManagerBase::complete(const DeviceSendCMDItem& item,
                                        const DeviceResponseCMDItem& answer) const {
    if (answer.status != Status::success && item.cmdData) {
        logDebug("Command " + StringUtils::hexString(item.cmdData.value_or(Bytes{})) + ": " +
                     answer.description(),
                 identity_.tag);
    }
    if (!item.responseCallback) {
        return;
    }
    try {
        item.responseCallback(answer);
    } catch (const std::exception& error) {
        logError(std::string("Command callback failed: ") + error.what(), identity_.tag);
    }
}

// MARK: firmware-update hooks

void HeadsetDeviceManagerBase::setDeviceManagerPause(bool pause) {
    pause_ = pause;
}

void HeadsetDeviceManagerBase::stopDeviceManagerReading() {
    readingOpen_ = false;
}

void HeadsetDeviceManagerBase::resumeDeviceManagerReading() {
    readingOpen_ = true;
}

HeadsetOpenStatusEnum HeadsetDeviceManagerBase::readThreadStatus() const {
    return readingOpen_ ? HeadsetOpenStatusEnum::open : HeadsetOpenStatusEnum::close;
}

void HeadsetDeviceManagerBase::sendEntryDongleModeCMD(ResponseCallback callback) {
    enqueueSendCMDItem(
        makeItem(HeadsetFirmwareUpdateItems::dongleEntryModeCMD(), std::move(callback)));
}

void HeadsetDeviceManagerBase::sendEntryHeadsetModeCMD(ResponseCallback callback) {
    enqueueSendCMDItem(
        makeItem(HeadsetFirmwareUpdateItems::headsetEntryModeCMD(), std::move(callback)));
}

// MARK: state

int HeadsetDeviceManagerBase::usbDeviceId() const {
    const std::lock_guard lock{deviceMutex_};
    return usbDeviceId_;
}

HidDevicePtr HeadsetDeviceManagerBase::currentDevice() const {
    const std::lock_guard lock{deviceMutex_};
    return usbDeviceId_ == DEVICE_ID_INVALID ? nullptr : device_;
}

DeviceConnectStatusEnum HeadsetDeviceManagerBase::deviceConnectStatus() const {
    const std::lock_guard lock{stateMutex_};
    return connectStatus_;
}

std::int64_t HeadsetDeviceManagerBase::deviceConnectCount() const {
    const std::lock_guard lock{stateMutex_};
    return connectCount_;
}

std::vector<DeviceMetadataPtr> HeadsetDeviceManagerBase::deviceModelList() const {
    const std::lock_guard lock{modelListMutex_};
    return deviceModelList_;
}

std::shared_ptr<USBConnection> HeadsetDeviceManagerBase::headsetConnection() const {
    const std::lock_guard lock{stateMutex_};
    return connection_;
}

bool HeadsetDeviceManagerBase::isDeviceInfoSyncRunning() const {
    const std::lock_guard lock{stateMutex_};
    return deviceInfoSyncTimer_.isValid();
}

void HeadsetDeviceManagerBase::removeDeviceConnectStatusDelegate(const std::string& tag) {
    connectStatusListeners_.remove(tag);
}

void HeadsetDeviceManagerBase::removeDeviceDataUpdatedDelegate(const std::string& tag) {
    dataUpdatedListeners_.remove(tag);
}

HeadsetDeviceManagerTiming HeadsetDeviceManagerBase::timing() const {
    const std::lock_guard lock{queueMutex_};
    return timing_;
}

void HeadsetDeviceManagerBase::setTiming(const HeadsetDeviceManagerTiming& timing) {
    {
        const std::lock_guard lock{queueMutex_};
        timing_ = timing;
    }
    stopRequested_.notify_all();
}

// MARK: USB delegate

void HeadsetDeviceManagerBase::usbDidMatched(USBConnection&, const HidDevicePtr& device) {
    {
        const std::lock_guard lock{deviceMutex_};
        device_ = device;
        usbDeviceId_ = 1;
    }
    {
        const std::lock_guard lock{queueMutex_};
        deviceToRead_ = identity_.exchangesReports;
    }
    stopRequested_.notify_all();
    {
        const std::lock_guard lock{modelListMutex_};
        deviceModelList_.push_back(std::make_shared<DeviceMetadata>(identity_.deviceType));
    }
    // The steps the check ticks would take 0.8 s apart (connect, ask, tell the listeners) need
    // nothing but the matched device, so they run now. While a firmware update holds the manager
    // paused, the ticks after the pause take them as before.
    if (pause_) {
        return;
    }
    for (int step = 0; step < 3 && deviceConnectCount() < 3; ++step) {
        deviceConnectedHandle();
    }
}

void HeadsetDeviceManagerBase::usbDidRemoved(USBConnection&, const HidDevicePtr&) {
    {
        const std::lock_guard lock{deviceMutex_};
        device_.reset();
        usbDeviceId_ = DEVICE_ID_INVALID;
    }
    {
        const std::lock_guard lock{queueMutex_};
        deviceToRead_ = false;
    }
    {
        const std::lock_guard lock{modelListMutex_};
        const auto headset =
            std::find_if(deviceModelList_.begin(), deviceModelList_.end(),
                         [](const auto& entry) { return entry->type().isHeadset(); });
        if (headset != deviceModelList_.end()) {
            deviceModelList_.erase(headset);
        }
    }
    // Told at once, like a match; a paused manager leaves it to the ticks after the pause.
    if (!pause_) {
        deviceDisconnectedHandle();
    }
}

void HeadsetDeviceManagerBase::usbDidReceivedReport(USBConnection&, const USBReportData&) {}

// MARK: writer and reader

std::optional<DeviceSendCMDItem> HeadsetDeviceManagerBase::nextQueuedItem() {
    std::unique_lock lock{queueMutex_};
    queueChanged_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
        return std::nullopt;
    }
    DeviceSendCMDItem item = std::move(queue_.front());
    queue_.pop_front();
    return item;
}

bool HeadsetDeviceManagerBase::pauseFor(
    std::chrono::microseconds HeadsetDeviceManagerTiming::*field) {
    Clock& pace = clock();
    std::unique_lock lock{queueMutex_};
    const Clock::TimePoint deadline = pace.now() + timing_.*field;
    // A changed pacing applies at once, so a test or a benchmark can shorten a wait in progress.
    while (!stopping_) {
        const std::chrono::microseconds pacing = timing_.*field;
        const Clock::TimePoint until = std::min(deadline, pace.now() + pacing);
        if (pace.now() >= until) {
            return true;
        }
        pace.waitUntil(lock, stopRequested_, until,
                       [&] { return stopping_ || timing_.*field != pacing; });
    }
    return false;
}

void HeadsetDeviceManagerBase::writeThreadHandle() {
    while (std::optional<DeviceSendCMDItem> item = nextQueuedItem()) {
        sendQueuedItem(*item);
        if (!pauseFor(&HeadsetDeviceManagerTiming::commandGap)) {
            break;
        }
    }
}

void HeadsetDeviceManagerBase::sendQueuedItem(const DeviceSendCMDItem& item) {
    if (!item.cmdData) {
        complete(item, response(Status::invalid));
        return;
    }
    if (item.cmdData->size() > MAX_CMD_LENGTH) {
        logWarning("Command does not fit one report: " + StringUtils::hexString(*item.cmdData),
                   identity_.tag);
        complete(item, response(Status::invalid));
        return;
    }
    if (!identity_.exchangesReports) {
        if (!currentDevice()) {
            complete(item, response(Status::disconnected));
            return;
        }
        pauseFor(&HeadsetDeviceManagerTiming::writeSettle);
        complete(item, response(Status::invalid));
        return;
    }
    // The copy keeps the handle alive for the whole exchange, even if the device goes meanwhile.
    const HidDevicePtr device = currentDevice();
    if (!device) {
        complete(item, response(Status::disconnected));
        return;
    }
    // What is read is also handed on under the lock, so records reach the data model in the order
    // the device gave them, whichever thread read them.
    const std::lock_guard lock{exchangeMutex_};
    std::vector<Bytes> otherReports;
    const DeviceResponseCMDItem answer =
        checkedAnswer(*item.cmdData, exchange(*device, *item.cmdData, otherReports), identity_.tag);
    // Reports that came before the answer are the headset's older news: handled first.
    for (const Bytes& report : otherReports) {
        handleReport(report);
    }
    complete(item, answer);
}

DeviceResponseCMDItem HeadsetDeviceManagerBase::exchange(HidDevice& device, ByteView cmd,
                                                         std::vector<Bytes>& other) {
    const int written = writeFeatureReport(device, cmd);
    if (written < 0) {
        return response(written == HidResult::noDevice ? Status::disconnected
                                                       : Status::writeTimeout);
    }
    for (int reads = 0; reads < MAX_READS_PER_EXCHANGE; ++reads) {
        // Also before a read that follows a report of another command: the answer may still be on
        // its way, and a read too early gives blank bytes, the end of the exchange.
        pauseFor(&HeadsetDeviceManagerTiming::writeSettle);
        USBConnection::FeatureRead read = readFeatureReport(device);
        if (read.result == HidResult::noDevice) {
            return response(Status::disconnected);
        }
        clearFeatureReport(device);
        if (read.result < 0 || isBlank(read.bytes)) {
            return response(Status::readTimeout);
        }
        if (isAnswerTo(cmd, read.bytes)) {
            return response(Status::success, std::move(read.bytes));
        }
        other.push_back(std::move(read.bytes));
    }
    return response(Status::readTimeout);
}

int HeadsetDeviceManagerBase::writeFeatureReport(HidDevice& device, ByteView cmd) {
    Bytes report(REPORT_LENGTH, 0);
    report[0] = REPORT_ID;
    report[1] = FEATURE_ID;
    std::copy(cmd.begin(), cmd.end(), report.begin() + 2);
    return device.setReport(HidReportType::feature, FEATURE_ID, report);
}

USBConnection::FeatureRead HeadsetDeviceManagerBase::readFeatureReport(HidDevice& device) {
    return USBConnection::readFeatureReport(device);
}

void HeadsetDeviceManagerBase::clearFeatureReport(HidDevice& device) {
    Bytes report(REPORT_LENGTH, 0);
    report[0] = REPORT_ID;
    report[1] = FEATURE_ID;
    const int result = device.setReport(HidReportType::feature, FEATURE_ID, report);
    if (result < 0 && result != HidResult::noDevice) {
        logDebug("Clear report not written: " + std::to_string(result), identity_.tag);
    }
}

void HeadsetDeviceManagerBase::readThreadHandle() {
    do {
        if (identity_.exchangesReports) {
            pollOnce();
        }
        ++readerCycles_;
    } while (waitForDeviceToRead() && pauseFor(&HeadsetDeviceManagerTiming::readPollInterval));
}

bool HeadsetDeviceManagerBase::waitForDeviceToRead() {
    std::unique_lock lock{queueMutex_};
    stopRequested_.wait(lock, [this] { return stopping_ || deviceToRead_; });
    return !stopping_;
}

void HeadsetDeviceManagerBase::pollOnce() {
    const HidDevicePtr device = currentDevice();
    if (!device) {
        return;
    }
    const std::lock_guard lock{exchangeMutex_};
    // Looked at under the lock: once a poll in progress has ended, no other starts.
    if (!readingOpen_) {
        return;
    }
    const USBConnection::FeatureRead read = readFeatureReport(*device);
    if (read.result == HidResult::noDevice) {
        return;
    }
    clearFeatureReport(*device);
    if (read.result > 0 && !isBlank(read.bytes)) {
        handleReport(read.bytes);
    }
}

}  // namespace quorvel

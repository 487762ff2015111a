/*
 * Runs one headset line by wiring a connection monitor, a command writer and a report poller
 * around one shared channel, pacing and record of late answers. A command becomes a frame, then an
 * item with retry settings, then an entry in the writer's queue. Successful answers to the
 * standard commands and the poller's reports meet in the virtual handleReport. The monitor calls
 * back through the HeadsetConnectionOwner overrides, while the USB callbacks update the channel
 * before telling it. Threads start after construction and must be joined before the derived
 * class's members are gone.
 */
#include "Device/Managers/HeadsetDeviceManagerBase.h"

#include <exception>
#include <string>

#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"
#include "Ports/HidManager.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

using Builder = HeadsetPallixCMDBuilderUtil;
using Status = SendCMDResponseStatus;

}  // namespace

// Members are built in the order the header declares them, so identity_, pacing_, channel_ and
// lateAnswers_ must stay declared above the writer and poller that receive them. Both lambdas call
// the pure virtual handleReport, so no thread may start from this constructor: the derived part
// does not exist yet. The cast to HeadsetConnectionOwner is written out because that base is
// private and make_shared could not convert to it.
HeadsetDeviceManagerBase::HeadsetDeviceManagerBase(HeadsetDeviceManagerIdentity identity,
                                                   HeadsetDeviceManagerEnvironment environment)
    : identity_(identity),
      injectedHid_(environment.hidManager),
      injectedLoop_(environment.runLoop),
      pacing_(environment.timing, environment.clock),
      channel_(identity_.tag),
      writer_(identity_.tag, identity_.exchangesReports, channel_, pacing_, lateAnswers_,
              [this](ByteView report) { handleReport(report); }),
      poller_(identity_.tag, identity_.exchangesReports, channel_, pacing_, lateAnswers_,
              [this](ByteView report) { handleReport(report); }),
      monitor_(std::make_shared<HeadsetConnectionMonitor>(
          static_cast<HeadsetConnectionOwner&>(*this), identity_.tag, identity_.vid,
          identity_.pidHid, identity_.deviceType)) {}

// Repeats the shutdown the derived destructor has already made. At this point the override of
// handleReport is gone, so the threads must have been joined earlier; this call alone comes too
// late for a manager that was running.
HeadsetDeviceManagerBase::~HeadsetDeviceManagerBase() {
    shutdown();
}

RunLoop& HeadsetDeviceManagerBase::loop() const {
    return injectedLoop_ != nullptr ? *injectedLoop_ : mainRunLoop();
}

HidManager& HeadsetDeviceManagerBase::hid() const {
    return injectedHid_ != nullptr ? *injectedHid_ : hidManager();
}

// shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the manager, so this cannot
// be called from the constructor or the destructor. The weak result does not keep the manager
// alive.
std::weak_ptr<USBDelegate> HeadsetDeviceManagerBase::connectionDelegate() {
    return std::static_pointer_cast<USBDelegate>(shared_from_this());
}

bool HeadsetDeviceManagerBase::hasDevice() const {
    return channel_.usbDeviceId() != DEVICE_ID_INVALID;
}

// MARK: start-up

bool HeadsetDeviceManagerBase::startOnce() {
    // The atomic exchange sets the flag and reads its old value in one step, so of two
    // simultaneous callers just one goes on to start the threads. Nothing in shutdown resets the
    // flag.
    if (initStatus_.exchange(true)) {
        return false;
    }
    startCheckDeviceTimer();
    startReadThread();
    startWriteThread();
    return true;
}

void HeadsetDeviceManagerBase::startCheckDeviceTimer() {
    monitor_->startCheckDeviceTimer();
}

void HeadsetDeviceManagerBase::startReadThread() {
    poller_.start();
}

void HeadsetDeviceManagerBase::startWriteThread() {
    writer_.start();
}

// Stopping the writer can run answer callbacks on the calling thread. Commands still queued are
// answered `disconnected`, which handleAnswer drops, so they do not reach the line's handler.
void HeadsetDeviceManagerBase::shutdown() {
    // The pacing first, so that no wait holds a thread; the reader before the writer, so that no
    // poll runs while the writer answers what is still queued.
    pacing_.stop();
    poller_.stop();
    writer_.stop();
    monitor_->stop();
}

// MARK: connection

void HeadsetDeviceManagerBase::checkDeviceTimerHandle() {
    monitor_->checkDeviceTimerHandle();
}

void HeadsetDeviceManagerBase::deviceConnectedHandle() {
    monitor_->deviceConnectedHandle();
}

void HeadsetDeviceManagerBase::deviceDisconnectedHandle() {
    monitor_->deviceDisconnectedHandle();
}

void HeadsetDeviceManagerBase::startDeviceInfoSyncTimer() {
    monitor_->startDeviceInfoSyncTimer();
}

void HeadsetDeviceManagerBase::deviceInfoSyncTimerHandle() {
    monitor_->deviceInfoSyncTimerHandle();
}

// Queues six requests that the writer works through one at a time. With the default pacing and an
// otherwise empty queue, the last answer is read no sooner than 6 × 120 ms of settling plus 5 × 60
// ms of gaps, 1020 ms in all.
void HeadsetDeviceManagerBase::askDeviceInformation() {
    sendHeadsetDeviceProductGetCMD();
    sendHeadsetDeviceVersionGetCMD();
    SendDongleProductGetCMD();
    SendDongleVersionGetCMD();
    SendSoundEQGetCMD();
    SendMicStatusGetCMD();
}

void HeadsetDeviceManagerBase::askUnlessWaiting(const std::optional<Bytes>& frame) {
    if (frame) {
        // The flag is true here and false in enqueueSendCMDItem: a repeated question may be
        // skipped, whereas a command a caller issued is queued regardless.
        writer_.enqueue(makeAnswerItem(*frame), true);
    }
}

void HeadsetDeviceManagerBase::notifyConnectStatus(DeviceConnectStatusEnum status) {
    for (const auto& listener : connectStatusListeners_.live<AnyDelegate>()) {
        try {
            // Caught inside the loop so that one failing listener does not keep the status from
            // those after it.
            tellConnectStatus(*listener, status);
        } catch (const std::exception& error) {
            logError(std::string("Connect-status listener failed: ") + error.what(), identity_.tag);
        }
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

// A screen value of 1.5 is passed as 150; std::int16_t therefore limits the screen range to about
// ±327.67.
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

// The built frame owns its bytes, so `payload` needs to stay valid just for the duration of this
// call.
void HeadsetDeviceManagerBase::enqueueSendCMD(HeadsetCMDTypeEnum request, ByteView payload) {
    enqueueSendCMD(Builder::buildCMD(enumRawValue(request), payload));
}

// Copies the default retry settings into the item, so each queued command carries its own. An item
// built elsewhere and given to enqueueSendCMDItem keeps whatever settings it came with.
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

// An absent frame is dropped without a callback or a log entry, so the caller cannot tell that
// nothing was queued.
void HeadsetDeviceManagerBase::enqueueSendCMD(const std::optional<Bytes>& frame) {
    if (frame) {
        enqueueSendCMDItem(makeAnswerItem(*frame));
    }
}

void HeadsetDeviceManagerBase::enqueueSendCMDItem(DeviceSendCMDItem item) {
    writer_.enqueue(std::move(item), false);
}

std::size_t HeadsetDeviceManagerBase::pendingCommandCount() const {
    return writer_.pendingCount();
}

// Answers with another status end here and leave the line's data as it was. The check of cmdRes is
// needed as well, since dereferencing an empty optional is undefined.
void HeadsetDeviceManagerBase::handleAnswer(const DeviceResponseCMDItem& answer) {
    if (answer.status == Status::success && answer.cmdRes) {
        handleReport(*answer.cmdRes);
    }
}

// MARK: firmware-update hooks

void HeadsetDeviceManagerBase::setDeviceManagerPause(bool pause) {
    // Pauses the monitor alone. The reader has its own switch below, and neither switch touches
    // the writer, so the update-mode entry commands can still be queued while both are off.
    monitor_->setPaused(pause);
}

void HeadsetDeviceManagerBase::stopDeviceManagerReading() {
    poller_.setReadingOpen(false);
}

void HeadsetDeviceManagerBase::resumeDeviceManagerReading() {
    poller_.setReadingOpen(true);
}

// Reflects the switch set by the two hooks above, not whether the reader thread was started.
HeadsetOpenStatusEnum HeadsetDeviceManagerBase::readThreadStatus() const {
    return poller_.isReadingOpen() ? HeadsetOpenStatusEnum::open : HeadsetOpenStatusEnum::close;
}

// The caller's callback takes the place of handleAnswer, so this answer does not go to the line's
// handler.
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
    return channel_.usbDeviceId();
}

DeviceConnectStatusEnum HeadsetDeviceManagerBase::deviceConnectStatus() const {
    return monitor_->deviceConnectStatus();
}

std::int64_t HeadsetDeviceManagerBase::deviceConnectCount() const {
    return monitor_->deviceConnectCount();
}

std::vector<DeviceMetadataPtr> HeadsetDeviceManagerBase::deviceModelList() const {
    return monitor_->deviceModelList();
}

std::shared_ptr<USBConnection> HeadsetDeviceManagerBase::headsetConnection() const {
    return monitor_->connection();
}

bool HeadsetDeviceManagerBase::isDeviceInfoSyncRunning() const {
    return monitor_->isDeviceInfoSyncRunning();
}

void HeadsetDeviceManagerBase::removeDeviceConnectStatusDelegate(const std::string& tag) {
    connectStatusListeners_.remove(tag);
}

void HeadsetDeviceManagerBase::removeDeviceDataUpdatedDelegate(const std::string& tag) {
    dataUpdatedListeners_.remove(tag);
}

HeadsetDeviceManagerTiming HeadsetDeviceManagerBase::timing() const {
    return pacing_.timing();
}

void HeadsetDeviceManagerBase::setTiming(const HeadsetDeviceManagerTiming& timing) {
    pacing_.setTiming(timing);
}

// MARK: USB delegate

void HeadsetDeviceManagerBase::usbDidMatched(USBConnection&, const HidDevicePtr& device) {
    // Answers owed by the previous device must be forgotten before the new one is attached, or its
    // first answer with the same code would be taken for a late one. The channel is attached
    // before the poller and the monitor are told, so that whatever they start finds a device.
    lateAnswers_.clear();
    channel_.attach(device);
    poller_.setDeviceMatched(true);
    monitor_->deviceMatched();
}

void HeadsetDeviceManagerBase::usbDidRemoved(USBConnection&, const HidDevicePtr&) {
    // Detached first, so that the poller and the monitor react with the device already gone from
    // the channel. Late answers still awaited stay listed until the next match clears them.
    channel_.detach();
    poller_.setDeviceMatched(false);
    monitor_->deviceRemoved();
}

// Reports are taken from the poller's reads and the writer's exchanges, so those delivered here
// are ignored.
void HeadsetDeviceManagerBase::usbDidReceivedReport(USBConnection&, const USBReportData&) {}

}  // namespace quorvel

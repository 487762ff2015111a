/*
 * Joins three HID links and one Bluetooth link behind a single interface for receiving, querying
 * and sending. Incoming HID reports update the connection state, the byte cache and the device
 * table, then go to the OSD decoder or a waiting query, and end as a short record at the delegate.
 * Outgoing records become frames, are posted to the run loop, packaged for their link and queued
 * as a job on that link's sender. Connection flags gate queries and sends, so the link callbacks
 * must keep them current.
 */
#include "TransportKit/KVTHIDFramework.h"

#include <mutex>

#include "Ports/BleCentral.h"
#include "Ports/HidManager.h"
#include "TransportKit/KVTHIDFrames.h"
#include "TransportKit/TransportLog.h"

namespace quorvel {
namespace {

// Gives the position of a HID type in caches_, deviceTables_ and connectedIDs_. Bluetooth has
// none, so callers must handle the empty result.
std::optional<std::size_t> hidIndex(KVTHIDDeviceType type) {
    switch (type) {
        case KVTHIDDeviceType::hid1K:
            return 0;
        case KVTHIDDeviceType::wired:
            return 1;
        case KVTHIDDeviceType::hidD8K:
            return 2;
        case KVTHIDDeviceType::hid8K:
            return 3;
        default:
            return std::nullopt;
    }
}

// Covers Bluetooth as well and follows the numeric value, so 0x82 gives 2. The order differs from
// hidIndex, and the two results must not be swapped.
std::optional<std::size_t> flagIndex(KVTHIDDeviceType type) {
    const int value = static_cast<int>(type);
    if (value < 0x80 || value > 0x84) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(value - 0x80);
}

// The default also answers for types that are not HID; callers here have passed hidIndex first.
const char* receiveName(KVTHIDDeviceType type) {
    switch (type) {
        case KVTHIDDeviceType::hid1K:
            return "1K";
        case KVTHIDDeviceType::wired:
            return "Wire";
        case KVTHIDDeviceType::hid8K:
            return "8K";
        default:
            return "D8K";
    }
}

const char* removalName(KVTHIDDeviceType type) {
    switch (type) {
        case KVTHIDDeviceType::hid1K:
            return "1K";
        case KVTHIDDeviceType::wired:
            return "wire";
        case KVTHIDDeviceType::hid8K:
            return "8K";
        default:
            return "D8K";
    }
}

// Guards sharedInstance, both while it is created and while it is taken away.
std::mutex sharedMutex;
std::unique_ptr<KVTHIDFramework> sharedInstance;

}  // namespace

KVTHIDFramework::KVTHIDFramework(HidManager& hidManager, BleCentral* central, RunLoop& loop)
    : KVTHIDFramework(hidManager, central, loop, Options{}) {}

KVTHIDFramework::KVTHIDFramework(HidManager& hidManager, BleCentral* central, RunLoop& loop,
                                 Options options)
    : loop_(loop),
      options_(options),
      queries_(loop, options.queryTimeout),
      hid1K_(hidManager, loop),
      hid8K_(hidManager, loop),
      hidWire_(hidManager, loop),
      bluetooth_(central, loop) {
    kvtLog("开始初始化KVTHIDFramework");
    // One cache for each hidIndex result. They must exist before the links open, because a
    // received report indexes caches_ without a further check.
    for (std::size_t i = 0; i < hidTypeCount; ++i) {
        caches_.emplace_back(options_.cacheCapacity);
    }
    hid1K_.setDelegate(this);
    hid8K_.setDelegate(this);
    hidWire_.setDelegate(this);
    // The cable link leaves the two receivers to their own links.
    hidWire_.setIgnoredProductIDs({ZKUMacHid8K::productID, ZKUMacHid::productID});
    // Opening comes after the delegates and the ignore list are set, so a device reported as soon
    // as its link opens is neither missed nor taken by the wrong link.
    hid1K_.open();
    hid8K_.open();
    hidWire_.open();
    // Default names, used until configureBluetoothDeviceNames replaces them. The HID links are
    // opened here, whereas the Bluetooth scan is requested in startMonitoringDevices.
    customBluetoothDeviceNames_ = {"TRV_KEQW4N-1", "TRV_KEQW4N-2"};
    bluetooth_.setTargetDeviceNames(customBluetoothDeviceNames_);
    bluetooth_.setDelegate(this);
    kvtLog("KVTHIDFramework初始化完成");
}

// The links hold a plain pointer to this object and are destroyed after this body has run.
// Clearing the delegates keeps a late callback from reaching members that are already gone.
KVTHIDFramework::~KVTHIDFramework() {
    hid1K_.setDelegate(nullptr);
    hid8K_.setDelegate(nullptr);
    hidWire_.setDelegate(nullptr);
    bluetooth_.setDelegate(nullptr);
}

// Builds the instance on first use. The lock is held during construction, so nothing the
// constructor calls may come back here on the same thread. The reference is valid until
// releaseSharedFramework.
KVTHIDFramework& KVTHIDFramework::sharedFramework() {
    const std::lock_guard lock{sharedMutex};
    if (!sharedInstance) {
        sharedInstance =
            std::make_unique<KVTHIDFramework>(hidManager(), installedBleCentral(), mainRunLoop());
    }
    return *sharedInstance;
}

void KVTHIDFramework::releaseSharedFramework() {
    // Declared outside the locked block so that the instance is destroyed after the mutex is
    // released; a destructor that led back to sharedFramework would otherwise lock it twice. A
    // later sharedFramework call builds a new instance.
    std::unique_ptr<KVTHIDFramework> released;
    {
        const std::lock_guard lock{sharedMutex};
        released = std::move(sharedInstance);
    }
}

std::string KVTHIDFramework::description() const {
    return kvtFormat("<KVTHIDFramework: %p>", static_cast<const void*>(this));
}

// The delegate is held weakly: the caller keeps it alive, and once it is gone notifications are
// dropped.
void KVTHIDFramework::setDelegate(std::weak_ptr<KVTHIDFrameworkDelegate> delegate) {
    delegate_ = std::move(delegate);
}

bool KVTHIDFramework::isDeviceConnected(KVTHIDDeviceType type) const {
    const auto index = flagIndex(type);
    // A type outside the flag range counts as not connected.
    return index && connectedFlags_[*index].load() == 1;
}

void KVTHIDFramework::setConnected(KVTHIDDeviceType type, bool connected) {
    if (const auto index = flagIndex(type)) {
        connectedFlags_[*index] = connected ? 1 : 0;
    }
}

void KVTHIDFramework::startMonitoringDevices() {
    bluetooth_.startScanningForDevices(bluetooth_.targetDeviceNames());
}

void KVTHIDFramework::configureBluetoothDeviceNames(std::vector<std::string> names) {
    customBluetoothDeviceNames_ = std::move(names);
    bluetooth_.setTargetDeviceNames(customBluetoothDeviceNames_);
    // A running scan still looks for the old names, so it is restarted. With the radio off the
    // names are just stored for a later startMonitoringDevices.
    if (bluetooth_.isPoweredOn()) {
        bluetooth_.stopScanning();
        bluetooth_.startScanningForDevices(customBluetoothDeviceNames_);
    }
}

// The receiving side must build the same text for a report to find its query. Command 0x04, type
// 0x80 and device 0x01 give "04_80_01".
std::string KVTHIDFramework::queryKeyForCommand(std::uint8_t command, KVTHIDDeviceType type,
                                                std::uint8_t deviceID) {
    return kvtFormat("%02X_%02X_%02X", command, lowByte(type), deviceID);
}

// The result is a copy, oldest byte first, and is empty for a type without a cache, such as
// Bluetooth.
Bytes KVTHIDFramework::cacheData(KVTHIDDeviceType type) const {
    const auto index = hidIndex(type);
    return index ? caches_[*index].snapshot() : Bytes{};
}

std::vector<KVTHIDDeviceTable::Record> KVTHIDFramework::deviceTable(KVTHIDDeviceType type) const {
    const auto index = hidIndex(type);
    return index ? deviceTables_[*index].records() : std::vector<KVTHIDDeviceTable::Record>{};
}

std::string KVTHIDFramework::connectedBluetoothDeviceName() const {
    // The last entry is the device connected most recently, the same one sendDataToFW writes to.
    return bluetoothPeripherals_.empty() ? std::string{} : bluetoothPeripherals_.back().name;
}

// Calls the delegate directly, before the link's callback returns. The locked pointer keeps the
// delegate alive during the call.
void KVTHIDFramework::notifyData(ByteView bytes) {
    if (const auto delegate = delegate_.lock()) {
        delegate->hidFrameworkDidReceiveData(bytes);
    }
}

// Receiving.

void KVTHIDFramework::hidTransportDidRecvData(KVTHIDDeviceType type, ByteView report,
                                              std::uint8_t deviceID) {
    const auto index = hidIndex(type);
    if (!index) {
        return;
    }
    if (options_.traceReports) {
        kvtLog(kvtFormat("📥 %s received data length:%zu from device:0x%02X", receiveName(type),
                         report.size(), deviceID));
    }
    // A report proves that the device is there, so it marks the type connected even if no match
    // callback came first.
    connectedIDs_[*index].insert(deviceID);
    setConnected(type, true);
    caches_[*index].append(report);
    const auto record = KVTHIDDeviceTable::makeRecord(type, report);
    // A known id is not stored again, so the table keeps the record of the device's first report.
    // The table takes the id from the report while connectedIDs_ uses the argument; removal looks
    // both up by one id, so they must agree.
    deviceTables_[*index].store(record);
    parseAndDispatchReceivedData(report, type, deviceID);
    // The delegate gets the seven-byte record instead of the full report, and gets it for repeated
    // reports too.
    notifyData(record);
}

// Marks the device connected but adds no table entry, because a record needs the bytes of a first
// report.
void KVTHIDFramework::hidTransportDidMatch(KVTHIDDeviceType type, std::uint8_t deviceID) {
    if (const auto index = hidIndex(type)) {
        connectedIDs_[*index].insert(deviceID);
        setConnected(type, true);
    }
}

void KVTHIDFramework::hidTransportDidRemove(KVTHIDDeviceType type, std::uint8_t deviceID) {
    const auto index = hidIndex(type);
    if (!index) {
        return;
    }
    // Only the removed device's entries go; the type stays connected while another device remains.
    connectedIDs_[*index].erase(deviceID);
    setConnected(type, !connectedIDs_[*index].empty());
    // store refuses duplicate ids, so at most one message comes back. A device that matched but
    // never reported has no entry, and its removal reaches the delegate with no message.
    for (const auto& message : deviceTables_[*index].remove(deviceID)) {
        notifyData(message);
        kvtLog(
            kvtFormat("%s 发送设备识别断开消息: %s", removalName(type), kvtHex(message).c_str()));
    }
}

void KVTHIDFramework::bluetoothManagerDidConnectDevice(const BlePeripheralInfo& peripheral) {
    // Dropping an older entry with this address keeps addresses unique and moves a reconnecting
    // device to the end, where sends and the device name look.
    std::erase_if(bluetoothPeripherals_,
                  [&](const auto& known) { return known.address == peripheral.address; });
    bluetoothPeripherals_.push_back(peripheral);
    setConnected(KVTHIDDeviceType::bluetooth, true);
}

void KVTHIDFramework::bluetoothManagerDidDisconnectDevice(const BlePeripheralInfo& peripheral) {
    std::erase_if(bluetoothPeripherals_,
                  [&](const auto& known) { return known.address == peripheral.address; });
    // If another device remains, the type stays connected and the new last entry becomes the
    // target of sends.
    setConnected(KVTHIDDeviceType::bluetooth, !bluetoothPeripherals_.empty());
}

// Bluetooth data goes to the delegate as it arrived, with no cache, table or record in between.
void KVTHIDFramework::bluetoothManagerDidReceiveData(ByteView data, const BlePeripheralInfo&) {
    notifyData(data);
}

void KVTHIDFramework::parseAndDispatchReceivedData(ByteView report, KVTHIDDeviceType type,
                                                   std::uint8_t deviceID) {
    // Short reports are dropped before byte 0 is read; the caller has already cached and recorded
    // them.
    if (report.size() < ZKUHidTransport::minimumReportLength) {
        return;
    }
    const std::uint8_t command = report[0];
    if (command == KVTHIDOSDData::command) {
        // A report with the OSD command that does not decode falls through and may still answer a
        // query under the same key.
        if (const auto osd = KVTHIDOSDData::decodeFromData(report)) {
            kvtLog(kvtFormat("📊 %s", osd->description().c_str()));
            // The task holds copies of the weak delegate and the decoded value and does not use
            // this object, so it may run after the framework is gone. It reaches the delegate that
            // was set when the report arrived.
            loop_.post([delegate = delegate_, osd = *osd] {
                if (const auto listener = delegate.lock()) {
                    listener->hidFrameworkDidReceiveOSD(osd);
                }
            });
            return;
        }
    }
    if (queries_.answer(queryKeyForCommand(command, type, deviceID), report)) {
        kvtLog(kvtFormat("✅ Query response processed for command:0x%02X", command));
    }
}

// Queries.

template <typename Record>
void KVTHIDFramework::query(std::uint8_t command, KVTHIDDeviceType type, std::uint8_t deviceID,
                            KVTHIDQueryCompletion<Record> completion, const std::string& logText) {
    // Without a connection the completion runs at once, before query returns, so callers must be
    // ready for that.
    if (!isDeviceConnected(type)) {
        if (completion) {
            completion(std::nullopt, KVTHIDError::deviceNotConnected());
        }
        return;
    }
    // Registers a callback under the key that parseAndDispatchReceivedData will look up. The
    // waiting time comes from options.queryTimeout, given to queries_ at construction.
    queries_.add(queryKeyForCommand(command, type, deviceID),
                 [completion = std::move(completion)](std::optional<ByteView> report,
                                                      std::optional<KVTHIDError> error) {
                     if (!completion) {
                         return;
                     }
                     // The error is tested before report is dereferenced, because report is
                     // optional and is read here just when no error came.
                     if (error) {
                         completion(std::nullopt, std::move(error));
                         return;
                     }
                     // Decoding happens inside the callback, as report is a view that does not own
                     // its bytes. A report that fails to decode ends in invalidResponse instead of
                     // an empty record without an error.
                     auto record = Record::decodeFromData(*report);
                     if (!record) {
                         completion(std::nullopt,
                                    KVTHIDError{KVTHIDErrorCode::invalidResponse,
                                                kvtFormat("Invalid response data (%zu bytes)",
                                                          report->size())});
                         return;
                     }
                     completion(std::move(record), std::nullopt);
                 });
    kvtLog(logText);
}

void KVTHIDFramework::queryFirmwareVersion(
    KVTHIDDeviceType type, std::uint8_t deviceID,
    KVTHIDQueryCompletion<KVTHIDFirmwareVersion> completion) {
    // The completion's type fixes Record and with it the decoder, so the command and the
    // completion type must belong together. The same holds for the queries below.
    query(KVTHIDCommand::firmwareVersion, type, deviceID, std::move(completion),
          kvtFormat("Query firmware version for device type:%d ID:0x%02X", static_cast<int>(type),
                    deviceID));
}

void KVTHIDFramework::queryProfileID(KVTHIDDeviceType type, std::uint8_t deviceID,
                                     KVTHIDQueryCompletion<KVTHIDProfileIDData> completion) {
    query(KVTHIDCommand::profileID, type, deviceID, std::move(completion),
          kvtFormat("Query Profile ID for device type:%d ID:0x%02X", static_cast<int>(type),
                    deviceID));
}

void KVTHIDFramework::querySensorSetting(std::uint8_t profile, KVTHIDDeviceType type,
                                         std::uint8_t deviceID,
                                         KVTHIDQueryCompletion<KVTHIDSensorData> completion) {
    query(KVTHIDCommand::sensor, type, deviceID, std::move(completion),
          kvtFormat("Query Sensor setting for profile:%d device type:%d ID:0x%02X", profile,
                    static_cast<int>(type), deviceID));
}

void KVTHIDFramework::queryLight(std::uint8_t profile, KVTHIDDeviceType type, std::uint8_t deviceID,
                                 KVTHIDQueryCompletion<KVTHIDLightData> completion) {
    query(KVTHIDCommand::light, type, deviceID, std::move(completion),
          kvtFormat("Query Light for profile:%d device type:%d ID:0x%02X", profile,
                    static_cast<int>(type), deviceID));
}

void KVTHIDFramework::queryPollRate(std::uint8_t profile, KVTHIDDeviceType type,
                                    std::uint8_t deviceID,
                                    KVTHIDQueryCompletion<KVTHIDPollRateData> completion) {
    query(KVTHIDCommand::pollRate, type, deviceID, std::move(completion),
          kvtFormat("Query Poll Rate for profile:%d device type:%d ID:0x%02X", profile,
                    static_cast<int>(type), deviceID));
}

void KVTHIDFramework::queryKeys(std::uint8_t profile, KVTHIDDeviceType type, std::uint8_t deviceID,
                                KVTHIDQueryCompletion<KVTHIDButtonData> completion) {
    query(KVTHIDCommand::keys, type, deviceID, std::move(completion),
          kvtFormat("Query Keys for profile:%d device type:%d ID:0x%02X", profile,
                    static_cast<int>(type), deviceID));
}

void KVTHIDFramework::queryMacro(std::uint8_t macroIndex, KVTHIDDeviceType type,
                                 std::uint8_t deviceID,
                                 KVTHIDQueryCompletion<KVTHIDMacroData> completion) {
    query(KVTHIDCommand::macro, type, deviceID, std::move(completion),
          kvtFormat("Query Macro index:%d for device type:%d ID:0x%02X", macroIndex,
                    static_cast<int>(type), deviceID));
}

// Sending.

template <typename Record>
int KVTHIDFramework::build(const std::optional<Record>& record, KVTHIDDeviceType type,
                           std::uint8_t deviceID,
                           Bytes (*frame)(const Record&, KVTHIDDeviceType, std::uint8_t),
                           KVTHIDSendCompletion completion) {
    // Results are 0 for no record, -1 for a wrong encoded length, -2 for no connection and 1 once
    // the frame is handed on. The completion is used just in the last case; with the other results
    // it is not called.
    if (!record) {
        return 0;
    }
    // The frame's L and check positions are fixed numbers, so a record of another size would put
    // bytes in the wrong places.
    if (record->encode().size() != Record::encodedLength) {
        return -1;
    }
    // An early answer for the caller. sendDataToFW tests again, because the device may go away
    // before the posted task runs.
    if (!isDeviceConnected(type)) {
        return -2;
    }
    const Bytes bytes = frame(*record, type, deviceID);
    // The local buffer may end with this function, since sendDataToFirmware copies the bytes. A
    // result of 1 means accepted, not written; the completion reports the outcome.
    sendDataToFirmware(bytes, std::move(completion));
    return 1;
}

int KVTHIDFramework::sendProfileID(const std::optional<KVTHIDProfileIDData>& record,
                                   KVTHIDDeviceType type, std::uint8_t deviceID,
                                   KVTHIDSendCompletion completion) {
    return build(record, type, deviceID, &KVTHIDFrameBuilder::profileIDFrame,
                 std::move(completion));
}

int KVTHIDFramework::sendSensorSetting(const std::optional<KVTHIDSensorData>& record,
                                       KVTHIDDeviceType type, std::uint8_t deviceID,
                                       KVTHIDSendCompletion completion) {
    return build(record, type, deviceID, &KVTHIDFrameBuilder::sensorFrame, std::move(completion));
}

int KVTHIDFramework::sendLight(const std::optional<KVTHIDLightData>& record, KVTHIDDeviceType type,
                               std::uint8_t deviceID, KVTHIDSendCompletion completion) {
    return build(record, type, deviceID, &KVTHIDFrameBuilder::lightFrame, std::move(completion));
}

int KVTHIDFramework::sendPollRate(const std::optional<KVTHIDPollRateData>& record,
                                  KVTHIDDeviceType type, std::uint8_t deviceID,
                                  KVTHIDSendCompletion completion) {
    return build(record, type, deviceID, &KVTHIDFrameBuilder::pollRateFrame, std::move(completion));
}

int KVTHIDFramework::sendKeys(const std::optional<KVTHIDButtonData>& record, KVTHIDDeviceType type,
                              std::uint8_t deviceID, KVTHIDSendCompletion completion) {
    return build(record, type, deviceID, &KVTHIDFrameBuilder::keysFrame, std::move(completion));
}

int KVTHIDFramework::sendMacro(const std::optional<KVTHIDMacroData>& record, KVTHIDDeviceType type,
                               std::uint8_t deviceID, KVTHIDSendCompletion completion) {
    return build(record, type, deviceID, &KVTHIDFrameBuilder::macroFrame, std::move(completion));
}

void KVTHIDFramework::sendDataToFirmware(ByteView frame, KVTHIDSendCompletion completion) {
    // The smallest frame accepted has five bytes: type, device id, command, L and one more. The
    // later steps read the first four without checking. This failure is reported directly, before
    // the function returns.
    if (frame.size() <= 4) {
        kvtLogFailure(kvtFormat("❌ Invalid data or insufficient length: %zu", frame.size()));
        if (completion) {
            completion(
                KVTHIDError{KVTHIDErrorCode::invalidFrame, "Invalid data or insufficient length"});
        }
        return;
    }
    // The frame is copied because the caller's view may be gone when the task runs. The weak
    // lifetime_ pointer tells whether this object still exists; if not, the frame is dropped and
    // the completion is not called. The lambda is mutable so that the completion can be moved on.
    loop_.post([this, alive = std::weak_ptr<int>(lifetime_),
                frame = Bytes(frame.begin(), frame.end()),
                completion = std::move(completion)]() mutable {
        if (alive.lock()) {
            sendOnLoop(frame, std::move(completion));
        }
    });
}

void KVTHIDFramework::sendOnLoop(const Bytes& frame, KVTHIDSendCompletion completion) {
    const std::uint8_t deviceID = frame[1];
    // Ids 0x00 and 0xFF are refused here for every link, so usable ids run from 0x01 to 0xFE.
    if (deviceID == 0x00 || deviceID == 0xFF) {
        kvtLogFailure(kvtFormat("❌ Invalid device ID: 0x%02X", deviceID));
        if (completion) {
            completion(KVTHIDError{KVTHIDErrorCode::invalidFrame,
                                   kvtFormat("Invalid device ID: 0x%02X", deviceID)});
        }
        return;
    }
    // Type and device id are cut off here, so from now on the command is at index 0 and L at index
    // 1. That is why the type is still read from frame in the call below.
    auto deviceFrame = KVTHIDFramePackager::workingBuffer(frame);
    kvtLog(kvtFormat("📤 Sending to device ID:0x%02X, command:0x%02X, length:%d", deviceID,
                     deviceFrame[0], deviceFrame[1]));
    sendDataToFW(std::move(deviceFrame), static_cast<KVTHIDDeviceType>(frame[0]), deviceID,
                 std::move(completion));
}

void KVTHIDFramework::sendDataToFW(Bytes deviceFrame, KVTHIDDeviceType type, std::uint8_t deviceID,
                                   KVTHIDSendCompletion completion) {
    const std::size_t length = deviceFrame[1];
    kvtLog(kvtFormat("Prepare to send data to the device type:%d ID:%02X", static_cast<int>(type),
                     deviceID));
    // Taking L bytes is within bounds because workingBuffer makes the buffer at least that long.
    kvtLog(kvtFormat("Data content: %s", kvtHex(ByteView(deviceFrame).first(length)).c_str()));
    // Logs first, since the error is moved into the completion afterwards. It refers to completion
    // by reference and so must not be used once completion has been moved into job.done.
    auto fail = [&completion](KVTHIDError error) {
        kvtLogFailure(error.localizedDescription);
        if (completion) {
            completion(std::move(error));
        }
    };

    // Stays null for Bluetooth; the code below uses that to choose between the links.
    ZKUHidTransport* hid = nullptr;
    switch (type) {
        case KVTHIDDeviceType::hid1K:
            hid = &hid1K_;
            break;
        case KVTHIDDeviceType::hid8K:
            hid = &hid8K_;
            break;
        case KVTHIDDeviceType::wired:
            hid = &hidWire_;
            break;
        case KVTHIDDeviceType::bluetooth:
            break;
        // hidD8K ends here as well: its reports can be received, but there is no link to send on.
        default:
            return fail(KVTHIDError::deviceNotConnected());
    }
    if (!isDeviceConnected(type)) {
        return fail(KVTHIDError::deviceNotConnected());
    }
    std::string address;
    if (type == KVTHIDDeviceType::bluetooth) {
        // The flag alone is not enough, because the list must have an entry to take the address
        // from.
        if (bluetoothPeripherals_.empty()) {
            return fail({KVTHIDErrorCode::deviceNotConnected, "incorrect Bluetooth device！"});
        }
        // The address is fixed now and copied into the steps, so a device that connects later does
        // not redirect a queued job. The device id plays no part in choosing a Bluetooth target.
        address = bluetoothPeripherals_.back().address;
    }
    // Changes deviceFrame by storing the check value. Without a package an error is set, so it can
    // be dereferenced below.
    auto packaging = KVTHIDFramePackager::package(deviceFrame, type);
    if (!packaging.package) {
        return fail(std::move(*packaging.error));
    }

    PacedSender::Job job;
    // One step per write, in packaging order, so a macro's reports keep their sequence. Each step
    // owns its bytes but holds the link by pointer, so the link must outlive the job.
    for (auto& write : packaging.package->writes) {
        std::function<int()> step;
        if (hid != nullptr) {
            step = [hid, bytes = std::move(write.bytes), deviceID] {
                return hid->sendData(bytes, deviceID);
            };
        } else {
            step = [bluetooth = &bluetooth_, bytes = std::move(write.bytes), address] {
                return bluetooth->sendData(bytes, address);
            };
        }
        // The pause travels with its step and paces the device after that write; it is still
        // readable because just the bytes were moved out of write.
        job.steps.push_back({std::move(step), write.pauseAfter});
    }
    // Ends the send on either link: the completion gets an error or nullopt. It is moved in here,
    // after the last use of fail.
    job.done = [doneLog = std::move(packaging.package->doneLog),
                completion = std::move(completion)](int result) {
        if (result != kIOReturnSuccess) {
            // The raw status is kept in the error next to its text. The cast prints a negative
            // status as eight hex digits, so -1 reads 0xFFFFFFFF.
            KVTHIDError error{KVTHIDErrorCode::writeFailed,
                              kvtFormat("Write failed: 0x%08X", static_cast<unsigned>(result)),
                              result};
            kvtLogFailure(error.localizedDescription);
            if (completion) {
                completion(std::move(error));
            }
            return;
        }
        // Empty for wired poll rate frames, which finish without a log line.
        if (!doneLog.empty()) {
            kvtLog(doneLog);
        }
        if (completion) {
            completion(std::nullopt);
        }
    };
    // The job must go to the sender of the link that its steps write to.
    auto& sender = hid != nullptr ? hid->sender() : bluetooth_.sender();
    sender.enqueue(std::move(job));
}

}  // namespace quorvel

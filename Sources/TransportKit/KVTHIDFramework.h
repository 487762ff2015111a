#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Ports/RunLoop.h"
#include "TransportKit/BoundedByteWindow.h"
#include "TransportKit/KVTHIDDeviceTable.h"
#include "TransportKit/KVTHIDProtocol.h"
#include "TransportKit/KVTHIDQueryRegistry.h"
#include "TransportKit/KVTHIDTypes.h"
#include "TransportKit/ZKUBluetoothManager.h"
#include "TransportKit/ZKUMacHid.h"
#include "TransportKit/ZKUMacHid8K.h"
#include "TransportKit/ZKUMacHidWire.h"

namespace quorvel {

class BleCentral;
class HidManager;

// The framework's listener; called on the run loop.
class KVTHIDFrameworkDelegate {
  public:
    virtual ~KVTHIDFrameworkDelegate() = default;
    // A HID report's device record, a removal message, or a Bluetooth notification as it came.
    virtual void hidFrameworkDidReceiveData(ByteView) {}
    virtual void hidFrameworkDidReceiveOSD(const KVTHIDOSDData&) {}
};

// Exactly one of record and error is set.
template <typename Record>
using KVTHIDQueryCompletion =
    std::function<void(std::optional<Record> record, std::optional<KVTHIDError> error)>;

// The entry point of the transport framework: opens the 1K, 8K and wired HID links and the
// Bluetooth LE link, keeps which device types are connected and which devices each HID link has
// seen, turns reports into device records, OSD events and query answers, and sends frames.
class KVTHIDFramework final : private ZKUHidTransportDelegate, private ZKUBluetoothManagerDelegate {
  public:
    struct Options {
        RunLoop::Duration queryTimeout = std::chrono::seconds(2);
        // Bytes of the latest reports kept per HID link.
        std::size_t cacheCapacity = 4096;
        // Logs every received report; off by default, as reports arrive up to 8000 times a second.
        bool traceReports = false;
    };

    static constexpr std::size_t hidTypeCount = 4;

    // Runs on `loop`'s thread and must be destroyed there. `central` may be null (no Bluetooth).
    KVTHIDFramework(HidManager& hidManager, BleCentral* central, RunLoop& loop);
    KVTHIDFramework(HidManager& hidManager, BleCentral* central, RunLoop& loop, Options options);
    KVTHIDFramework(const KVTHIDFramework&) = delete;
    KVTHIDFramework& operator=(const KVTHIDFramework&) = delete;
    ~KVTHIDFramework() override;

    // The process's framework over the installed HID manager, Bluetooth central and main run loop;
    // created on the first call.
    static KVTHIDFramework& sharedFramework();
    // Destroys the shared framework (before main tears the ports down).
    static void releaseSharedFramework();

    std::string description() const;
    void setDelegate(std::weak_ptr<KVTHIDFrameworkDelegate> delegate);

    // Any thread.
    bool isDeviceConnected(KVTHIDDeviceType type) const;
    void startMonitoringDevices();
    void configureBluetoothDeviceNames(std::vector<std::string> names);
    const std::vector<std::string>& customBluetoothDeviceNames() const {
        return customBluetoothDeviceNames_;
    }
    static std::string queryKeyForCommand(std::uint8_t command, KVTHIDDeviceType type,
                                          std::uint8_t deviceID);
    // The receive dispatcher: an OSD event, or the answer to the query pending for the report's
    // command, type and id. `report` is the whole report as the device sent it.
    void parseAndDispatchReceivedData(ByteView report, KVTHIDDeviceType type,
                                      std::uint8_t deviceID);

    // Queries: nothing is sent; the next report of the device with the query's command answers.
    // A query on a type that is not connected completes at once, on the caller's thread.
    void queryFirmwareVersion(KVTHIDDeviceType type, std::uint8_t deviceID,
                              KVTHIDQueryCompletion<KVTHIDFirmwareVersion> completion);
    void queryProfileID(KVTHIDDeviceType type, std::uint8_t deviceID,
                        KVTHIDQueryCompletion<KVTHIDProfileIDData> completion);
    void querySensorSetting(std::uint8_t profile, KVTHIDDeviceType type, std::uint8_t deviceID,
                            KVTHIDQueryCompletion<KVTHIDSensorData> completion);
    void queryLight(std::uint8_t profile, KVTHIDDeviceType type, std::uint8_t deviceID,
                    KVTHIDQueryCompletion<KVTHIDLightData> completion);
    void queryPollRate(std::uint8_t profile, KVTHIDDeviceType type, std::uint8_t deviceID,
                       KVTHIDQueryCompletion<KVTHIDPollRateData> completion);
    void queryKeys(std::uint8_t profile, KVTHIDDeviceType type, std::uint8_t deviceID,
                   KVTHIDQueryCompletion<KVTHIDButtonData> completion);
    void queryMacro(std::uint8_t macroIndex, KVTHIDDeviceType type, std::uint8_t deviceID,
                    KVTHIDQueryCompletion<KVTHIDMacroData> completion);

    // Builders: 1 handed to sendDataToFirmware, 0 no record, -1 wrong encoding length, -2 type not
    // connected. Any thread; `completion` runs on the loop once the frame is written or given up.
    int sendProfileID(const std::optional<KVTHIDProfileIDData>& record, KVTHIDDeviceType type,
                      std::uint8_t deviceID, KVTHIDSendCompletion completion = {});
    int sendSensorSetting(const std::optional<KVTHIDSensorData>& record, KVTHIDDeviceType type,
                          std::uint8_t deviceID, KVTHIDSendCompletion completion = {});
    int sendLight(const std::optional<KVTHIDLightData>& record, KVTHIDDeviceType type,
                  std::uint8_t deviceID, KVTHIDSendCompletion completion = {});
    int sendPollRate(const std::optional<KVTHIDPollRateData>& record, KVTHIDDeviceType type,
                     std::uint8_t deviceID, KVTHIDSendCompletion completion = {});
    int sendKeys(const std::optional<KVTHIDButtonData>& record, KVTHIDDeviceType type,
                 std::uint8_t deviceID, KVTHIDSendCompletion completion = {});
    int sendMacro(const std::optional<KVTHIDMacroData>& record, KVTHIDDeviceType type,
                  std::uint8_t deviceID, KVTHIDSendCompletion completion = {});
    // Any frame (device type, device id, device frame); written on the loop by the link's sender.
    // A frame of 4 bytes or fewer completes at once with an error, on the caller's thread.
    void sendDataToFirmware(ByteView frame, KVTHIDSendCompletion completion = {});

    // Loop thread.
    Bytes cacheData(KVTHIDDeviceType type) const;
    std::vector<KVTHIDDeviceTable::Record> deviceTable(KVTHIDDeviceType type) const;
    std::string connectedBluetoothDeviceName() const;
    std::size_t pendingQueryCount() const { return queries_.pendingCount(); }

    ZKUMacHid& hid1KManager() { return hid1K_; }
    ZKUMacHid8K& hid8KManager() { return hid8K_; }
    ZKUMacHidWire& hidWireManager() { return hidWire_; }
    ZKUBluetoothManager& bluetoothManager() { return bluetooth_; }

  private:
    void hidTransportDidRecvData(KVTHIDDeviceType type, ByteView report,
                                 std::uint8_t deviceID) override;
    void hidTransportDidMatch(KVTHIDDeviceType type, std::uint8_t deviceID) override;
    void hidTransportDidRemove(KVTHIDDeviceType type, std::uint8_t deviceID) override;
    void bluetoothManagerDidConnectDevice(const BlePeripheralInfo& peripheral) override;
    void bluetoothManagerDidDisconnectDevice(const BlePeripheralInfo& peripheral) override;
    void bluetoothManagerDidReceiveData(ByteView data,
                                        const BlePeripheralInfo& peripheral) override;

    template <typename Record>
    void query(std::uint8_t command, KVTHIDDeviceType type, std::uint8_t deviceID,
               KVTHIDQueryCompletion<Record> completion, const std::string& logText);
    template <typename Record>
    int build(const std::optional<Record>& record, KVTHIDDeviceType type, std::uint8_t deviceID,
              Bytes (*frame)(const Record&, KVTHIDDeviceType, std::uint8_t),
              KVTHIDSendCompletion completion);
    void sendOnLoop(const Bytes& frame, KVTHIDSendCompletion completion);
    void sendDataToFW(Bytes deviceFrame, KVTHIDDeviceType type, std::uint8_t deviceID,
                      KVTHIDSendCompletion completion);
    void notifyData(ByteView bytes);
    void setConnected(KVTHIDDeviceType type, bool connected);

    RunLoop& loop_;
    const Options options_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);  // guards tasks posted to the loop
    std::weak_ptr<KVTHIDFrameworkDelegate> delegate_;
    std::vector<std::string> customBluetoothDeviceNames_;

    std::array<std::atomic<std::uint8_t>, 5> connectedFlags_{};  // by type - 0x80
    // Per HID link, in the order 1K, wired, D8K, 8K.
    std::array<std::set<std::uint8_t>, hidTypeCount> connectedIDs_;
    std::array<KVTHIDDeviceTable, hidTypeCount> deviceTables_{};
    std::vector<BoundedByteWindow> caches_;
    // Ready Bluetooth peripherals in the order they connected; writes go to the latest one.
    std::vector<BlePeripheralInfo> bluetoothPeripherals_;
    KVTHIDQueryRegistry queries_;

    // Last: stopped first at teardown, while everything they call into still exists.
    ZKUMacHid hid1K_;
    ZKUMacHid8K hid8K_;
    ZKUMacHidWire hidWire_;
    ZKUBluetoothManager bluetooth_;
};

}  // namespace quorvel

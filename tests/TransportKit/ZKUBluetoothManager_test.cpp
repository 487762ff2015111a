/*
 * Drives the Bluetooth manager against a simulated central and a run loop turned by hand. A test
 * changes the central or a peripheral, runs the loop so that the manager sees the change, then
 * reads the outcome from the recorded delegate events, the peripheral's writes or the manager's
 * own state. Nothing the central reports can be expected at the manager until the loop has run.
 * Sending, in contrast, is checked straight from its return code and the recorded writes.
 */
#include "TransportKit/ZKUBluetoothManager.h"

#include <gtest/gtest.h>

#include "Simulated/SimulatedBleCentral.h"
#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

// Keeps the three kinds of callback in one list, so tests can compare their order and also notice
// an unwanted one. Data events record the length and sender, not the bytes.
class BluetoothEventRecorder final : public ZKUBluetoothManagerDelegate {
  public:
    std::vector<std::string> events;
    void bluetoothManagerDidConnectDevice(const BlePeripheralInfo& p) override {
        events.push_back("connected " + p.address);
    }
    void bluetoothManagerDidDisconnectDevice(const BlePeripheralInfo& p) override {
        events.push_back("disconnected " + p.address);
    }
    void bluetoothManagerDidReceiveData(ByteView data, const BlePeripheralInfo& p) override {
        events.push_back("data " + std::to_string(data.size()) + " " + p.address);
    }
};

class ZKUBluetoothManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        manager.setDelegate(&listener);
        // The names are set before the loop first runs, so they are already in place when scanning
        // starts.
        manager.setTargetDeviceNames({"TRV_KEQW4N-1", "TRV_KEQW4N-2"});
        loop.runPending();  // the central's state arrives: powered on, scanning starts
    }

    // Only makes the peripheral known to the central; a test still has to advertise it before the
    // manager connects. The default name is one of the targets.
    std::shared_ptr<SimulatedBlePeripheral> peripheral(const std::string& address,
                                                       const std::string& name = "TRV_KEQW4N-1") {
        auto p = std::make_shared<SimulatedBlePeripheral>(address, name);
        central.addPeripheral(p);
        return p;
    }

    // One run of the loop carries a suitable target all the way from being seen to being ready, so
    // tests can send right after this.
    void advertise(const std::shared_ptr<SimulatedBlePeripheral>& p) {
        central.advertise(p);
        loop.runPending();
    }

    // Lists the sizes in the order written. Writes pile up over a whole test, so a later send adds
    // to the earlier entries.
    std::vector<std::size_t> chunkSizes(const SimulatedBlePeripheral& p) {
        std::vector<std::size_t> sizes;
        for (const auto& write : p.writes()) {
            sizes.push_back(write.value.size());
        }
        return sizes;
    }

    // The loop and central stand before the manager because members are built in order of
    // declaration and its constructor takes both; they also outlive it on destruction.
    ManualRunLoop loop;
    SimulatedBleCentral central;
    ZKUBluetoothManager manager{&central, loop};
    BluetoothEventRecorder listener;
};

TEST_F(ZKUBluetoothManagerTest, ConnectsToTargetsAndIsReadyOnceBothCharacteristicsAreFound) {
    ASSERT_TRUE(central.isScanning());
    const auto other = peripheral("00:00:00:00:00:09", "Someone else");
    advertise(other);
    EXPECT_EQ(central.connectRequests(other->address()), 0U);

    const auto target = peripheral("00:00:00:00:00:01");
    advertise(target);
    EXPECT_TRUE(manager.isReady(target->address()));
    EXPECT_TRUE(target->notifying("FEE4"));
    EXPECT_EQ(listener.events, std::vector<std::string>{"connected 00:00:00:00:00:01"});

    // Further advertisements of a connected target ask for nothing more.
    advertise(target);
    EXPECT_EQ(central.connectRequests(target->address()), 1U);
    EXPECT_EQ(listener.events.size(), 1U);

    // A peripheral without the notify characteristic never becomes ready and takes no writes.
    const auto partial = peripheral("00:00:00:00:00:02", "TRV_KEQW4N-2");
    // Offers the write characteristic FEE3 but not FEE4, the one that notifies.
    partial->setServices({{"FEE0", {"FEE3"}}});
    advertise(partial);
    EXPECT_TRUE(central.isConnected(partial->address()));
    EXPECT_FALSE(manager.isReady(partial->address()));
    // The link is up, so the answer is "not ready" and not "no device". The delegate hears nothing
    // of this peripheral either: "connected" is reported for a usable device, not for a bare link.
    EXPECT_EQ(manager.sendData(Bytes{1, 2}, partial->address()), kIOReturnNotReady);
    EXPECT_TRUE(partial->writes().empty());
    EXPECT_EQ(listener.events.size(), 1U);
}

TEST_F(ZKUBluetoothManagerTest, WritesGoInChunksToTheAddressedPeripheral) {
    const auto first = peripheral("00:00:00:00:00:01");
    const auto twin = peripheral("00:00:00:00:00:02");  // same name, other device
    advertise(first);
    advertise(twin);
    // With a limit of 20 bytes, 45 bytes need three writes: 20, 20 and the remaining 5.
    const Bytes data(45, 0x5A);

    first->setMaximumWriteLength(20);
    ASSERT_EQ(manager.sendData(data, first->address()), kIOReturnSuccess);
    EXPECT_EQ(chunkSizes(*first), (std::vector<std::size_t>{20, 20, 5}));
    EXPECT_TRUE(twin->writes().empty());
    EXPECT_EQ(first->writes()[0].characteristic, "FEE3");

    // An unknown maximum (0) falls back to 20 bytes.
    ASSERT_EQ(manager.sendData(data, twin->address()), kIOReturnSuccess);
    EXPECT_EQ(chunkSizes(*twin), (std::vector<std::size_t>{20, 20, 5}));

    twin->setMaximumWriteLength(182);
    ASSERT_EQ(manager.sendData(data, twin->address()), kIOReturnSuccess);
    // The whole buffer fits under 182, so it goes out as one write. Only the last size is checked
    // because the three from the previous send are still in the list.
    EXPECT_EQ(chunkSizes(*twin).back(), 45U);

    // Empty data and an empty address are bad arguments, whereas a well-formed address that nobody
    // is connected under is a missing device.
    EXPECT_EQ(manager.sendData({}, first->address()), kIOReturnBadArgument);
    EXPECT_EQ(manager.sendData(data, ""), kIOReturnBadArgument);
    EXPECT_EQ(manager.sendData(data, "00:00:00:00:00:07"), kIOReturnNoDevice);

    first->setFailWrites(true);
    EXPECT_EQ(manager.sendData(data, first->address()), kIOReturnError);
    // These three sizes are left from the first send; the failed one added none.
    EXPECT_EQ(chunkSizes(*first).size(), 3U);  // nothing after the refused chunk
}

TEST_F(ZKUBluetoothManagerTest, OnlyNonEmptyNotifyValuesArePassedOn) {
    const auto target = peripheral("00:00:00:00:00:01");
    advertise(target);
    central.notify(target, "FEE4", Bytes{1, 2, 3});
    central.notify(target, "FEE4", Bytes{});
    // FEE3 is the characteristic for writing, so a value arriving from it is not passed on even
    // though it is not empty.
    central.notify(target, "FEE3", Bytes{4});
    loop.runPending();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"connected 00:00:00:00:00:01",
                                                         "data 3 00:00:00:00:00:01"}));
}

TEST_F(ZKUBluetoothManagerTest, PowerOffDisconnectsEveryPeripheralAndPowerOnReconnects) {
    const auto first = peripheral("00:00:00:00:00:01");
    const auto second = peripheral("00:00:00:00:00:02", "TRV_KEQW4N-2");
    advertise(first);
    advertise(second);
    // Drops the two "connected" entries, leaving the power-off events to be compared alone.
    listener.events.clear();

    central.setState(BleCentralState::poweredOff);
    loop.runPending();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"disconnected 00:00:00:00:00:01",
                                                         "disconnected 00:00:00:00:00:02"}));
    EXPECT_TRUE(manager.connectedPeripherals().empty());
    // The manager has forgotten the peripheral altogether, hence "no device" and not "not ready".
    EXPECT_EQ(manager.sendData(Bytes{1}, first->address()), kIOReturnNoDevice);

    // Back on: a target the system holds connected is taken up, the others when they advertise.
    listener.events.clear();
    // The flag marks the peripheral as already connected in the system. That is why it is reported
    // below without advertising, while the first one has to advertise again.
    central.addPeripheral(second, true);
    central.setState(BleCentralState::poweredOn);
    loop.runPending();
    EXPECT_TRUE(central.isScanning());
    EXPECT_EQ(listener.events, std::vector<std::string>{"connected 00:00:00:00:00:02"});
    advertise(first);
    EXPECT_EQ(manager.connectedPeripherals().size(), 2U);
}

TEST_F(ZKUBluetoothManagerTest, DroppedConnectionsAreReportedAndTargetsKeptOnEmptyLists) {
    const auto target = peripheral("00:00:00:00:00:01");
    advertise(target);
    central.dropConnection(target, "link lost");
    loop.runPending();
    EXPECT_EQ(listener.events.back(), "disconnected 00:00:00:00:00:01");
    EXPECT_FALSE(manager.isReady(target->address()));

    // An empty list does not clear the targets; the names set before stay in force.
    manager.startScanningForDevices({});
    EXPECT_EQ(manager.targetDeviceNames(),
              (std::vector<std::string>{"TRV_KEQW4N-1", "TRV_KEQW4N-2"}));
    manager.stopScanning();
    EXPECT_FALSE(central.isScanning());
    advertise(target);  // not scanning: unseen
    EXPECT_FALSE(central.isConnected(target->address()));
}

// Uses no fixture, since the fixture always supplies a central. With a null one, asking for a scan
// must be harmless, power reads as off, and with no peripheral known every address is a missing
// device.
TEST(ZKUBluetoothManagerWithoutCentralTest, StaysEmptyAndRefusesWrites) {
    ManualRunLoop loop;
    ZKUBluetoothManager manager(nullptr, loop);
    manager.startScanningForDevices({"TRV_KEQW4N-1"});
    EXPECT_FALSE(manager.isPoweredOn());
    EXPECT_EQ(manager.sendData(Bytes{1}, "00:00:00:00:00:01"), kIOReturnNoDevice);
}

}  // namespace
}  // namespace quorvel

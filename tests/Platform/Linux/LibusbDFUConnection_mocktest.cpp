#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <future>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "Device/Managers/HeadsetManagerFixture.h"
#include "Firmware/HeadsetCorvaneFWUpgradeManager.h"
#include "MockSupport/EmulatedUsbDevice.h"
#include "MockSupport/Testbed.h"
#include "Platform/Linux/LibusbDFUConnection.h"
#include "Simulated/SimulatedUpdateModeDevice.h"
#include "Support/EventDeadline.h"
#include "Support/FakeFirmwareDeviceManagerHooks.h"
#include "Support/FirmwareTestFolder.h"
#include "Support/UpgradeRecorder.h"
#include "Support/VirtualClock.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using test::EmulatedUpdateModeDevice;
using test::UsbInterface;
using test::UsbWireTransfer;
using Kind = UsbWireTransfer::Kind;

constexpr std::int32_t kVendor = 0x248A;
constexpr std::int32_t kProduct = 0x90DB;

// The transfers of one kind, in order.
std::vector<UsbWireTransfer> only(const std::vector<UsbWireTransfer>& traffic, Kind kind) {
    std::vector<UsbWireTransfer> picked;
    for (const auto& transfer : traffic) {
        if (transfer.kind == kind) {
            picked.push_back(transfer);
        }
    }
    return picked;
}

class LibusbDFUConnectionMockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const auto missing = test::Testbed::missingKernelFacility()) {
            GTEST_SKIP() << *missing;
        }
    }

    LibusbDFUConnectionMockTest() {
        // libusb looks for the usbfs folder once per process, when it starts.
        testbed.makeFolder("dev/bus/usb");
        provider = std::make_unique<LibusbDFUProvider>();
    }

    std::shared_ptr<SimulatedUpdateModeDevice> bootloader(std::int32_t product = kProduct) {
        return std::make_shared<SimulatedUpdateModeDevice>(clock, kVendor, product);
    }

    std::unique_ptr<EmulatedUpdateModeDevice> plugged(
        const std::shared_ptr<SimulatedUpdateModeDevice>& device,
        const std::vector<UsbInterface>& interfaces = test::updateModeInterfaces(),
        std::uint8_t commandOut = 0x01, std::uint8_t replyIn = 0x81) {
        auto emulated = std::make_unique<EmulatedUpdateModeDevice>(testbed, device, interfaces,
                                                                   commandOut, replyIn);
        emulated->plug();
        return emulated;
    }

    test::Testbed testbed;
    SteadyClock clock;
    std::unique_ptr<LibusbDFUProvider> provider;
};

// The pipes are the bulk pair of the first interface that has both directions; a later bulk pipe
// of a direction replaces an earlier one. The interface is claimed while open, and released.
TEST_F(LibusbDFUConnectionMockTest, OpensTheBulkPipesOfTheFirstInterfaceThatHasBoth) {
    struct Case {
        const char* name;
        std::vector<UsbInterface> interfaces;
        USBDFUOpenStatus status;
        USBHandle handle;
    };
    const std::vector<Case> cases{
        {"one bulk pair",
         test::updateModeInterfaces(),
         USBDFUOpenStatus::opened,
         {0x81, 0x01, 64, 64, 0, 0}},
        {"an interface without an IN pipe first, then two OUT pipes",
         {UsbInterface{{{0x02, 2, 64}, {0x83, 3, 8}}},
          UsbInterface{{{0x84, 2, 512}, {0x05, 2, 64}, {0x06, 2, 256}}}},
         USBDFUOpenStatus::opened,
         {0x84, 0x06, 512, 256, 0, 1}},
        {"interrupt pipes only",
         {UsbInterface{{{0x81, 3, 64}, {0x01, 3, 64}}}},
         USBDFUOpenStatus::noBulkInterface,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto device = bootloader();
        const auto emulated = plugged(device, c.interfaces, c.handle.pipeOut, c.handle.pipeIn);
        const auto connection = provider->makeConnection(kVendor, kProduct);
        ASSERT_EQ(connection->open(), c.status) << describe(connection->open());
        if (c.status != USBDFUOpenStatus::opened) {
            EXPECT_FALSE(connection->isOpen());
            EXPECT_TRUE(only(emulated->node().wireTraffic(), Kind::claim).empty());
            emulated->unplug();
            continue;
        }
        const auto handle = connection->usbHandle();
        ASSERT_TRUE(handle);
        EXPECT_EQ(handle->pipeIn, c.handle.pipeIn);
        EXPECT_EQ(handle->pipeOut, c.handle.pipeOut);
        EXPECT_EQ(handle->maxPacketSizeIn, c.handle.maxPacketSizeIn);
        EXPECT_EQ(handle->maxPacketSizeOut, c.handle.maxPacketSizeOut);
        EXPECT_EQ(handle->interfaceNumber, c.handle.interfaceNumber);
        EXPECT_TRUE(emulated->node().isClaimed());

        // Transfers go to the chosen pipes: an item out, its answer in.
        ASSERT_EQ(connection->write(Bytes{0x48, 0, 0}, 1s), 3);
        std::array<std::uint8_t, 64> answer{};
        ASSERT_GT(connection->read(answer, 1s), 0);
        EXPECT_EQ(answer[0], 0x48);
        const auto traffic = emulated->node().wireTraffic();
        const auto out = only(traffic, Kind::bulkOut);
        ASSERT_EQ(out.size(), 1U);
        EXPECT_EQ(out[0].endpoint, c.handle.pipeOut);
        const auto in = only(traffic, Kind::bulkIn);
        ASSERT_EQ(in.size(), 1U);
        EXPECT_EQ(in[0].endpoint, c.handle.pipeIn);

        connection->close();
        EXPECT_FALSE(emulated->node().isClaimed());
        EXPECT_TRUE(emulated->node().unknownRequests().empty());
        emulated->unplug();
    }
}

// Exactly one device of the pair is opened: two of them are refused without claiming either, and
// a device of another product is not taken for it.
TEST_F(LibusbDFUConnectionMockTest, OpensOnlyTheOneDeviceOfThePair) {
    const auto other = plugged(bootloader(0x1005));
    const auto absent = provider->makeConnection(kVendor, kProduct);
    EXPECT_EQ(absent->open(), USBDFUOpenStatus::noDevice);

    const auto first = plugged(bootloader());
    const auto second = plugged(bootloader());
    const auto connection = provider->makeConnection(kVendor, kProduct);
    EXPECT_EQ(connection->open(), USBDFUOpenStatus::severalDevices);
    EXPECT_FALSE(connection->isOpen());
    for (const auto* device : {first.get(), second.get(), other.get()}) {
        EXPECT_TRUE(device->node().wireTraffic().empty());
    }

    second->unplug();
    EXPECT_EQ(connection->open(), USBDFUOpenStatus::opened);
    EXPECT_TRUE(first->node().isClaimed());
    // Open already: not searched again, nothing claimed twice.
    EXPECT_EQ(connection->open(), USBDFUOpenStatus::opened);
    EXPECT_EQ(only(first->node().wireTraffic(), Kind::claim).size(), 1U);
}

// A silent device ends a read after its time limit, and a vendor request goes out as one control
// transfer of the right type.
TEST_F(LibusbDFUConnectionMockTest, ReadsEndAtTheirTimeLimitAndRequestsGoAsVendorControl) {
    const auto device = bootloader();
    const auto emulated = plugged(device);
    const auto connection = provider->makeConnection(kVendor, kProduct);
    ASSERT_EQ(connection->open(), USBDFUOpenStatus::opened);

    std::array<std::uint8_t, 64> buffer{};
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(connection->read(buffer, 300ms), UsbResult::timedOut);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, 300ms);
    EXPECT_LT(waited, 3s);
    // The read's URB was taken back: the next answer goes to the next read.
    ASSERT_EQ(connection->write(Bytes{0x49, 0, 0}, 1s), 3);
    ASSERT_GT(connection->read(buffer, 1s), 0);
    EXPECT_EQ(buffer[0], 0x49);

    EXPECT_EQ(connection->deviceRequest(0xA0, 0x1234, Bytes{1, 2, 3}, 1s), 3);
    const auto control = only(emulated->node().wireTraffic(), Kind::control);
    ASSERT_EQ(control.size(), 1U);
    EXPECT_EQ(control[0].data, (Bytes{0x40, 0xA0, 0x34, 0x12, 0, 0, 3, 0, 1, 2, 3}));
}

// A device that goes away while a read waits ends that read at once, and every later call, until
// the connection is closed.
TEST_F(LibusbDFUConnectionMockTest, ADeviceThatVanishesMidTransferFailsEveryCall) {
    const auto device = bootloader();
    const auto emulated = plugged(device);
    const auto connection = provider->makeConnection(kVendor, kProduct);
    ASSERT_EQ(connection->open(), USBDFUOpenStatus::opened);

    auto pending = std::async(std::launch::async, [&] {
        std::array<std::uint8_t, 64> buffer{};
        const auto started = std::chrono::steady_clock::now();
        const int result = connection->read(buffer, testing::eventDeadline);
        return std::make_pair(result, std::chrono::steady_clock::now() - started);
    });
    ASSERT_TRUE(test::waitForThreads([&] { return emulated->node().inFlightCount() > 0; }));
    device->vanish();
    emulated->unplug();
    const auto [result, waited] = pending.get();
    EXPECT_EQ(result, UsbResult::noDevice);
    EXPECT_LT(waited, testing::eventDeadline) << "ended by its time limit, not by the device going";

    std::array<std::uint8_t, 64> buffer{};
    EXPECT_EQ(connection->write(Bytes{0x48, 0, 0}, 1s), UsbResult::noDevice);
    EXPECT_EQ(connection->read(buffer, 1s), UsbResult::noDevice);
    connection->close();
    EXPECT_FALSE(connection->isOpen());
}

// A Corvane dongle upgrade, from the image file to the checksum and the reboot, over libusb to
// the emulated bootloader that appears when the dongle is told to enter its update mode.
TEST_F(LibusbDFUConnectionMockTest, ADongleUpgradeRunsEndToEndOverLibusb) {
    VirtualClock engineClock;
    const auto device = std::make_shared<SimulatedUpdateModeDevice>(engineClock, kVendor, kProduct);
    EmulatedUpdateModeDevice emulated(testbed, device);
    FakeFirmwareDeviceManagerHooks hooks;
    hooks.runOnAcknowledge([&] { emulated.plug(); });
    HeadsetCorvaneFWUpgradeManager manager(hooks, *provider, engineClock);
    FirmwareTestFolder folder;
    Bytes image = FirmwareTestFolder::pattern(40000);
    image[32800] = HeadsetCorvaneFWUpgradeManager::BIN_FILE_TYPE_DONGLE;
    const auto path = folder.write("corvane-dongle.img", image);
    UpgradeRecorder<HeadsetCorvaneUpgradeStatusEnum> recorder(engineClock);

    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(manager.upgradeDongle(path, recorder.callback(), recorder.outcomeCallback()),
              FWUpgradeRequestResult::started);
    const auto outcome = recorder.waitForOutcome();
    const auto took = std::chrono::steady_clock::now() - started;

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->succeeded);
    EXPECT_EQ(outcome->status, HeadsetCorvaneUpgradeStatusEnum::dongleUpgradeSuccess);
    EXPECT_EQ(device->image(SimulatedUpdateModeDevice::Target::dongle), image);
    EXPECT_TRUE(device->checksumConfirmed(SimulatedUpdateModeDevice::Target::dongle));
    EXPECT_EQ(device->rebootCount(SimulatedUpdateModeDevice::Target::dongle), 1);
    // Every item went out on the bulk OUT pipe and was answered on the IN pipe.
    const auto traffic = emulated.node().wireTraffic();
    const auto out = only(traffic, Kind::bulkOut);
    EXPECT_EQ(out.size(), device->packets().size());
    for (const auto& transfer : out) {
        EXPECT_EQ(transfer.endpoint, 0x01);
    }
    EXPECT_EQ(only(traffic, Kind::bulkIn).size(), out.size());
    // The rebooted dongle has left; the connection let go of it all the same.
    EXPECT_FALSE(device->isPresent());
    EXPECT_EQ(only(traffic, Kind::release).size(), 1U);
    EXPECT_FALSE(emulated.node().isClaimed());
    EXPECT_TRUE(emulated.node().unknownRequests().empty());
    std::cout << "[ measured ] dongle upgrade of " << image.size() << " bytes over libusb: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
}

}  // namespace
}  // namespace quorvel

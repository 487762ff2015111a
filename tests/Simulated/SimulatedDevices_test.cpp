/*
 * Checks the set of simulated devices that can take the place of real hardware. The environment
 * decides whether a set is made; device managers then find its headsets through the simulated HID
 * manager, and a dongle sent into update mode shows up on the simulated raw USB. All parts of one
 * set are linked, so a command answered by a headset changes what its USB connection finds.
 */
#include "Simulated/SimulatedDevices.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>

#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"
#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Device/Managers/HeadsetCorvaneDeviceManager.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Device/Managers/HeadsetRondel3DeviceManager.h"
#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

TEST(SimulatedDevicesTest, TheEnvironmentChoosesSimulatedDevices) {
    ::unsetenv("QUORVEL_DEVICES");
    // Both an unset variable and a value other than \"simulated\" give no set.
    EXPECT_EQ(makeSimulatedDevicesIfRequested(), nullptr);
    ::setenv("QUORVEL_DEVICES", "hardware", 1);
    EXPECT_EQ(makeSimulatedDevicesIfRequested(), nullptr);
    ::setenv("QUORVEL_DEVICES", "simulated", 1);
    const auto devices = makeSimulatedDevicesIfRequested();
    ::unsetenv("QUORVEL_DEVICES");
    // The variable is already cleared at this point, so an assertion that ends the test early does
    // not leave it set for the tests that follow in the process.
    ASSERT_NE(devices, nullptr);
    const SimulatedHeadsetLine* corvane = devices->headsetLine(HeadsetSubtype::corvane);
    const SimulatedHeadsetLine* rondel3 = devices->headsetLine(HeadsetSubtype::rondel3);
    ASSERT_NE(corvane, nullptr);
    ASSERT_NE(rondel3, nullptr);
    EXPECT_TRUE(devices->hidManager->isPlugged(corvane->dongle));
    EXPECT_TRUE(devices->hidManager->isPlugged(rondel3->dongle));
    // Only the lines the registry marks for the simulated mode are plugged in.
    EXPECT_EQ(devices->headsets.size(), 2U);
    EXPECT_EQ(devices->headsetLine(HeadsetSubtype::pallix), nullptr);
}

TEST(SimulatedDevicesTest, BothStartedManagersFindTheirHeadsets) {
    ManualRunLoop loop;
    const auto devices = makeSimulatedDevices();
    // Both managers share one HID manager and one run loop, so each has to pick out its own dongle
    // among the two that are plugged in.
    const HeadsetDeviceManagerTiming immediate = test::immediatePacing();
    const auto corvane =
        HeadsetCorvaneDeviceManager::create({devices->hidManager.get(), &loop, immediate});
    const auto rondel3 =
        HeadsetRondel3DeviceManager::create({devices->hidManager.get(), &loop, immediate});
    corvane->startOnce();
    rondel3->startOnce();
    // Time on this loop moves only when the test advances it. The connect status is checked right
    // after, while the dongle versions are waited for.
    loop.advance(std::chrono::milliseconds(2400));
    EXPECT_EQ(corvane->deviceConnectStatus(), DeviceConnectStatusEnum::connected);
    EXPECT_EQ(rondel3->deviceConnectStatus(), DeviceConnectStatusEnum::connected);
    EXPECT_TRUE(test::waitForThreads([&] {
        return corvane->deviceDataModel()->dongleVersionData() != nullptr &&
               rondel3->deviceDataModel()->dongleVersionData() != nullptr;
    }));
}

// A dongle told to enter its update mode, or to take its headset there, comes up on the simulated
// raw USB as its line's update-mode device, and goes as it restarts.
TEST(SimulatedDevicesTest, ADongleToldToEnterItsUpdateModeAppearsThere) {
    const auto devices = makeSimulatedDevices();
    for (const HeadsetLineRecord& record : headsetLineRegistry) {
        const SimulatedHeadsetLine* simulated = devices->headsetLine(record.line);
        // The registry also lists lines that are not simulated, and these have no entry in the
        // set.
        if (simulated == nullptr) {
            continue;
        }
        SCOPED_TRACE(record.displayName);
        // One connection object serves for all the steps: whether the device is there is decided
        // at each open, not when the connection is made.
        const auto connection =
            devices->updateModeUsb->makeConnection(record.vendorId, record.updateModeProductId);
        EXPECT_EQ(connection->open(), USBDFUOpenStatus::noDevice);
        for (const Bytes& entry : {HeadsetFirmwareUpdateItems::dongleEntryModeCMD(),
                                   HeadsetFirmwareUpdateItems::headsetEntryModeCMD()}) {
            // The two entry commands run one after the other on the same dongle, so the first
            // round must end with the device gone or the second would prove nothing.
            ASSERT_TRUE(simulated->headset->answer(SimulatedHeadset::commandReport(entry)));
            ASSERT_EQ(connection->open(), USBDFUOpenStatus::opened);
            // The dongle's restart ends its update mode.
            const Bytes reboot = HeadsetFirmwareUpdateItems::dongleRebootCMD();
            ASSERT_EQ(connection->write(reboot, std::chrono::seconds(1)),
                      static_cast<int>(reboot.size()));
            std::array<std::uint8_t, 8> answer{};
            // The buffer has room for eight bytes, but the answer to the restart is a single one.
            ASSERT_EQ(connection->read(answer, std::chrono::seconds(1)), 1);
            connection->close();
            EXPECT_EQ(connection->open(), USBDFUOpenStatus::noDevice);
        }
    }
}

}  // namespace
}  // namespace quorvel

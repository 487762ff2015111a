#include "Simulated/SimulatedDevices.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Device/Managers/HeadsetCorvaneDeviceManager.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Device/Managers/HeadsetRondel3DeviceManager.h"
#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

TEST(SimulatedDevicesTest, TheEnvironmentChoosesSimulatedDevices) {
    ::unsetenv("QUORVEL_DEVICES");
    EXPECT_EQ(makeSimulatedDevicesIfRequested(), nullptr);
    ::setenv("QUORVEL_DEVICES", "hardware", 1);
    EXPECT_EQ(makeSimulatedDevicesIfRequested(), nullptr);
    ::setenv("QUORVEL_DEVICES", "simulated", 1);
    const auto devices = makeSimulatedDevicesIfRequested();
    ::unsetenv("QUORVEL_DEVICES");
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
    const HeadsetDeviceManagerTiming immediate = test::immediatePacing();
    const auto corvane =
        HeadsetCorvaneDeviceManager::create({devices->hidManager.get(), &loop, immediate});
    const auto rondel3 =
        HeadsetRondel3DeviceManager::create({devices->hidManager.get(), &loop, immediate});
    corvane->startOnce();
    rondel3->startOnce();
    loop.advance(std::chrono::milliseconds(2400));
    EXPECT_EQ(corvane->deviceConnectStatus(), DeviceConnectStatusEnum::connected);
    EXPECT_EQ(rondel3->deviceConnectStatus(), DeviceConnectStatusEnum::connected);
    EXPECT_TRUE(test::waitForThreads([&] {
        return corvane->deviceDataModel()->dongleVersionData() != nullptr &&
               rondel3->deviceDataModel()->dongleVersionData() != nullptr;
    }));
}

}  // namespace
}  // namespace quorvel

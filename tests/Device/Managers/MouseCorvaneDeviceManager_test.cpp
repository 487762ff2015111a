/*
 * Checks that the shared mouse manager is one instance and that adding the default mice twice
 * still lists each once.
 */
#include "Device/Managers/MouseCorvaneDeviceManager.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(MouseCorvaneDeviceManagerTest, ListsACorvaneAndATamberMouseOnce) {
    auto& manager = MouseCorvaneDeviceManager::shared();
    EXPECT_EQ(&manager, &MouseCorvaneDeviceManager::shared());
    manager.addDefaultMouseDevices();
    manager.addDefaultMouseDevices();

    const auto devices = manager.deviceModelList();
    ASSERT_EQ(devices.size(), 2U);
    // The order is fixed too: type 0x80 comes first and 0x81 second, each with its own id.
    EXPECT_EQ(devices[0]->type().rawValue(), 0x80);
    EXPECT_EQ(devices[1]->type().rawValue(), 0x81);
    EXPECT_NE(devices[0]->id(), devices[1]->id());
    EXPECT_EQ(manager.deviceConnectStatus(), DeviceConnectStatusEnum::disconnected);
}

}  // namespace
}  // namespace quorvel

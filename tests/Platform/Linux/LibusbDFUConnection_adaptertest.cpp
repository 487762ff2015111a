#include <gtest/gtest.h>

#include <array>

#include "Platform/Linux/LibusbDFUConnection.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// No update-mode device is attached to a build machine: the adapter must say so and refuse I/O.
TEST(LibusbDFUConnectionTest, FindsNoDeviceOfAnUnusedPairAndRefusesIO) {
    LibusbDFUProvider provider;
    const auto connection = provider.makeConnection(0xFFFE, 0xFFFE);
    const auto status = connection->open();
    EXPECT_TRUE(status == USBDFUOpenStatus::noDevice || status == USBDFUOpenStatus::failed)
        << describe(status);
    EXPECT_FALSE(connection->isOpen());
    std::array<std::uint8_t, 64> buffer{};
    EXPECT_EQ(connection->read(buffer, 10ms), UsbResult::notOpen);
    EXPECT_EQ(connection->write(Bytes{0x49, 0, 0}, 10ms), UsbResult::notOpen);
    EXPECT_EQ(connection->deviceRequest(0xA0, 0, Bytes{1}, 10ms), UsbResult::notOpen);
    connection->close();
}

}  // namespace
}  // namespace quorvel

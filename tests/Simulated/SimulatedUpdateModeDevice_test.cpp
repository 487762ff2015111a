/*
 * Plays the host side of a firmware update against a simulated USB bootloader: open a connection,
 * write a command packet, read the answer. The tests cover which device a connection opens, how
 * image blocks and their checksum are judged, and how waiting moves the clock. Each test plugs its
 * devices into the fixture's provider before a connection can open them. The device shares the
 * fixture's virtual clock, so elapsed time can be compared exactly.
 */
#include "Simulated/SimulatedUpdateModeDevice.h"

#include <gtest/gtest.h>

#include <array>

#include "Support/VirtualClock.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using Target = SimulatedUpdateModeDevice::Target;

class SimulatedUpdateModeDeviceTest : public ::testing::Test {
  protected:
    // A failed read becomes an empty result, so a comparison with an expected answer such as 0xEE
    // fails instead of reading stale buffer bytes.
    Bytes exchange(USBDFUConnection& connection, const Bytes& packet) {
        EXPECT_EQ(connection.write(packet, 1000ms), static_cast<int>(packet.size()));
        std::array<std::uint8_t, 64> buffer{};
        const int count = connection.read(buffer, 2000ms);
        if (count < 0) {
            return {};
        }
        return Bytes(buffer.begin(), buffer.begin() + count);
    }

    // Declared ahead of the device, whose initializer uses it: members are built in this order.
    VirtualClock clock;
    SimulatedUSBDFUProvider usb;
    std::shared_ptr<SimulatedUpdateModeDevice> device =
        std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005);
};

TEST_F(SimulatedUpdateModeDeviceTest, OpensOnlyTheOneDeviceOfItsPairAndOnlyOnce) {
    const auto connection = usb.makeConnection(0x38C2, 0x1005);
    std::array<std::uint8_t, 64> buffer{};
    EXPECT_EQ(connection->read(buffer, 10ms), UsbResult::notOpen);
    EXPECT_EQ(connection->open(), USBDFUOpenStatus::noDevice);
    EXPECT_FALSE(connection->isOpen());

    // The neighbour with another product id goes in first, so opening has to go by the pair and
    // not by the order of plugging.
    usb.plug(std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1007));
    usb.plug(device);
    EXPECT_EQ(connection->open(), USBDFUOpenStatus::opened);
    EXPECT_EQ(connection->usbHandle()->pipeIn, 0x81);
    // The interface is claimed: a second connection cannot have it.
    EXPECT_EQ(usb.makeConnection(0x38C2, 0x1005)->open(), USBDFUOpenStatus::failed);
    connection->close();
    // Closing again must change nothing: the count below is still 0.
    connection->close();
    EXPECT_EQ(usb.openConnectionCount(), 0);

    usb.plug(std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005, 2));
    EXPECT_EQ(connection->open(), USBDFUOpenStatus::severalDevices);
    EXPECT_FALSE(connection->isOpen());
}

TEST_F(SimulatedUpdateModeDeviceTest, ChecksTheImageItReceives) {
    usb.plug(device);
    const auto connection = usb.makeConnection(0x38C2, 0x1005);
    ASSERT_EQ(connection->open(), USBDFUOpenStatus::opened);

    EXPECT_EQ(exchange(*connection, {0x48, 0, 0, 6, 0, 0, 0}).front(), 0x48);
    // The second byte counts the four offset bytes and the data: 4 + 3 = 7. The next packet claims
    // 9 with the same amount of data.
    EXPECT_EQ(exchange(*connection, {0x40, 7, 0, 0, 0, 0, 0, 1, 2, 3}), (Bytes{0x40}));
    // A length that does not match the data is refused and not stored.
    EXPECT_EQ(exchange(*connection, {0x40, 9, 0, 3, 0, 0, 0, 4, 5, 6}), (Bytes{0xEE}));
    // Announced six bytes, holds three: no checksum.
    EXPECT_EQ(exchange(*connection, {0x4A, 0, 0}), (Bytes{0xEE}));
    // The refused block is sent again at offset 3 with the right length, which completes the six
    // announced bytes.
    EXPECT_EQ(exchange(*connection, {0x40, 7, 0, 3, 0, 0, 0, 4, 5, 6}), (Bytes{0x40}));
    EXPECT_EQ(exchange(*connection, {0x4A, 0, 0}), (Bytes{0x4A}));
    EXPECT_EQ(device->image(Target::dongle), (Bytes{1, 2, 3, 4, 5, 6}));

    // A block out of order leaves a gap the checksum finds.
    EXPECT_EQ(exchange(*connection, {0xC8, 0, 0}).front(), 0xC8);
    // One byte at offset 2, with nothing at 0 and 1. The block itself is accepted, as its length 4
    // + 1 = 5 is right.
    EXPECT_EQ(exchange(*connection, {0xC0, 5, 0, 2, 0, 0, 0, 9}), (Bytes{0xC0}));
    EXPECT_EQ(exchange(*connection, {0xCA, 0, 0}), (Bytes{0xEE}));

    // The dongle leaves the update mode once it has answered its reboot.
    EXPECT_EQ(exchange(*connection, {0x4B, 0, 0}), (Bytes{0x4B}));
    EXPECT_EQ(connection->write(Bytes{0x49, 0, 0}, 1000ms), UsbResult::noDevice);
    EXPECT_FALSE(device->isPresent());
}

TEST_F(SimulatedUpdateModeDeviceTest, SilenceAndDelaysPassOnTheClock) {
    usb.plug(device);
    const auto connection = usb.makeConnection(0x38C2, 0x1005);
    ASSERT_EQ(connection->open(), USBDFUOpenStatus::opened);
    std::array<std::uint8_t, 64> buffer{};

    const auto start = clock.now();
    EXPECT_EQ(connection->read(buffer, 700ms), UsbResult::timedOut);
    EXPECT_EQ(clock.now() - start, 700ms);

    device->setAnswerDelay(300ms);
    connection->write(Bytes{0x49, 0, 0}, 1000ms);
    EXPECT_EQ(connection->read(buffer, 200ms), UsbResult::timedOut);    // not yet
    EXPECT_EQ(connection->read(std::span(buffer).first(2), 400ms), 2);  // never past the buffer
    // The total is 1200 ms, so the second read spends the whole 300 ms delay. Counted from the
    // write, only 100 ms would have been left after the first read.
    EXPECT_EQ(clock.now() - start, 700ms + 200ms + 300ms);

    device->stayQuiet(0x4A);
    connection->write(Bytes{0x4A, 0, 0}, 1000ms);
    EXPECT_EQ(connection->read(buffer, 50ms), UsbResult::timedOut);
}

}  // namespace
}  // namespace quorvel

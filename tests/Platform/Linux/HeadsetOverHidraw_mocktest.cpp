#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "MockSupport/EmulatedHidDevice.h"
#include "MockSupport/Testbed.h"
#include "Platform/Linux/LinuxHidManager.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using test::kDongleCommandInterface;
using test::WireTransfer;
using Status = SendCMDResponseStatus;

// The Corvane device manager on the Linux HID adapter, its dongle an emulated hidraw device whose
// feature reports the simulated headset answers: the whole road of a real headset's commands.
class HeadsetOverHidrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const auto missing = test::Testbed::missingKernelFacility()) {
            GTEST_SKIP() << *missing;
        }
    }

    static constexpr auto Line = HeadsetSubtype::corvane;

    HeadsetOverHidrawTest() : dongle(test::makeHeadsetDongle(testbed, road.headset)) {
        road.headset->modifyState([](SimulatedHeadsetState& state) {
            state.deviceVersion = {1, 0, 2, 2};
            state.dongleVersion = {2, 1, 0, 7};
        });
    }

    // Started, with the first check, which opens the connection at once.
    void start() {
        road.manager->startOnce();
        ASSERT_TRUE(test::waitForThreads([this] { return road.manager->readerCycleCount() > 0; }));
        road.loop.runPending();
    }

    // Matched, and with that connected and queried, and the listeners told: no tick needed.
    void connect() {
        ASSERT_TRUE(road.loop.runUntil([&] {
            return road.manager->deviceConnectStatus() == DeviceConnectStatusEnum::connected;
        }));
        road.drain();
    }

    Status exchange(std::uint8_t command) {
        const auto answers = road.send(*HeadsetFrameCodec::buildCMD(command));
        return road.loop.runUntil([&] { return !answers->empty(); })
                   ? answers->front().status.value_or(Status::invalid)
                   : Status::invalid;
    }

    test::Testbed testbed;
    LinuxHidManager hid;
    test::HeadsetManagerFixture<Line> road{test::immediatePacing(), &hid};
    std::unique_ptr<test::EmulatedUsbHidDevice> dongle;
};

// Plugged in at launch: the six device queries go out as 31-byte feature reports without a report
// id, each answer is read back whole, and the data model holds what the headset said.
TEST_F(HeadsetOverHidrawTest, TheDeviceQueriesRunOverTheKernelInterface) {
    dongle->plug();
    start();
    connect();

    EXPECT_EQ(road.connectListener->statuses, std::vector{DeviceConnectStatusEnum::connected});
    EXPECT_EQ(road.manager->headsetVersionBytes(), (Bytes{1, 0, 2, 2}));
    EXPECT_TRUE(road.manager->isDeviceVersion1022());
    ASSERT_TRUE(road.manager->deviceDataModel()->dongleVersionData());
    EXPECT_TRUE(road.manager->deviceDataModel()->deviceProductData());
    EXPECT_TRUE(road.manager->deviceDataModel()->soundEQData());
    EXPECT_TRUE(road.manager->deviceDataModel()->micStatusData());

    const auto traffic = dongle->node(kDongleCommandInterface).wireTraffic();
    std::vector<std::uint8_t> commands;
    for (const auto& transfer : traffic) {
        if (transfer.kind == WireTransfer::Kind::setFeature) {
            ASSERT_EQ(transfer.data.size(), 31U);
            EXPECT_EQ(transfer.reportId, 0);
            EXPECT_EQ(transfer.data[0], 0x05);
            EXPECT_EQ(transfer.data[1], 0x03);
            if (transfer.data[2] == HeadsetFrameCodec::SYNC_1) {
                commands.push_back(transfer.data[5]);
            }
        } else {
            EXPECT_EQ(transfer.data.size(), 31U);
        }
    }
    EXPECT_EQ(commands, (std::vector<std::uint8_t>{0x01, 0x03, 0x09, 0x05, 0x70, 0x80}));
}

// A failed write, a failed or empty read and a device that goes away between a command and its
// answer each end that one command with its status; the removal is then seen, and the headset
// plugged back in is connected and answers again.
TEST_F(HeadsetOverHidrawTest, AnInterruptedExchangeEndsThatCommandAndTheRemovalFollows) {
    dongle->plug();
    start();
    connect();
    auto& node = dongle->node(kDongleCommandInterface);

    struct Case {
        const char* name;
        std::function<void()> fault;
        Status status;
    };
    // Each fault also meets the read that looks for waiting reports before the command is written.
    const std::vector<Case> cases{
        {"the write fails", [&] { node.failFeatureRequests(EIO, 2); }, Status::writeTimeout},
        {"the read comes back empty", [&] { node.shortenFeatureReads(0, 2); }, Status::readTimeout},
        // The answer stays in the dongle; the next exchange takes it before its own write and
        // still succeeds.
        {"the read fails", [&] { node.failFeatureReads(EPIPE, 2); }, Status::readTimeout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fault();
        EXPECT_EQ(exchange(0x80), c.status);
        EXPECT_EQ(exchange(0x80), Status::success);
    }

    node.goneAfterNextWrite();
    EXPECT_EQ(exchange(0x80), Status::disconnected);
    dongle->unplug();
    ASSERT_TRUE(road.loop.runUntil([&] { return road.manager->usbDeviceId() == -1; }));
    EXPECT_TRUE(road.manager->deviceModelList().empty());
    road.tick();
    EXPECT_EQ(road.connectListener->statuses, (std::vector{DeviceConnectStatusEnum::connected,
                                                           DeviceConnectStatusEnum::disconnected}));
    EXPECT_EQ(exchange(0x80), Status::disconnected);

    dongle->plug();
    connect();
    EXPECT_EQ(road.connectListener->statuses.back(), DeviceConnectStatusEnum::connected);
    EXPECT_EQ(exchange(0x80), Status::success);
}

}  // namespace
}  // namespace quorvel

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
class HeadsetOverHidrawTest : public testing::Test {
  protected:
    static constexpr auto Line = HeadsetSubtype::corvane;
    using Manager = HeadsetDeviceManager<Line>;
    using Answers = std::vector<DeviceResponseCMDItem>;

    HeadsetOverHidrawTest()
        : headset(std::make_shared<SimulatedHeadset>(Line)),
          dongle(test::makeHeadsetDongle(testbed, headset)),
          connectListener(std::make_shared<test::ConnectRecorder<Line>>()),
          dataListener(std::make_shared<test::DataRecorder<Line>>(loop)),
          manager(Manager::create({&hid, &loop, test::immediatePacing()})) {
        headset->modifyState([](SimulatedHeadsetState& state) {
            state.deviceVersion = {1, 0, 2, 2};
            state.dongleVersion = {2, 1, 0, 7};
        });
        manager->addDeviceConnectStatusDelegate("connect-listener", connectListener);
        manager->addDeviceDataUpdatedDelegate("data-listener", dataListener);
    }

    ~HeadsetOverHidrawTest() override { manager.reset(); }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            loop.advance(HeadsetDeviceManagerBase::CHECK_DEVICE_INTERVAL);
        }
    }

    bool matched() {
        return loop.runUntil([&] { return manager->usbDeviceId() != -1; });
    }

    // Matched, counted, connected and queried, and the listeners told.
    void connect() {
        ASSERT_TRUE(matched());
        tick(2);
        drain();
        tick();
        ASSERT_EQ(manager->deviceConnectStatus(), DeviceConnectStatusEnum::connected);
    }

    void drain() {
        const auto answers = send({});
        ASSERT_TRUE(loop.runUntil([&] { return !answers->empty(); }));
    }

    std::shared_ptr<Answers> send(Bytes cmd) {
        auto answers = std::make_shared<Answers>();
        DeviceSendCMDItem item;
        item.cmdData = std::move(cmd);
        item.responseCallback = [this, answers](const DeviceResponseCMDItem& answer) {
            loop.post([answers, answer] { answers->push_back(answer); });
        };
        manager->enqueueSendCMDItem(std::move(item));
        return answers;
    }

    Status exchange(std::uint8_t command) {
        const auto answers = send(*HeadsetFrameCodec::buildCMD(command));
        return loop.runUntil([&] { return !answers->empty(); })
                   ? answers->front().status.value_or(Status::invalid)
                   : Status::invalid;
    }

    void start() {
        manager->startOnce();
        ASSERT_TRUE(test::waitForThreads([this] { return manager->readerCycleCount() > 0; }));
        tick();  // the first tick opens the connection
    }

    test::Testbed testbed;
    ManualRunLoop loop;
    LinuxHidManager hid;
    std::shared_ptr<SimulatedHeadset> headset;
    std::unique_ptr<test::EmulatedUsbHidDevice> dongle;
    std::shared_ptr<test::ConnectRecorder<Line>> connectListener;
    std::shared_ptr<test::DataRecorder<Line>> dataListener;
    std::shared_ptr<Manager> manager;
};

// Plugged in at launch: the six device queries go out as 31-byte feature reports without a report
// id, each answer is read back whole, and the data model holds what the headset said.
TEST_F(HeadsetOverHidrawTest, TheDeviceQueriesRunOverTheKernelInterface) {
    dongle->plug();
    start();
    connect();

    EXPECT_EQ(connectListener->statuses, std::vector{DeviceConnectStatusEnum::connected});
    EXPECT_EQ(manager->headsetVersionBytes(), (Bytes{1, 0, 2, 2}));
    EXPECT_TRUE(manager->isDeviceVersion1022());
    ASSERT_TRUE(manager->deviceDataModel()->dongleVersionData());
    EXPECT_TRUE(manager->deviceDataModel()->deviceProductData());
    EXPECT_TRUE(manager->deviceDataModel()->soundEQData());
    EXPECT_TRUE(manager->deviceDataModel()->micStatusData());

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
    const std::vector<Case> cases{
        {"the write fails", [&] { node.failFeatureRequests(EIO); }, Status::writeTimeout},
        {"the read comes back empty", [&] { node.shortenFeatureReads(0); }, Status::readTimeout},
        // The answer stays in the dongle; the next exchange reads it first and still succeeds.
        {"the read fails", [&] { node.failNextFeatureRead(EPIPE); }, Status::readTimeout},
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
    ASSERT_TRUE(loop.runUntil([&] { return manager->usbDeviceId() == -1; }));
    EXPECT_TRUE(manager->deviceModelList().empty());
    tick();
    EXPECT_EQ(connectListener->statuses, (std::vector{DeviceConnectStatusEnum::connected,
                                                      DeviceConnectStatusEnum::disconnected}));
    EXPECT_EQ(exchange(0x80), Status::disconnected);

    dongle->plug();
    connect();
    EXPECT_EQ(connectListener->statuses.back(), DeviceConnectStatusEnum::connected);
    EXPECT_EQ(exchange(0x80), Status::success);
}

}  // namespace
}  // namespace quorvel

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <map>
#include <memory>
#include <vector>

#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "MockSupport/EmulatedHidDevice.h"
#include "MockSupport/Testbed.h"
#include "Platform/Linux/LinuxHidManager.h"
#include "Simulated/SimulatedHeadset.h"
#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using test::EmulatedUsbHidDevice;
using test::kDongleCommandInterface;
using test::WireTransfer;

// The product query (0x01) as the device manager writes it.
Bytes productQueryReport() {
    return SimulatedHeadset::commandReport(*HeadsetFrameCodec::buildCMD(0x01));
}

// What a watch reported, on the run loop.
struct WatchLog {
    std::vector<HidDevicePtr> matched;
    std::vector<HidDevicePtr> removed;
    std::vector<Bytes> inputReports;

    HidWatchCallbacks callbacks() {
        return {[this](const HidDevicePtr& device) { matched.push_back(device); },
                [this](const HidDevicePtr& device) { removed.push_back(device); },
                [this](const HidDevicePtr&, ByteView report) {
                    inputReports.emplace_back(report.begin(), report.end());
                }};
    }
};

class LinuxHidManagerMockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const auto missing = test::Testbed::missingKernelFacility()) {
            GTEST_SKIP() << *missing;
        }
    }

    std::unique_ptr<EmulatedUsbHidDevice> dongle(HeadsetSubtype line) {
        return test::makeHeadsetDongle(testbed, std::make_shared<SimulatedHeadset>(line));
    }

    std::unique_ptr<HidWatch> watch(HidMatch match, WatchLog& log) {
        return hid.watch(match, log.callbacks(), loop);
    }

    // Plugs `device` in and watches for it: its handle once matched, or none.
    HidDevicePtr plugAndMatch(EmulatedUsbHidDevice& device, HidMatch match) {
        device.plug();
        auto& log = *logs_.emplace_back(std::make_unique<WatchLog>());
        watches_.push_back(watch(match, log));
        if (!loop.runUntil([&] { return !log.matched.empty(); })) {
            return nullptr;
        }
        return log.matched.front();
    }

    // Time enough for the monitor to have told of anything it was going to tell.
    void settle() {
        loop.runUntil([] { return false; }, 400ms);
    }

    test::Testbed testbed;
    ManualRunLoop loop;
    LinuxHidManager hid;

  private:
    std::vector<std::unique_ptr<WatchLog>> logs_;
    std::vector<std::unique_ptr<HidWatch>> watches_;
};

// Every headset line's dongle is found among the devices present by its own vendor and product
// identifiers, by its command interface, and by nothing else.
TEST_F(LinuxHidManagerMockTest, FindsEachLinesDongleByVendorAndProduct) {
    std::map<HeadsetSubtype, std::unique_ptr<EmulatedUsbHidDevice>> dongles;
    for (const auto line : {HeadsetSubtype::corvane, HeadsetSubtype::pallix, HeadsetSubtype::tamber,
                            HeadsetSubtype::rondel3}) {
        dongles[line] = dongle(line);
        dongles[line]->plug();
    }
    EmulatedUsbHidDevice stranger(testbed, {0x38C2, 0x7777, "Someone Else"},
                                  {{0, test::dongleCommandDescriptor(), nullptr}});
    stranger.plug();

    for (const auto& [line, device] : dongles) {
        SCOPED_TRACE(rawValue(line));
        const SimulatedHeadset headset(line);
        WatchLog log;
        const auto watching = watch({headset.vendorId(), headset.productId()}, log);
        ASSERT_TRUE(loop.runUntil([&] { return !log.matched.empty(); }));
        settle();
        ASSERT_EQ(log.matched.size(), 1U);
        const HidDeviceInfo& info = log.matched.front()->info();
        EXPECT_EQ(info.vendorId, headset.vendorId());
        EXPECT_EQ(info.productId, headset.productId());
        EXPECT_EQ(info.interfaceNumber, kDongleCommandInterface);
        EXPECT_EQ(info.path, device->devnode(kDongleCommandInterface));
        EXPECT_EQ(info.productName, "Headset Dongle");
    }

    // By vendor alone: the three dongles of 0x38C2 and the stranger, each once.
    WatchLog log;
    const auto watching = watch({0x38C2, std::nullopt}, log);
    settle();
    std::vector<std::uint16_t> products;
    for (const auto& device : log.matched) {
        products.push_back(device->info().productId);
    }
    std::sort(products.begin(), products.end());
    EXPECT_EQ(products, (std::vector<std::uint16_t>{0x1001, 0x1002, 0x1003, 0x7777}));
}

// A dongle plugged in while watching is matched once, by its command interface, though all three
// of its interfaces arrive; it is removed once when unplugged, and matched again on its new node
// when plugged back. Input reports on the matched interface arrive as sent.
TEST_F(LinuxHidManagerMockTest, FollowsADongleOfSeveralInterfacesInAndOut) {
    const auto corvane = dongle(HeadsetSubtype::corvane);
    WatchLog log;
    const auto watching = watch({0x248A, 0x9268}, log);
    settle();
    ASSERT_TRUE(log.matched.empty());

    corvane->plug();
    ASSERT_TRUE(loop.runUntil([&] { return !log.matched.empty(); }));
    const std::string firstNode = corvane->devnode(kDongleCommandInterface);
    EXPECT_EQ(log.matched.front()->info().path, firstNode);
    const Bytes report{0x5A, 0xA5, 0x03, 0x74, 0x01, 0x0A, 0x0D};
    corvane->sendInputReport(kDongleCommandInterface, report);
    ASSERT_TRUE(loop.runUntil([&] { return !log.inputReports.empty(); }));
    EXPECT_EQ(log.inputReports.front(), report);

    corvane->unplug();
    ASSERT_TRUE(loop.runUntil([&] { return !log.removed.empty(); }));
    EXPECT_EQ(log.removed.front(), log.matched.front());
    // The handle of a removed device fails instead of touching a closed node.
    std::array<std::uint8_t, 31> buffer{};
    EXPECT_EQ(log.removed.front()->getFeatureReport(5, buffer), HidResult::noDevice);

    corvane->plug();
    ASSERT_TRUE(loop.runUntil([&] { return log.matched.size() == 2; }));
    EXPECT_NE(log.matched.back()->info().path, firstNode);
    EXPECT_EQ(log.matched.back()->info().path, corvane->devnode(kDongleCommandInterface));
    settle();
    EXPECT_EQ(log.matched.size(), 2U);
    EXPECT_EQ(log.removed.size(), 1U);
}

// What goes over the wire for the port's feature reports. The dongle declares no report ids, so
// its reports travel without one, exactly the 31 bytes the headset protocol writes and reads; a
// device with numbered reports gets the id as the first byte and gives it back.
TEST_F(LinuxHidManagerMockTest, FeatureReportsTravelAsTheDeviceDeclaresThem) {
    const auto headset = std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane);
    const auto corvane = test::makeHeadsetDongle(testbed, headset);
    const auto matched = plugAndMatch(*corvane, {0x248A, 0x9268});
    ASSERT_TRUE(matched);
    HidDevice& device = *matched;
    auto& node = corvane->node(kDongleCommandInterface);

    const Bytes query = productQueryReport();
    ASSERT_EQ(query.size(), 31U);
    ASSERT_EQ(device.setReport(HidReportType::feature, 3, query), HidResult::success);
    std::array<std::uint8_t, 31> answer{};
    const int read = device.getFeatureReport(5, answer);

    const auto traffic = node.wireTraffic();
    ASSERT_EQ(traffic.size(), 2U);
    EXPECT_EQ(traffic[0], (WireTransfer{WireTransfer::Kind::setFeature, 0, query}));
    EXPECT_EQ(traffic[1].kind, WireTransfer::Kind::getFeature);
    ASSERT_EQ(read, 31);
    EXPECT_EQ(Bytes(answer.begin(), answer.end()), traffic[1].data);
    EXPECT_EQ(headset->receivedReports(), std::vector<Bytes>{query});

    // A device of numbered reports only.
    EmulatedUsbHidDevice numbered(
        testbed, {0x1D57, 0xFA60, "Numbered"},
        {{0, test::numberedFeatureDescriptor(), std::make_shared<test::NumberedReportFirmware>()}});
    const auto numberedMatch = plugAndMatch(numbered, {0x1D57, 0xFA60});
    ASSERT_TRUE(numberedMatch);
    HidDevice& vendor = *numberedMatch;
    const Bytes payload{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ASSERT_EQ(vendor.setReport(HidReportType::feature, 6, payload), HidResult::success);
    std::array<std::uint8_t, 16> back{};
    EXPECT_EQ(vendor.getFeatureReport(6, back), 16);
    EXPECT_EQ(Bytes(back.begin(), back.end()), payload);
    Bytes sent{6};
    sent.insert(sent.end(), payload.begin(), payload.end());
    EXPECT_EQ(numbered.node(0).wireTraffic().front(),
              (WireTransfer{WireTransfer::Kind::setFeature, 6, sent}));
}

// Short and failing feature ioctls reach the caller as a shorter count or an error code, never
// as bytes that were not sent.
TEST_F(LinuxHidManagerMockTest, ShortAndFailedFeatureRequestsAreReportedAsSuch) {
    const auto corvane = dongle(HeadsetSubtype::corvane);
    const auto matched = plugAndMatch(*corvane, {0x248A, 0x9268});
    ASSERT_TRUE(matched);
    HidDevice& device = *matched;
    auto& node = corvane->node(kDongleCommandInterface);
    const Bytes query = productQueryReport();

    struct Case {
        const char* name;
        int error;
        int expected;
    };
    for (const Case& c :
         {Case{"stalled", EPIPE, HidResult::ioError}, Case{"I/O error", EIO, HidResult::ioError},
          Case{"gone", ENODEV, HidResult::noDevice}}) {
        SCOPED_TRACE(c.name);
        node.failFeatureRequests(c.error, 2);
        EXPECT_EQ(device.setReport(HidReportType::feature, 3, query), c.expected);
        std::array<std::uint8_t, 31> buffer{};
        EXPECT_EQ(device.getFeatureReport(5, buffer), c.expected);
        EXPECT_EQ(buffer, (std::array<std::uint8_t, 31>{}));
    }

    ASSERT_EQ(device.setReport(HidReportType::feature, 3, query), HidResult::success);
    node.shortenFeatureReads(7);
    std::array<std::uint8_t, 31> buffer{};
    buffer.fill(0xEE);
    ASSERT_EQ(device.getFeatureReport(5, buffer), 7);
    EXPECT_EQ(buffer[0], 0x5A);
    EXPECT_EQ(buffer[7], 0xEE);
}

}  // namespace
}  // namespace quorvel

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <string>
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

// The udev listings of devices made in this process so far.
std::atomic<int> udevListings{0};

// What a watch reported, on the run loop.
struct WatchLog {
    std::vector<HidDevicePtr> matched;
    std::vector<HidDevicePtr> removed;
    std::vector<Bytes> inputReports;
    // How many devices had been matched when the watch was told the present ones were; none
    // before then.
    std::optional<std::size_t> matchedWhenPresentReported;

    HidWatchCallbacks callbacks() {
        return {[this](const HidDevicePtr& device) { matched.push_back(device); },
                [this](const HidDevicePtr& device) { removed.push_back(device); },
                [this](const HidDevicePtr&, ByteView report) {
                    inputReports.emplace_back(report.begin(), report.end());
                },
                [this] { matchedWhenPresentReported = matched.size(); }};
    }

    std::vector<std::string> matchedPaths() const {
        std::vector<std::string> paths;
        for (const auto& device : matched) {
            paths.push_back(device->info().path);
        }
        std::sort(paths.begin(), paths.end());
        return paths;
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
        ASSERT_TRUE(loop.runUntil([&] { return log.matchedWhenPresentReported.has_value(); }));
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
    ASSERT_TRUE(loop.runUntil([&] { return log.matchedWhenPresentReported.has_value(); }));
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
    ASSERT_TRUE(loop.runUntil([&] { return log.matchedWhenPresentReported.has_value(); }));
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

// One manager looks for the devices present once, however many watch them, and each watch gets
// the devices it matches: those present when it starts, also when it starts after the look, then
// every arrival, removal and input report of them. A device that two watches match is told to
// both, and stays theirs when another watch goes.
TEST_F(LinuxHidManagerMockTest, OneLookForThePresentDevicesServesEveryWatch) {
    const auto corvane = dongle(HeadsetSubtype::corvane);
    const auto rondel3 = dongle(HeadsetSubtype::rondel3);
    corvane->plug();
    rondel3->plug();
    {
        // The fixture's manager has looked too, before the count starts.
        WatchLog none;
        const auto watching = watch({0xFFFF, 0xFFFF}, none);
        ASSERT_TRUE(loop.runUntil([&] { return none.matchedWhenPresentReported.has_value(); }));
    }
    const int listedBefore = udevListings;
    LinuxHidManager manager;
    const std::string corvaneNode = corvane->devnode(kDongleCommandInterface);
    const std::string rondel3Node = rondel3->devnode(kDongleCommandInterface);

    WatchLog corvaneOnly;
    WatchLog everything;
    const auto corvaneWatch = manager.watch({0x248A, 0x9268}, corvaneOnly.callbacks(), loop);
    auto everythingWatch = manager.watch({}, everything.callbacks(), loop);
    ASSERT_TRUE(loop.runUntil([&] {
        return corvaneOnly.matchedWhenPresentReported && everything.matchedWhenPresentReported;
    }));
    EXPECT_EQ(corvaneOnly.matchedWhenPresentReported, 1U);
    EXPECT_EQ(corvaneOnly.matchedPaths(), std::vector<std::string>{corvaneNode});
    EXPECT_EQ(everything.matchedWhenPresentReported, 2U);
    EXPECT_EQ(everything.matchedPaths(), (std::vector<std::string>{corvaneNode, rondel3Node}));

    // A watch that starts after the look.
    WatchLog late;
    const auto lateWatch = manager.watch({0x38C2, std::nullopt}, late.callbacks(), loop);
    ASSERT_TRUE(loop.runUntil([&] { return late.matchedWhenPresentReported.has_value(); }));
    EXPECT_EQ(late.matchedWhenPresentReported, 1U);
    EXPECT_EQ(late.matchedPaths(), std::vector<std::string>{rondel3Node});
    EXPECT_EQ(udevListings - listedBefore, 1) << "looks for the devices present";

    // An arrival reaches the watches that match it, and only those.
    const auto pallix = dongle(HeadsetSubtype::pallix);
    pallix->plug();
    ASSERT_TRUE(loop.runUntil([&] { return late.matched.size() == 2; }));
    ASSERT_TRUE(loop.runUntil([&] { return everything.matched.size() == 3; }));
    EXPECT_EQ(late.matched.back()->info().productId, 0x1001);
    EXPECT_EQ(everything.matched.back()->info().productId, 0x1001);

    // Input reports reach each watch of their device, also once another one went.
    const Bytes report{0x5A, 0xA5, 0x03, 0x74, 0x01, 0x0A, 0x0D};
    corvane->sendInputReport(kDongleCommandInterface, report);
    ASSERT_TRUE(loop.runUntil(
        [&] { return !corvaneOnly.inputReports.empty() && !everything.inputReports.empty(); }));
    EXPECT_EQ(everything.inputReports.front(), report);
    everythingWatch.reset();
    corvane->sendInputReport(kDongleCommandInterface, report);
    ASSERT_TRUE(loop.runUntil([&] { return corvaneOnly.inputReports.size() == 2; }));
    EXPECT_EQ(corvaneOnly.inputReports.back(), report);

    corvane->unplug();
    rondel3->unplug();
    ASSERT_TRUE(
        loop.runUntil([&] { return !corvaneOnly.removed.empty() && !late.removed.empty(); }));
    EXPECT_EQ(corvaneOnly.removed.front()->info().path, corvaneNode);
    EXPECT_EQ(late.removed.front()->info().path, rondel3Node);
    settle();
    EXPECT_EQ(corvaneOnly.matched.size(), 1U);
    EXPECT_EQ(late.removed.size(), 1U);
    EXPECT_TRUE(late.inputReports.empty());
}

}  // namespace
}  // namespace quorvel

// Counts the listings: the adapter's call binds to this definition, which hands it on.
extern "C" int udev_enumerate_scan_devices(struct udev_enumerate* enumerate) {
    using Scan = int (*)(struct udev_enumerate*);
    static const auto real =
        reinterpret_cast<Scan>(dlsym(RTLD_NEXT, "udev_enumerate_scan_devices"));
    ++quorvel::udevListings;
    return real(enumerate);
}

/*
 * Drives a USBConnection with a simulated HID manager and a manual run loop. Plugging and
 * unplugging reach the delegate only when loop.runPending() runs, so each test acts, runs the loop
 * and then checks what the delegate recorded.
 */
#include "Device/Managers/USBConnection.h"

#include <gtest/gtest.h>

#include "Simulated/SimulatedHeadsetHidPeer.h"
#include "Simulated/SimulatedHidManager.h"
#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

// Arrivals and removals share one list so that a test can compare their order as well as their
// number.
struct RecordingDelegate : USBDelegate {
    std::vector<std::string> events;
    std::vector<USBReportData> reports;
    void usbDidMatched(USBConnection&, const HidDevicePtr&) override {
        events.emplace_back("matched");
    }
    void usbDidRemoved(USBConnection&, const HidDevicePtr&) override {
        events.emplace_back("removed");
    }
    void usbDidReceivedReport(USBConnection&, const USBReportData& report) override {
        reports.push_back(report);
    }
};

std::shared_ptr<SimulatedHeadsetHidPeer> dongle(HeadsetSubtype line) {
    return std::make_shared<SimulatedHeadsetHidPeer>(std::make_shared<SimulatedHeadset>(line));
}

class USBConnectionTest : public ::testing::Test {
  protected:
    ManualRunLoop loop;
    SimulatedHidManager hid;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(USBConnectionTest, MatchesOnlyItsProductAndSeesEachArrivalAndRemovalOnce) {
    const auto rondel3 = dongle(HeadsetSubtype::rondel3);
    const auto pallix = dongle(HeadsetSubtype::pallix);  // same vendor, other product
    USBConnection connection(0x1003, 0x38C2, hid, loop);
    connection.setDelegate(delegate);
    hid.plug(pallix);
    hid.plug(rondel3);
    loop.runPending();
    EXPECT_EQ(delegate->events, std::vector<std::string>{"matched"});
    ASSERT_NE(connection.device(), nullptr);
    EXPECT_EQ(connection.device()->info().productId, 0x1003);

    // Removing the other product must add nothing: after both removals the list holds a single
    // "removed".
    hid.unplug(pallix);
    hid.unplug(rondel3);
    loop.runPending();
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"matched", "removed"}));
    EXPECT_EQ(connection.device(), nullptr);
    // With no device left, the read gives an empty result instead of throwing.
    EXPECT_TRUE(connection.getFeatureReport().empty());

    // The connection keeps watching after a removal, so the same dongle matches a second time.
    hid.plug(rondel3);
    loop.runPending();
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"matched", "removed", "matched"}));
}

TEST_F(USBConnectionTest, WithoutADelegateTheDeviceIsStillKept) {
    USBConnection connection(0x9268, 0x248A, hid, loop);
    hid.plug(dongle(HeadsetSubtype::corvane));
    connection.setDelegate(delegate);
    // The fixture holds the only strong reference, so delegate() turning null below shows that the
    // connection does not keep its delegate alive.
    delegate.reset();  // gone before the match arrives
    loop.runPending();
    EXPECT_NE(connection.device(), nullptr);
    EXPECT_EQ(connection.delegate(), nullptr);
}

TEST_F(USBConnectionTest, ReadsFeatureReportFiveAndForwardsInputReports) {
    const auto peer = dongle(HeadsetSubtype::rondel3);
    USBConnection connection(0x1003, 0x38C2, hid, loop);
    connection.setDelegate(delegate);
    hid.plug(peer);
    loop.runPending();

    peer->headset()->pressEQButton();
    const Bytes report = connection.getFeatureReport();
    ASSERT_EQ(report.size(), 31U);
    EXPECT_EQ(report[3], 0x74);

    // 80 bytes go in; the delegate must get exactly inputReportLength bytes, all 0x42.
    hid.sendInputReport(peer, Bytes(80, 0x42));
    loop.runPending();
    ASSERT_EQ(delegate->reports.size(), 1U);
    EXPECT_EQ(delegate->reports[0].type, HidReportType::input);
    EXPECT_EQ(delegate->reports[0].data, Bytes(USBConnection::inputReportLength, 0x42));
}

TEST_F(USBConnectionTest, AHidManagerThatCannotOpenMakesCreationFail) {
    hid.setFailToOpen(true);
    EXPECT_THROW(USBConnection(0x1003, 0x38C2, hid, loop), HidError);
    hid.setFailToOpen(false);
    // 0x10000 is one past 0xFFFF, the largest USB product ID. Cut to 16 bits it would become 0, so
    // creation has to fail instead of watching for the wrong product.
    EXPECT_THROW(USBConnection(0x10000, 0x38C2, hid, loop), HidError);
    // The same arguments that threw at first now succeed, so a failed creation leaves nothing
    // behind that blocks the next one.
    EXPECT_NO_THROW(USBConnection(0x1003, 0x38C2, hid, loop));
}

TEST_F(USBConnectionTest, NoCallbackAfterTheConnectionIsGone) {
    const auto peer = dongle(HeadsetSubtype::rondel3);
    {
        USBConnection connection(0x1003, 0x38C2, hid, loop);
        connection.setDelegate(delegate);
        // The match is still waiting on the loop when the block ends and destroys the connection;
        // running it afterwards must not reach the dead object or the delegate.
        hid.plug(peer);
    }
    loop.runPending();
    EXPECT_TRUE(delegate->events.empty());
}

}  // namespace
}  // namespace quorvel

/*
 * Drives a KVTHIDFramework from both ends, with simulated HID devices and a simulated Bluetooth
 * central below it and a recording delegate and completions above it. A peer's report goes through
 * the HID manager and the loop to the framework, which registers the device, updates its table,
 * answers a waiting query and tells the delegate. Frames sent the other way pass a PacedSender,
 * which writes HID reports on an I/O thread and spaces them by loop time. Time is virtual, so a
 * test first runs the loop, or settles the sender, then advances the clock and looks at the
 * result.
 */
#include "TransportKit/KVTHIDFramework.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "Simulated/SimulatedBleCentral.h"
#include "Simulated/SimulatedHidManager.h"
#include "Simulated/SimulatedKvtHidPeer.h"
#include "Support/ManualRunLoop.h"
#include "TransportKit/TransportKitLaunch.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using Peer = std::shared_ptr<SimulatedKvtHidPeer>;
using Record = KVTHIDDeviceTable::Record;

class FrameworkEventRecorder final : public KVTHIDFrameworkDelegate {
  public:
    std::vector<Bytes> data;
    std::vector<KVTHIDOSDData> osd;
    void hidFrameworkDidReceiveData(ByteView bytes) override {
        // Copied, because the view's bytes belong to the caller and need not outlive this call.
        data.emplace_back(bytes.begin(), bytes.end());
    }
    void hidFrameworkDidReceiveOSD(const KVTHIDOSDData& event) override { osd.push_back(event); }
};

// Collects what a completion was called with, and how often.
template <typename Value>
struct Outcome {
    // `value` and `error` keep just the last call's arguments, so this count is what shows a
    // second completion.
    int calls = 0;
    std::optional<Value> value;
    std::optional<KVTHIDError> error;
    // The callable holds `this`: the Outcome must stay where it is, neither moved nor destroyed,
    // for as long as the query can still complete.
    KVTHIDQueryCompletion<Value> completion() {
        return [this](std::optional<Value> v, std::optional<KVTHIDError> e) {
            ++calls;
            value = std::move(v);
            error = std::move(e);
        };
    }
};

// The counterpart for sends, which yield no value: one call with an empty `error` means the whole
// frame went out. The same lifetime rule holds for its callable.
struct SendOutcome {
    int calls = 0;
    std::optional<KVTHIDError> error;
    KVTHIDSendCompletion completion() {
        return [this](std::optional<KVTHIDError> e) {
            ++calls;
            error = std::move(e);
        };
    }
};

class KVTHIDFrameworkTest : public ::testing::Test {
  protected:
    void SetUp() override { start(KVTHIDFramework::Options{}); }

    void start(KVTHIDFramework::Options options) {
        // The old framework goes before the new one is made, so that two are never attached to the
        // same HID manager, central and loop. A test that needs other options calls start() again,
        // before it plugs anything in.
        framework.reset();
        framework = std::make_unique<KVTHIDFramework>(hid, &ble, loop, options);
        framework->setDelegate(delegate);
        loop.runPending();
    }

    // Afterwards the device is present but not yet usable: the framework learns its id from its
    // first report. `path` tells apart two devices of the same product and id.
    Peer plug(std::uint16_t product, std::uint8_t id, std::string path = {}) {
        auto peer = std::make_shared<SimulatedKvtHidPeer>(product, id, std::move(path));
        hid.plug(peer);
        loop.runPending();
        return peer;
    }

    void unplug(const Peer& peer) {
        hid.unplug(peer);
        loop.runPending();
    }

    // Sends the bytes exactly as given, for reports that are too short or carry another id.
    // report() below has the peer build a report with its own id instead.
    void send(const Peer& peer, ByteView report) {
        hid.sendInputReport(peer, report);
        loop.runPending();
    }

    void report(const Peer& peer, std::uint8_t command, Bytes payload = {}) {
        send(peer, peer->report(command, payload));
    }

    // Runs the loop until `sender` has no write out on its I/O thread.
    void settle(PacedSender& sender) {
        // The first pass lets queued work start its write; the wait then covers the I/O thread,
        // which runs in real time. Pauses between writes are not waited for, they need
        // loop.advance(). A failed ASSERT_TRUE leaves this helper, not the calling test.
        loop.runPending();
        ASSERT_TRUE(loop.runUntil([&] { return !sender.isWriting(); }));
    }

    std::vector<Record> table(KVTHIDDeviceType type) { return framework->deviceTable(type); }

    ManualRunLoop loop;
    SimulatedHidManager hid;
    SimulatedBleCentral ble;
    std::shared_ptr<FrameworkEventRecorder> delegate = std::make_shared<FrameworkEventRecorder>();
    // Declared last and so destroyed first, while the loop, the HID manager and the central it was
    // given still exist.
    std::unique_ptr<KVTHIDFramework> framework;
};

TEST_F(KVTHIDFrameworkTest, AReportRegistersItsDeviceAndBecomesADeviceRecord) {
    const auto peer = plug(SimulatedKvtHidPeer::product1K, 0x05);
    EXPECT_FALSE(framework->isDeviceConnected(KVTHIDDeviceType::hid1K));  // no report yet

    report(peer, 0x02, {0x10, 0x20, 0x30});
    // The link type 0x81, 01 for present, then the report's first five bytes: command 02, id 05
    // and three of payload. That is why the four-byte report further down cannot become a record.
    const Record record{0x81, 0x01, 0x02, 0x05, 0x10, 0x20, 0x30};
    EXPECT_TRUE(framework->isDeviceConnected(KVTHIDDeviceType::hid1K));
    EXPECT_EQ(table(KVTHIDDeviceType::hid1K), std::vector<Record>{record});
    ASSERT_EQ(delegate->data.size(), 1U);
    EXPECT_EQ(delegate->data[0], Bytes(record.begin(), record.end()));
    EXPECT_EQ(framework->hid1KManager().registeredDeviceIDs(), std::vector<std::uint8_t>{0x05});

    // Later reports are delivered but change nothing in the table; short reports are dropped.
    report(peer, 0x04, {0x99});
    send(peer, Bytes{0x02, 0x05, 0x01, 0x02});
    EXPECT_EQ(table(KVTHIDDeviceType::hid1K), std::vector<Record>{record});
    EXPECT_EQ(delegate->data.size(), 2U);
    EXPECT_FALSE(framework->isDeviceConnected(KVTHIDDeviceType::hid8K));
}

TEST_F(KVTHIDFrameworkTest, UnpluggingOneDeviceRemovesOnlyItsEntries) {
    const auto first = plug(SimulatedKvtHidPeer::product1K, 0x05);
    const auto second = plug(SimulatedKvtHidPeer::product1K, 0x06);
    report(first, 0x02, {1, 2, 3});
    report(second, 0x02, {4, 5, 6});
    ASSERT_EQ(table(KVTHIDDeviceType::hid1K).size(), 2U);
    delegate->data.clear();

    unplug(first);
    // A removal is type, 00 and 02, with no id in it, so the delegate learns that a 1K device left
    // but not which one; the table tells.
    EXPECT_EQ(delegate->data, (std::vector<Bytes>{{0x81, 0x00, 0x02}}));
    EXPECT_EQ(table(KVTHIDDeviceType::hid1K),
              (std::vector<Record>{{0x81, 0x01, 0x02, 0x06, 4, 5, 6}}));
    EXPECT_TRUE(framework->isDeviceConnected(KVTHIDDeviceType::hid1K));
    // The id is forgotten with its device, while the other device on the same link still takes
    // writes.
    EXPECT_EQ(framework->hid1KManager().sendData(Bytes{1}, 0x05), kIOReturnNoDevice);
    EXPECT_EQ(framework->hid1KManager().sendData(Bytes{1}, 0x06), kIOReturnSuccess);

    unplug(second);
    EXPECT_FALSE(framework->isDeviceConnected(KVTHIDDeviceType::hid1K));
    EXPECT_TRUE(table(KVTHIDDeviceType::hid1K).empty());

    // Back again: registered anew by its next report.
    hid.plug(first);
    loop.runPending();
    report(first, 0x02, {7, 8, 9});
    EXPECT_EQ(table(KVTHIDDeviceType::hid1K),
              (std::vector<Record>{{0x81, 0x01, 0x02, 0x05, 7, 8, 9}}));
}

TEST_F(KVTHIDFrameworkTest, TablesHoldTenDevicesIdZeroIncluded) {
    std::vector<Peer> peers;
    for (std::uint8_t id = 0; id < 11; ++id) {
        peers.push_back(plug(SimulatedKvtHidPeer::productWired, id));
        report(peers.back(), 0x02);
    }
    // Ids 0 to 10 have reported in that order. The first ten fill the table, id 0 as a device like
    // the others, and id 0x0A finds no room.
    const auto records = table(KVTHIDDeviceType::wired);
    ASSERT_EQ(records.size(), 10U);
    EXPECT_EQ(records[0][3], 0x00);
    EXPECT_EQ(records[9][3], 0x09);
    EXPECT_EQ(delegate->data.size(), 11U);  // the eleventh is still passed on
    EXPECT_EQ(delegate->data.back()[3], 0x0A);

    // Leaves 9 entries: the eleventh device does not move into the freed place by itself.
    unplug(peers[0]);
    EXPECT_EQ(delegate->data.back(), (Bytes{0x80, 0x00, 0x02}));
    EXPECT_EQ(table(KVTHIDDeviceType::wired).size(), 9U);
}

TEST_F(KVTHIDFrameworkTest, DeviceIdentityIsTheOperatingSystemsDevice) {
    const auto owner = plug(SimulatedKvtHidPeer::product1K, 0x05, "/dev/hidraw-a");
    const auto claimant = plug(SimulatedKvtHidPeer::product1K, 0x05, "/dev/hidraw-b");
    // Both peers claim id 5 on one link, and the first to report gets it. Product and id are the
    // same, so the device itself has to tell them apart.
    report(owner, 0x02);
    report(claimant, 0x02);
    EXPECT_EQ(delegate->data.size(), 1U);  // the second claim is not passed on under id 5

    ASSERT_EQ(framework->hid1KManager().sendData(Bytes{0xAB}, 0x05), kIOReturnSuccess);
    EXPECT_EQ(owner->written(), std::vector<Bytes>{{0xAB}});
    EXPECT_TRUE(claimant->written().empty());

    unplug(claimant);  // never registered: nothing to remove
    EXPECT_TRUE(framework->isDeviceConnected(KVTHIDDeviceType::hid1K));
    EXPECT_EQ(delegate->data.size(), 1U);

    // A device that reports under two ids owns both, and both go when it goes.
    send(owner, Bytes{0x02, 0x07, 0, 0, 0});
    EXPECT_EQ(framework->hid1KManager().registeredDeviceIDs(), (std::vector<std::uint8_t>{5, 7}));
    delegate->data.clear();
    // The two notices look alike because a removal carries no id; there is one for each id the
    // device held.
    unplug(owner);
    EXPECT_EQ(delegate->data, (std::vector<Bytes>{{0x81, 0x00, 0x02}, {0x81, 0x00, 0x02}}));
    EXPECT_TRUE(framework->hid1KManager().registeredDeviceIDs().empty());
    EXPECT_FALSE(framework->isDeviceConnected(KVTHIDDeviceType::hid1K));
}

TEST_F(KVTHIDFrameworkTest, EachLinkTakesItsOwnProducts) {
    const auto oneK = plug(SimulatedKvtHidPeer::product1K, 1);
    const auto eightK = plug(SimulatedKvtHidPeer::product8K, 2);
    const auto cable = plug(0x1234, 3);
    report(oneK, 0x02);
    report(eightK, 0x02);
    report(cable, 0x02);
    EXPECT_EQ(framework->hid1KManager().registeredDeviceIDs(), std::vector<std::uint8_t>{1});
    EXPECT_EQ(framework->hid8KManager().registeredDeviceIDs(), std::vector<std::uint8_t>{2});
    EXPECT_EQ(framework->hidWireManager().registeredDeviceIDs(), std::vector<std::uint8_t>{3});
    EXPECT_EQ(delegate->data.size(), 3U);
    // Ids belong to a link: 1 is registered with the 1K manager, so the wire manager does not know
    // it.
    EXPECT_EQ(framework->hidWireManager().sendData(Bytes{1}, 1), kIOReturnNoDevice);

    // A device registered before its product was put on the ignore list is refused at send.
    framework->hidWireManager().setIgnoredProductIDs({0x1234});
    // The ignore list is consulted at send time too. The result differs from kIOReturnNoDevice
    // because id 3 is still registered.
    EXPECT_EQ(framework->hidWireManager().sendData(Bytes{1}, 3), kIOReturnNotPermitted);
}

TEST_F(KVTHIDFrameworkTest, ReceiveCacheKeepsABoundedWindow) {
    // Set before the peer is plugged in, since start() replaces the framework that SetUp made. The
    // 100 reports of 64 bytes are 6400 bytes, of which 256 remain, the last four reports.
    KVTHIDFramework::Options options;
    options.cacheCapacity = 256;
    start(options);
    const auto peer = plug(SimulatedKvtHidPeer::product8K, 9);
    for (std::uint8_t i = 0; i < 100; ++i) {
        report(peer, 0x02, {i});
    }
    const auto cache = framework->cacheData(KVTHIDDeviceType::hid8K);
    ASSERT_EQ(cache.size(), 256U);
    const auto last = peer->report(0x02, Bytes{99});
    // The newest bytes are at the end, so it is the oldest that are dropped.
    EXPECT_EQ(Bytes(cache.end() - 64, cache.end()), last);
    EXPECT_TRUE(framework->cacheData(KVTHIDDeviceType::hid1K).empty());
}

TEST_F(KVTHIDFrameworkTest, OsdReportsBecomeEventsAndAnswerNoQuery) {
    const auto peer = plug(SimulatedKvtHidPeer::product1K, 0x05);
    report(peer, 0x03, {0x10, 0x03, 0x00});
    ASSERT_EQ(delegate->osd.size(), 1U);
    EXPECT_EQ(delegate->osd[0].description(), "OSD[DPI Switch] Device:0x05 Level 3");
    EXPECT_EQ(delegate->data.size(), 1U);  // its device record still goes out

    // A 03 report that does not decode as an event is treated like any other command.
    delegate->osd.clear();
    // Five bytes without padding are enough for an event: the list was cleared above and holds one
    // again.
    send(peer, Bytes{0x03, 0x05, 0x10, 0x03, 0x00});
    EXPECT_EQ(delegate->osd.size(), 1U);
}

TEST_F(KVTHIDFrameworkTest, QueriesCompleteExactlyOnce) {
    Outcome<KVTHIDFirmwareVersion> offline;
    // No loop run follows: with no device of this type the completion is called from inside the
    // query, so callers must be ready for it before the call returns.
    framework->queryFirmwareVersion(KVTHIDDeviceType::hid8K, 5, offline.completion());
    EXPECT_EQ(offline.calls, 1);  // at once, before the call returns
    EXPECT_EQ(offline.error->code, KVTHIDErrorCode::deviceNotConnected);
    EXPECT_EQ(offline.error->localizedDescription, "Device not connected");

    const auto peer = plug(SimulatedKvtHidPeer::product1K, 0x05);
    report(peer, 0x02);

    // Answered: the decoder gets the whole report.
    Outcome<KVTHIDFirmwareVersion> version;
    framework->queryFirmwareVersion(KVTHIDDeviceType::hid1K, 0x05, version.completion());
    EXPECT_EQ(framework->pendingQueryCount(), 1U);
    // The report answers because its link, its id and its command 01 match the waiting query;
    // payload 02 07 reads as v2.7.
    report(peer, 0x01, {0x02, 0x07});
    EXPECT_EQ(version.calls, 1);
    ASSERT_TRUE(version.value);
    EXPECT_EQ(version.value->description(), "Firmware v2.7");
    EXPECT_FALSE(version.error);

    Outcome<KVTHIDSensorData> sensor;
    framework->querySensorSetting(1, KVTHIDDeviceType::hid1K, 0x05, sensor.completion());
    report(peer, 0x04, KVTHIDSensorData{}.encode());
    EXPECT_EQ(sensor.calls, 1);
    EXPECT_TRUE(sensor.value);

    // An answer too short for its record is an error, not a silent empty result.
    Outcome<KVTHIDMacroData> macro;
    framework->queryMacro(1, KVTHIDDeviceType::hid1K, 0x05, macro.completion());
    // The command 09 matches the macro query, so the query ends here even though its record cannot
    // be decoded, rather than waiting for its time limit.
    report(peer, 0x09);
    EXPECT_EQ(macro.calls, 1);
    EXPECT_FALSE(macro.value);
    EXPECT_EQ(macro.error->code, KVTHIDErrorCode::invalidResponse);

    // A newer query with the same key supersedes the older one, which is told so.
    Outcome<KVTHIDProfileIDData> older;
    Outcome<KVTHIDProfileIDData> newer;
    framework->queryProfileID(KVTHIDDeviceType::hid1K, 0x05, older.completion());
    // Replaces the query above. The single report after it completes `newer`, while `older` ends
    // once with an error, so no completion is lost or called twice.
    framework->queryProfileID(KVTHIDDeviceType::hid1K, 0x05, newer.completion());
    report(peer, 0x0C, {0x03});
    EXPECT_EQ(older.calls, 1);
    EXPECT_EQ(older.error->code, KVTHIDErrorCode::superseded);
    EXPECT_EQ(newer.calls, 1);
    EXPECT_TRUE(newer.value);

    // Another device's answer with the same command does not answer.
    const auto other = plug(SimulatedKvtHidPeer::product1K, 0x06);
    Outcome<KVTHIDPollRateData> pollRate;
    framework->queryPollRate(1, KVTHIDDeviceType::hid1K, 0x05, pollRate.completion());
    // This is the first report of device 6. It registers that device but leaves the query waiting,
    // because the id is part of what has to match.
    report(other, 0x06, {1});
    EXPECT_EQ(pollRate.calls, 0);
    report(peer, 0x06, {1});
    EXPECT_EQ(pollRate.calls, 1);
    // Answered, failed and superseded queries have all left the list.
    EXPECT_EQ(framework->pendingQueryCount(), 0U);
}

TEST_F(KVTHIDFrameworkTest, UnansweredQueriesTimeOutInVirtualTime) {
    const auto peer = plug(SimulatedKvtHidPeer::product1K, 0x05);
    report(peer, 0x02);

    Outcome<KVTHIDLightData> light;
    framework->queryLight(1, KVTHIDDeviceType::hid1K, 0x05, light.completion());
    // The limit is 2 s: nothing at 1999 ms, the error at 2000.
    loop.advance(1999ms);
    EXPECT_EQ(light.calls, 0);
    loop.advance(1ms);
    ASSERT_EQ(light.calls, 1);
    EXPECT_EQ(light.error->code, KVTHIDErrorCode::timedOut);
    report(peer, 0x05, KVTHIDLightData{}.encode());  // a late answer finds no query
    EXPECT_EQ(light.calls, 1);

    // Answered in time: the timer does not fire afterwards.
    Outcome<KVTHIDButtonData> keys;
    framework->queryKeys(1, KVTHIDDeviceType::hid1K, 0x05, keys.completion());
    loop.advance(1s);
    report(peer, 0x08, KVTHIDButtonData{}.encode());
    // 6 s after the query, well past its limit, the count is still 1.
    loop.advance(5s);
    EXPECT_EQ(keys.calls, 1);
    EXPECT_FALSE(keys.error);

    // A query made on another thread is timed on the loop as well.
    Outcome<KVTHIDFirmwareVersion> remote;
    // Joined before the clock moves, so the query is in place by then. Its completion runs within
    // advance(), on this thread, where `remote` is read.
    std::thread([&] {
        framework->queryFirmwareVersion(KVTHIDDeviceType::hid1K, 0x05, remote.completion());
    }).join();
    loop.advance(2s);
    EXPECT_EQ(remote.calls, 1);
    EXPECT_EQ(remote.error->code, KVTHIDErrorCode::timedOut);
}

TEST_F(KVTHIDFrameworkTest, BuildersReportMissingRecordsAndUnconnectedTypes) {
    // A missing record gives 0 and a type with no connected device -2; 1 below means the frame was
    // accepted. Whether it was written is known through the completion alone.
    EXPECT_EQ(framework->sendProfileID(std::nullopt, KVTHIDDeviceType::hid1K, 5), 0);
    EXPECT_EQ(framework->sendSensorSetting(KVTHIDSensorData{}, KVTHIDDeviceType::hid1K, 5), -2);
    EXPECT_EQ(framework->sendMacro(KVTHIDMacroData{}, KVTHIDDeviceType::hidD8K, 5), -2);

    const auto peer = plug(SimulatedKvtHidPeer::product1K, 0x05);
    report(peer, 0x02);
    SendOutcome sent;
    EXPECT_EQ(framework->sendPollRate(KVTHIDPollRateData{2, 4}, KVTHIDDeviceType::hid1K, 5,
                                      sent.completion()),
              1);
    // The write happens on the I/O thread, so the peer's list is read after settling. It holds the
    // frame without type and id, 06 05 02 02 04, as a feature report.
    settle(framework->hid1KManager().sender());
    ASSERT_EQ(peer->writes().size(), 1U);
    EXPECT_EQ(peer->writes()[0].type, HidReportType::feature);
    EXPECT_EQ(peer->writes()[0].reportId, 0);
    EXPECT_EQ(peer->writes()[0].data, (Bytes{0x06, 0x05, 0x02, 0x02, 0x04}));
    EXPECT_EQ(sent.calls, 1);
    EXPECT_FALSE(sent.error);
}

TEST_F(KVTHIDFrameworkTest, MacroReportsArePacedWithoutBlockingTheLoop) {
    const auto peer = plug(SimulatedKvtHidPeer::product1K, 0x05);
    report(peer, 0x02);
    auto& sender = framework->hid1KManager().sender();
    KVTHIDMacroData macro;
    macro.macroIndex = 3;
    SendOutcome sent;
    ASSERT_EQ(framework->sendMacro(macro, KVTHIDDeviceType::hid1K, 5, sent.completion()), 1);

    // Each write is settled before time moves, so that none is still out when the clock advances.
    // The reports go out at 0, 500 and 1000 ms, and the completion follows at 1500.
    settle(sender);
    ASSERT_EQ(peer->writes().size(), 1U);
    loop.advance(499ms);
    settle(sender);
    EXPECT_EQ(peer->writes().size(), 1U);
    loop.advance(1ms);
    settle(sender);
    EXPECT_EQ(peer->writes().size(), 2U);
    loop.advance(500ms);
    settle(sender);
    ASSERT_EQ(peer->writes().size(), 3U);
    EXPECT_EQ(sent.calls, 0);  // the pause after the last report is part of the frame
    loop.advance(500ms);
    settle(sender);
    EXPECT_EQ(sent.calls, 1);
    EXPECT_FALSE(sent.error);

    const auto writes = peer->written();
    EXPECT_EQ(Bytes(writes[0].begin(), writes[0].begin() + 4), (Bytes{0x09, 0x40, 0x03, 0x00}));
    EXPECT_EQ(Bytes(writes[1].begin(), writes[1].begin() + 4), (Bytes{0x09, 0x40, 0x03, 0x01}));
    EXPECT_EQ(Bytes(writes[2].begin(), writes[2].begin() + 4), (Bytes{0x09, 0x0C, 0x03, 0x02}));
    EXPECT_TRUE(sender.isIdle());
}

TEST_F(KVTHIDFrameworkTest, AFailedWriteStopsTheTransferAndIsReported) {
    const auto peer = plug(SimulatedKvtHidPeer::product1K, 0x05);
    report(peer, 0x02);
    auto& sender = framework->hid1KManager().sender();
    // One write succeeds and later ones fail: the first macro report arrives, the second ends the
    // transfer at 500 ms, and the third is not tried. The profile frame was queued behind the
    // macro and must still get its own completion.
    peer->failWritesAfter(1);
    SendOutcome macro;
    SendOutcome next;
    ASSERT_EQ(
        framework->sendMacro(KVTHIDMacroData{}, KVTHIDDeviceType::hid1K, 5, macro.completion()), 1);
    ASSERT_EQ(framework->sendProfileID(KVTHIDProfileIDData{}, KVTHIDDeviceType::hid1K, 5,
                                       next.completion()),
              1);
    settle(sender);
    loop.advance(500ms);
    settle(sender);
    ASSERT_EQ(macro.calls, 1);
    EXPECT_EQ(macro.error->code, KVTHIDErrorCode::writeFailed);
    EXPECT_EQ(macro.error->ioReturn, kIOReturnError);
    settle(sender);  // the next frame is tried on its own
    loop.advance(5s);
    settle(sender);
    EXPECT_EQ(next.calls, 1);
    // The one entry is the first macro report, so the profile frame's write failed as well.
    EXPECT_EQ(peer->writes().size(), 1U);  // the third macro report was never written
}

TEST_F(KVTHIDFrameworkTest, FramesAreCheckedBeforeAnythingIsWritten) {
    const auto eightK = plug(SimulatedKvtHidPeer::product8K, 0x05);
    report(eightK, 0x02);

    SendOutcome tooShort;
    // Four bytes are too few for a frame, and the refusal comes before the call returns, as no
    // loop run stands between it and the check.
    framework->sendDataToFirmware(Bytes{0x82, 0x05, 0x06, 0x05}, tooShort.completion());
    EXPECT_EQ(tooShort.calls, 1);
    EXPECT_EQ(tooShort.error->code, KVTHIDErrorCode::invalidFrame);

    SendOutcome badID;
    framework->sendDataToFirmware(Bytes{0x82, 0xFF, 0x06, 0x05, 1, 1, 1}, badID.completion());
    loop.runPending();
    EXPECT_EQ(badID.error->code, KVTHIDErrorCode::invalidFrame);

    SendOutcome tooLong;
    // 251 bytes and the wrapper's 5 make 256, more than its length byte can hold. The packager's
    // refusal has to reach the completion unchanged.
    Bytes frame{0x82, 0x05, 0x07, 251};
    frame.resize(2 + 251, 0x33);
    framework->sendDataToFirmware(frame, tooLong.completion());
    loop.runPending();
    ASSERT_EQ(tooLong.calls, 1);
    EXPECT_EQ(tooLong.error->code, KVTHIDErrorCode::frameTooLong);

    SendOutcome unsupported;
    framework->sendDataToFirmware(Bytes{0x82, 0x05, 0x0A, 0x05, 1, 1, 1}, unsupported.completion());
    SendOutcome d8k;
    // Type 0x83 has no device here. The frame's own type byte picks the link, so the connected 8K
    // device must not receive it.
    framework->sendDataToFirmware(Bytes{0x83, 0x05, 0x06, 0x05, 1, 1, 1}, d8k.completion());
    loop.runPending();
    EXPECT_EQ(unsupported.error->code, KVTHIDErrorCode::invalidFrame);
    EXPECT_EQ(d8k.error->code, KVTHIDErrorCode::deviceNotConnected);
    EXPECT_TRUE(eightK->writes().empty());

    // The 8K link writes output reports in its wrapper.
    SendOutcome sensor;
    ASSERT_EQ(framework->sendSensorSetting(KVTHIDSensorData{}, KVTHIDDeviceType::hid8K, 5,
                                           sensor.completion()),
              1);
    settle(framework->hid8KManager().sender());
    // The 52-byte device frame plus 5 wrapper bytes is 57, 0x39, sent as an output report where
    // the 1K link used a feature report.
    ASSERT_EQ(eightK->writes().size(), 1U);
    EXPECT_EQ(eightK->writes()[0].type, HidReportType::output);
    EXPECT_EQ(eightK->writes()[0].data.size(), 57U);
    EXPECT_EQ(eightK->writes()[0].data[1], 0x39);
}

TEST_F(KVTHIDFrameworkTest, BluetoothPeripheralsConnectAndReceiveWrites) {
    const auto peripheral =
        std::make_shared<SimulatedBlePeripheral>("C0:FF:EE:00:00:01", "TRV_KEQW4N-1");
    peripheral->setMaximumWriteLength(20);
    ble.addPeripheral(peripheral);
    ble.advertise(peripheral);
    loop.runPending();
    ASSERT_TRUE(framework->isDeviceConnected(KVTHIDDeviceType::bluetooth));
    EXPECT_EQ(framework->connectedBluetoothDeviceName(), "TRV_KEQW4N-1");

    SendOutcome sent;
    ASSERT_EQ(framework->sendSensorSetting(KVTHIDSensorData{}, KVTHIDDeviceType::bluetooth, 1,
                                           sent.completion()),
              1);
    loop.runPending();
    EXPECT_EQ(peripheral->writes().size(), 3U);  // 52 bytes in chunks of 20, 20 and 12
    // The sensor frame is repeated after its 300 ms pause, again in three chunks. The completion
    // comes after the second copy.
    loop.advance(300ms);
    EXPECT_EQ(peripheral->writes().size(), 6U);
    EXPECT_EQ(sent.calls, 1);
    EXPECT_FALSE(sent.error);

    // Notified bytes reach the delegate as they are, without the type and presence bytes that HID
    // reports get.
    ble.notify(peripheral, "FEE4", Bytes{0xAA, 0xBB});
    loop.runPending();
    EXPECT_EQ(delegate->data.back(), (Bytes{0xAA, 0xBB}));

    // New target names take effect at once: the scan restarts with them.
    const auto renamed = std::make_shared<SimulatedBlePeripheral>("C0:FF:EE:00:00:02", "KEQ-X");
    ble.addPeripheral(renamed);
    // Has to come before the advertisement: the new peripheral's name is not the one the first
    // connected under.
    framework->configureBluetoothDeviceNames({"KEQ-X"});
    ble.advertise(renamed);
    loop.runPending();
    EXPECT_EQ(framework->connectedBluetoothDeviceName(), "KEQ-X");
    // Writes go to the latest connected peripheral, by its address.
    const auto before = peripheral->writes().size();
    ASSERT_EQ(framework->sendPollRate(KVTHIDPollRateData{}, KVTHIDDeviceType::bluetooth, 1), 1);
    loop.runPending();
    EXPECT_EQ(renamed->writes().size(), 1U);
    EXPECT_EQ(peripheral->writes().size(), before);

    // Loss of the adapter must clear the connection and the name without a disconnect from either
    // peripheral; sends are then refused with -2.
    ble.setState(BleCentralState::poweredOff);
    loop.runPending();
    EXPECT_FALSE(framework->isDeviceConnected(KVTHIDDeviceType::bluetooth));
    EXPECT_EQ(framework->connectedBluetoothDeviceName(), "");
    EXPECT_EQ(framework->sendSensorSetting(KVTHIDSensorData{}, KVTHIDDeviceType::bluetooth, 1), -2);
}

TEST_F(KVTHIDFrameworkTest, LaunchCreatesTheSharedFrameworkOnceAndPrintsIt) {
    // The shared framework is to be the one on the simulated manager and loop, so the fixture's
    // own goes first. `framework` is null from here on, so the fixture's helpers that use it must
    // not be called.
    framework.reset();
    setHidManager(&hid);
    loop.makeMain();
    std::ostringstream first;
    std::ostringstream second;
    ASSERT_TRUE(launchTransportFramework(first));
    ASSERT_TRUE(launchTransportFramework(second));
    // rfind with position 0 looks at the start alone, so this is a prefix test.
    EXPECT_EQ(first.str().rfind("<KVTHIDFramework: ", 0), 0U);
    EXPECT_EQ(first.str(), second.str());
    EXPECT_EQ(&KVTHIDFramework::sharedFramework(), &KVTHIDFramework::sharedFramework());
    // Released while `hid` is still installed and alive: the shared framework would otherwise
    // outlast this test's manager and loop.
    KVTHIDFramework::releaseSharedFramework();
    setHidManager(nullptr);

    std::ostringstream none;
    EXPECT_FALSE(launchTransportFramework(none));  // no HID manager installed
    EXPECT_TRUE(none.str().empty());
}

}  // namespace
}  // namespace quorvel

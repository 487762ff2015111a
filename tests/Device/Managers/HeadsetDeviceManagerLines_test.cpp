/*
 * Checks what sets the four headset device managers apart: their identity constants, the sends
 * they offer, and the frames that reach a simulated headset. Tests that use shared() work on
 * instances that are not started here, so commands are answered at once with disconnected. The
 * others run a manager through HeadsetManagerFixture, calling connect() first and drain() before
 * they inspect the written reports. Shared instances live on between tests, so a test that changes
 * their switches has to put them back.
 */
#include <gtest/gtest.h>

#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDUtils.h"
#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Device/Managers/HeadsetCorvaneDeviceManager.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Device/Managers/HeadsetPallixDeviceManager.h"
#include "Device/Managers/HeadsetRondel3DeviceManager.h"
#include "Device/Managers/HeadsetTamberDeviceManager.h"
#include "Support/HexBytes.h"

namespace quorvel {
namespace {

using test::HeadsetManagerFixture;
using test::hexBytes;
using Status = SendCMDResponseStatus;
using Connect = DeviceConnectStatusEnum;

template <typename Manager>
void expectIdentity(std::int32_t vid, std::int32_t pid, std::int32_t dfu, std::string_view tag) {
    EXPECT_EQ(Manager::VID, vid);
    EXPECT_EQ(Manager::PID_HID, pid);
    EXPECT_EQ(Manager::PID_DFU, dfu);
    EXPECT_EQ(Manager::TAG, tag);
}

TEST(HeadsetDeviceManagerLinesTest, EachLineHasItsOwnIdentity) {
    // Corvane has a VID of its own while the other three share 0x38C2, so among those PID_HID has
    // to tell the devices apart.
    expectIdentity<HeadsetCorvaneDeviceManager>(0x248A, 0x9268, 0x90DB,
                                                "HeadsetCorvaneDeviceManager");
    expectIdentity<HeadsetPallixDeviceManager>(0x38C2, 0x1001, 0, "HeadsetPallixDeviceManager");
    expectIdentity<HeadsetTamberDeviceManager>(0x38C2, 0x1002, 0x1007,
                                               "HeadsetTamberDeviceManager");
    expectIdentity<HeadsetRondel3DeviceManager>(0x38C2, 0x1003, 0x1005,
                                                "HeadsetRondel3DeviceManager");
}

TEST(HeadsetDeviceManagerLinesTest, SharedInstancesAreCreatedOnceAndStartNothing) {
    auto& corvane = HeadsetCorvaneDeviceManager::shared();
    EXPECT_EQ(&corvane, &HeadsetCorvaneDeviceManager::shared());
    EXPECT_FALSE(corvane.initStatus());
    EXPECT_EQ(corvane.headsetConnection(), nullptr);
    EXPECT_NE(corvane.deviceDataModel(), nullptr);

    // A command for a manager nobody started is answered at once instead of waiting forever.
    auto& pallix = HeadsetPallixDeviceManager::shared();
    // Stays empty if the callback never runs. No loop is run before the check below, so the answer
    // has to be there as soon as the sends return.
    std::optional<Status> outcome;
    DeviceSendCMDItem item;
    item.cmdData = *HeadsetFrameCodec::buildCMD(0x22, Bytes{1});
    item.responseCallback = [&outcome](const DeviceResponseCMDItem& answer) {
        outcome = answer.status;
    };
    pallix.enqueueSendCMDItem(std::move(item));
    // Has no callback to observe; the pending count of 0 shows that it wasn't left in the queue
    // either.
    pallix.SendMicVolumeSetCMD(4);
    EXPECT_EQ(outcome, Status::disconnected);
    EXPECT_EQ(pallix.pendingCommandCount(), 0U);
    EXPECT_TRUE(HeadsetTamberDeviceManager::shared().deviceModelList().empty());
    EXPECT_EQ(&HeadsetRondel3DeviceManager::shared(), &HeadsetRondel3DeviceManager::shared());
}

TEST(HeadsetDeviceManagerLinesTest, SharedInstancesAreTheFirmwareUpdatesHooksOfTheirLine) {
    auto& rondel3 = HeadsetRondel3DeviceManager::shared();
    // The registry must lead to the same object as shared(): the switches are set through the
    // hooks and read back from the manager.
    FirmwareDeviceManagerHooks& hooks =
        forwardingFirmwareDeviceManagerHooks(HeadsetSubtype::rondel3);
    hooks.setDeviceManagerPause(true);
    hooks.stopDeviceManagerReading();
    EXPECT_TRUE(rondel3.isDeviceManagerPaused());
    EXPECT_EQ(rondel3.readThreadStatus(), HeadsetOpenStatusEnum::close);
    EXPECT_FALSE(HeadsetCorvaneDeviceManager::shared().isDeviceManagerPaused());

    std::optional<DeviceResponseCMDItem> entry;
    hooks.sendEntryDongleModeCMD([&entry](const DeviceResponseCMDItem& answer) { entry = answer; });
    ASSERT_TRUE(entry.has_value());  // not started: answered at once rather than never
    EXPECT_EQ(entry->status, Status::disconnected);

    // Undoes both switches, since the shared instance outlives this test. Pausing and reading are
    // separate, so each has to be restored by its own call.
    hooks.setDeviceManagerPause(false);
    hooks.resumeDeviceManagerReading();
    EXPECT_FALSE(rondel3.isDeviceManagerPaused());
    EXPECT_EQ(rondel3.readThreadStatus(), HeadsetOpenStatusEnum::open);
}

TEST(HeadsetDeviceManagerLinesTest, CorvaneHeadsetIsListedConnectedAndQueriedLikeTheRondel3) {
    HeadsetManagerFixture<HeadsetSubtype::corvane> f;
    f.connect();
    ASSERT_EQ(f.manager->deviceModelList().size(), 1U);
    EXPECT_EQ(f.manager->deviceModelList()[0]->type().rawValue(), 0x00);
    EXPECT_EQ(f.connectListener->statuses, std::vector<Connect>{Connect::connected});
    EXPECT_EQ(f.writtenCommandCodes(),
              (std::vector<std::uint8_t>{0x01, 0x03, 0x09, 0x05, 0x70, 0x80}));
}

TEST(HeadsetDeviceManagerLinesTest, CorvaneTouchControlFrame) {
    HeadsetManagerFixture<HeadsetSubtype::corvane> f;
    f.connect();
    // Drops the queries written while connecting, so that reports[0] below is the touch control
    // command.
    f.headset->clearReceivedReports();
    f.manager->SendTouchControlSetCMD(1, 2, 3);
    f.drain();

    const auto reports = f.headset->receivedReports();
    ASSERT_FALSE(reports.empty());
    const Bytes frame = *HeadsetFrameCodec::buildCMD(0x62, Bytes{1, 2, 3});
    // LEN 06 counts the type, three keys and two check bytes. Only the first 7 of the 9 bytes are
    // spelled out; the check value is left to buildCMD.
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 7), hexBytes("5A A5 06 62 01 02 03"));
    EXPECT_EQ(reports[0], SimulatedHeadset::commandReport(frame));
    // The listener may not have been told yet when drain() returns, so the run loop turns until
    // the code for this set has been seen.
    EXPECT_TRUE(f.loop.runUntil([&] {
        return f.dataListener->saw(HeadsetCorvaneDeviceDataTypeEnum::headsetTouchControlSet);
    }));
    EXPECT_EQ(f.headset->state().multiFunctionKeys, (Bytes{1, 2, 3}));
}

template <typename Manager>
concept SendsEncLevel = requires(Manager& manager) {
    manager.SendEncLevelSetCMD(1);
};
// Matches on the call with three arguments: a manager whose SendTouchControlSetCMD can't be called
// that way counts as not having it.
template <typename Manager>
concept SetsThreeTapTouch = requires(Manager& manager) {
    manager.SendTouchControlSetCMD(1, 2, 3);
};

// The sends only some lines have follow the registry: a line offered a command its headset does
// not know would write frames the headset ignores or misreads.
static_assert(SendsEncLevel<HeadsetRondel3DeviceManager>);
static_assert(!SendsEncLevel<HeadsetCorvaneDeviceManager> &&
              !SendsEncLevel<HeadsetPallixDeviceManager> &&
              !SendsEncLevel<HeadsetTamberDeviceManager>);
static_assert(SetsThreeTapTouch<HeadsetCorvaneDeviceManager>);
static_assert(!SetsThreeTapTouch<HeadsetPallixDeviceManager> &&
              !SetsThreeTapTouch<HeadsetTamberDeviceManager> &&
              !SetsThreeTapTouch<HeadsetRondel3DeviceManager>);

TEST(HeadsetDeviceManagerLinesTest, Rondel3NoiseCancellingLevelFrame) {
    HeadsetManagerFixture<HeadsetSubtype::rondel3> f;
    f.connect();
    f.headset->clearReceivedReports();
    f.manager->SendEncLevelSetCMD(1);
    f.drain();

    const auto reports = f.headset->receivedReports();
    ASSERT_FALSE(reports.empty());
    const Bytes frame = HeadsetRondel3CMDBuilderUtil::encLevelSetCMDSend(1);
    // LEN 04 counts the type, one level byte and two check bytes; the comparison stops just before
    // the check bytes.
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 5), hexBytes("5A A5 04 B2 01"));
    EXPECT_EQ(reports[0], SimulatedHeadset::commandReport(frame));
    EXPECT_EQ(f.headset->state().encLevel, 1);
}

TEST(HeadsetDeviceManagerLinesTest, CorvaneVersion1022) {
    struct Case {
        std::array<std::uint8_t, 4> version;
        bool expected;
    };
    // The four bytes must match 1, 0, 2, 2 exactly: a last byte of 3 is enough to fail. Each case
    // gets a new fixture, so no version read earlier is left over.
    for (const Case c :
         {Case{{1, 0, 2, 2}, true}, Case{{1, 0, 2, 3}, false}, Case{{0, 1, 0, 2}, false}}) {
        HeadsetManagerFixture<HeadsetSubtype::corvane> f;
        EXPECT_FALSE(f.manager->isDeviceVersion1022());  // nothing read yet
        // Must come before connect(), which is when the manager reads the version.
        f.headset->modifyState([&](SimulatedHeadsetState& s) { s.deviceVersion = c.version; });
        f.connect();
        EXPECT_EQ(f.manager->isDeviceVersion1022(), c.expected);
    }
}

// A started Pallix manager does match its device and report it connected, yet answers invalid,
// whereas the shared instance that wasn't started answers disconnected.
TEST(HeadsetDeviceManagerLinesTest, AStartedPallixManagerAnswersInvalidAndNeverTouchesTheDevice) {
    HeadsetManagerFixture<HeadsetSubtype::pallix> f;
    f.connect();
    EXPECT_EQ(f.connectListener->statuses, std::vector<Connect>{Connect::connected});
    EXPECT_EQ(f.manager->deviceModelList()[0]->type().rawValue(), 0x01);

    const auto answers = f.send(*HeadsetFrameCodec::buildCMD(0x80));
    f.drain();
    ASSERT_EQ(answers->size(), 1U);
    EXPECT_EQ(answers->front().status, Status::invalid);
    EXPECT_FALSE(answers->front().cmdRes.has_value());
    // Nothing was cleared beforehand, so this also proves that connecting wrote no queries.
    EXPECT_TRUE(f.headset->receivedReports().empty());
    EXPECT_EQ(f.manager->deviceDataModel()->deviceProductData(), nullptr);
    EXPECT_TRUE(f.dataListener->codes.empty());
}

TEST(HeadsetDeviceManagerLinesTest, TamberManagerMatchesOnlyItsOwnDongle) {
    HeadsetManagerFixture<HeadsetSubtype::tamber> f;
    // Rondel 3 and Tamber share a VID and differ in PID_HID, so a manager matching on VID alone
    // would list this peer.
    auto rondel3 = std::make_shared<SimulatedHeadsetHidPeer>(
        std::make_shared<SimulatedHeadset>(HeadsetSubtype::rondel3));
    f.hid.plug(rondel3);
    f.manager->startOnce();
    f.tick(2);
    EXPECT_TRUE(f.manager->deviceModelList().empty());

    f.hid.plug(f.dongle);
    // Running what the plug queued is enough to list the device; no further tick is needed.
    f.loop.runPending();
    ASSERT_EQ(f.manager->deviceModelList().size(), 1U);
    EXPECT_EQ(f.manager->deviceModelList()[0]->type().rawValue(), 0x03);
}

}  // namespace
}  // namespace quorvel

/*
 * Runs firmware upgrades from request to outcome against a simulated update-mode device, a
 * scripted device manager and a virtual clock, and compares what was exchanged: packets, reports,
 * calls on the device manager and elapsed virtual time. Typically a test plugs a device, or has
 * the hooks plug it once the enter command is acknowledged, writes an image file, starts the
 * upgrade and blocks on an UpgradeRecorder until the run's own thread has told the outcome; only
 * then is the recorded state compared. Reports are written as raw pairs of status and percentage:
 * statuses 1 to 13 belong to a dongle run and 14 to 27 to a headset run, 13 and 27 closing it.
 * Packet codes for the headset are the dongle's plus 0x80, so 0x4A becomes 0xCA. The
 * shared-manager test at the end works on process-wide state, so it installs its own ports first
 * and puts the former hooks back.
 */
#include "Firmware/FWUpgradeEngine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Firmware/FirmwareUpdateContextSupport.h"
#include "Firmware/HeadsetCorvaneFWUpgradeManager.h"
#include "Firmware/HeadsetRondel3FWUpgradeManager.h"
#include "Firmware/HeadsetTamberPallixFWUpgradeManagers.h"
#include "Simulated/SimulatedHeadset.h"
#include "Simulated/SimulatedUpdateModeDevice.h"
#include "Support/FakeFirmwareDeviceManagerHooks.h"
#include "Support/FirmwareTestFolder.h"
#include "Support/LogTail.h"
#include "Support/UpgradeRecorder.h"
#include "Support/VirtualClock.h"
#include "Utils/ByteUtils.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using R3 = HeadsetRondel3UpgradeStatusEnum;
using CV = HeadsetCorvaneUpgradeStatusEnum;
using Entry = FakeFirmwareDeviceManagerHooks::EntryAnswer;
using Target = SimulatedUpdateModeDevice::Target;
using Reports = std::vector<std::pair<int, int>>;
using Calls = std::vector<std::string>;

// 60, 61 ... 100 with the data-migration status.
Reports migration(int status) {
    // Both ends count, which makes 41 reports. The 60 repeats the percentage the writing phase
    // ended on, now under the migration status.
    Reports reports;
    for (int p = 60; p <= 100; ++p) {
        reports.emplace_back(status, p);
    }
    return reports;
}

// Joins the phases of a run in the order given, so that an expected list can mix literal reports
// with the generated ones of migration().
Reports concat(std::initializer_list<Reports> parts) {
    Reports all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Builds the packet expected for one block of the image: the code, a 16-bit length, the 32-bit
// address, both little-endian, then the data. The caller must keep address + size within the
// image, since the range is copied unchecked.
Bytes dataBlock(std::uint8_t code, std::uint32_t address, const Bytes& image, std::size_t size) {
    Bytes block{code, 0, 0, 0, 0, 0, 0};
    // The length counts the four address bytes as well as the data: a full block of 4096 gives
    // 4100, or 0x1004, sent as 04 10.
    ByteUtils::putUInt16LE(block, 1, static_cast<std::uint16_t>(size + 4));
    ByteUtils::putUInt32LE(block, 3, address);
    block.insert(block.end(), image.begin() + address, image.begin() + address + size);
    return block;
}

// Reduces packets to their first bytes, for tests where the order of the steps matters and the
// payload does not. An empty packet counts as 0 instead of being read out of bounds.
std::vector<std::uint8_t> codes(const std::vector<Bytes>& packets) {
    std::vector<std::uint8_t> result;
    for (const auto& packet : packets) {
        result.push_back(packet.empty() ? 0 : packet[0]);
    }
    return result;
}

// Measures from the first report of one status to the last report of the other, in the time the
// recorder stamped on them. For a status reported many times, such as the migration, this takes in
// the whole phase.
template <typename StatusEnum>
Clock::Duration timeBetween(const UpgradeRecorder<StatusEnum>& recorder, StatusEnum from,
                            StatusEnum to) {
    // Both searches must run over one local copy: the forward and the reverse iterator are
    // compared with its ends and read after the searches.
    const auto reports = recorder.reports();
    const auto first = std::find_if(reports.begin(), reports.end(),
                                    [from](const auto& r) { return r.status == from; });
    const auto last = std::find_if(reports.rbegin(), reports.rend(),
                                   [to](const auto& r) { return r.status == to; });
    // A status that was never reported gives the longest duration there is, so a comparison for
    // equality with a real wait fails instead of reading past the end.
    if (first == reports.end() || last == reports.rend()) {
        return Clock::Duration::max();
    }
    return last->at - first->at;
}

// Makes an image of the kind the Corvane line tells by content: the byte at 32800 is 0 for a
// dongle and 1 for a headset. The size must be above 32800, or the write falls outside the image.
Bytes corvaneImage(std::size_t size, std::uint8_t type) {
    Bytes image = FirmwareTestFolder::pattern(size);
    image[32800] = type;
    return image;
}

// Gives each test fresh ports and devices. A manager is made inside the test body from references
// to these members, so it is destroyed before them.
class FWUpgradeTest : public ::testing::Test {
  protected:
    // Checks the state a finished run must leave behind, whether it succeeded or failed: the pause
    // lifted, the reading resumed and no connection to an update-mode device left open.
    void expectDeviceManagerRunsAgain() const {
        EXPECT_FALSE(hooks.paused());
        EXPECT_TRUE(hooks.reading());
        EXPECT_EQ(usb.openConnectionCount(), 0);
    }

    // Must stay declared before the two dongles: members are initialised in order of declaration,
    // and both dongles are built with this clock.
    VirtualClock clock;
    SimulatedUSBDFUProvider usb;
    FakeFirmwareDeviceManagerHooks hooks;
    FirmwareTestFolder folder;
    // The two numbers are the vendor id and the update-mode product id by which a run finds its
    // device; the device of another line has another pair.
    std::shared_ptr<SimulatedUpdateModeDevice> rondel3Dongle =
        std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005);
    std::shared_ptr<SimulatedUpdateModeDevice> corvaneDongle =
        std::make_shared<SimulatedUpdateModeDevice>(clock, 0x248A, 0x90DB);
};

// The reference run for a dongle: every later dongle test varies one thing of this sequence of
// packets, reports and hook calls.
TEST_F(FWUpgradeTest, Rondel3DongleUpgradeRunsTheWholeDialogue) {
    // The device appears on the bus only when the enter command is acknowledged, so the run has to
    // ask for update mode and then look for the device.
    hooks.plugOnAcknowledge(usb, rondel3Dongle);
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    // One byte more than a block, so that the transfer needs a second block holding a single byte.
    const Bytes image = FirmwareTestFolder::pattern(4097);
    const auto path = folder.write("QW5283_Dongle_V0.1.2.3_A1B2_D7.bin", image);
    UpgradeRecorder<R3> recorder(clock);

    EXPECT_EQ(manager.upgradeDongle(path, recorder.callback(), recorder.outcomeCallback()),
              FWUpgradeRequestResult::started);
    const auto outcome = recorder.waitForOutcome();

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->succeeded);
    EXPECT_EQ(outcome->status, R3::dongleUpgradeSuccess);
    // The first block is 4096 of 4097 bytes, 99 whole percent, and 60 percent of that is 59 after
    // cutting. The second completes the image and gives 60, where the migration takes over.
    EXPECT_EQ(recorder.rawReports(),
              concat({{{1, 0}, {7, 59}, {7, 60}}, migration(11), {{12, 0}, {13, 100}}}));
    // The opening item carries the image size in four little-endian bytes: 4097 is 0x1001, hence
    // 01 10 00 00. Its length field stays 0 all the same, unlike that of the data blocks.
    EXPECT_EQ(rondel3Dongle->packets(), (std::vector<Bytes>{{0x48, 0, 0, 0x01, 0x10, 0, 0},
                                                            {0x49, 0, 0},
                                                            dataBlock(0x40, 0, image, 4096),
                                                            dataBlock(0x40, 4096, image, 1),
                                                            {0x4A, 0, 0},
                                                            {0x4B, 0, 0}}));
    // From here the device's own view is checked: where the blocks landed, what they add up to,
    // and that the checksum was confirmed and the reboot was received once.
    EXPECT_EQ(rondel3Dongle->blockAddresses(Target::dongle), (std::vector<std::uint32_t>{0, 4096}));
    EXPECT_EQ(rondel3Dongle->image(Target::dongle), image);
    EXPECT_TRUE(rondel3Dongle->checksumConfirmed(Target::dongle));
    EXPECT_EQ(rondel3Dongle->rebootCount(Target::dongle), 1);
    // The restart takes 100 waits of 30 ms; the first report comes after the first wait.
    EXPECT_EQ(timeBetween(recorder, R3::dongleUpgradeDataMigration, R3::dongleUpgradeSuccess),
              99 * 30ms);
    // The order is part of the contract. The pause comes before the enter command, reading stops
    // only after the command was acknowledged, and the pause is lifted before reading resumes.
    EXPECT_EQ(hooks.calls(), (Calls{"pause", "entryDongle", "stopReading", "disconnected",
                                    "unpause", "resumeReading"}));
    expectDeviceManagerRunsAgain();
    EXPECT_FALSE(manager.isUpgrading());
    // The engine's own status moves on to the closing one, while the outcome keeps the status that
    // tells how the run ended.
    EXPECT_EQ(manager.currentUpgradeStatus(), R3::dongleUpgradeFinish);
    // The id of the device found for the run is dropped with it, so the next run starts without a
    // device from the last.
    EXPECT_EQ(manager.engine().dongleDeviceId(), FWUpgradeEngine::DEVICE_ID_INVALID);
}

// A headset image travels through the dongle's update-mode device under the headset codes. Both
// ends must then restart, the headset first, because the dongle is what carries the headset's
// reboot command.
TEST_F(FWUpgradeTest, Rondel3HeadsetUpgradeRebootsTheHeadsetThenTheDongle) {
    hooks.plugOnAcknowledge(usb, rondel3Dongle);
    hooks.setHeadsetVersion(Bytes{1, 0, 0, 3});
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    const Bytes image = FirmwareTestFolder::pattern(5000);
    const auto path = folder.write("QW5283_Headphone_V1.0.0.5_C3_D8.bin", image);
    UpgradeRecorder<R3> recorder(clock);

    EXPECT_EQ(manager.upgradeHeadset(path, recorder.callback(), recorder.outcomeCallback()),
              FWUpgradeRequestResult::started);
    const auto outcome = recorder.waitForOutcome();

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->succeeded);
    EXPECT_EQ(outcome->status, R3::headsetUpgradeSuccess);
    // The 48 shows how percentages are cut: 4096 of 5000 bytes is 81 whole percent, and 60 percent
    // of 81 is 48.6, cut to 48. Scaling in one step would have given 49.
    EXPECT_EQ(recorder.rawReports(),
              concat({{{14, 0}, {20, 48}, {20, 60}}, migration(25), {{26, 0}, {27, 100}}}));
    const auto packets = rondel3Dongle->packets();
    // Two data blocks, then the checksum, the headset's reboot 0xCB and last the dongle's reboot
    // 0x4B.
    EXPECT_EQ(codes(packets),
              (std::vector<std::uint8_t>{0xC8, 0xC9, 0xC0, 0xC0, 0xCA, 0xCB, 0x4B}));
    // The size again in little-endian: 5000 is 0x1388, sent as 88 13 00 00.
    EXPECT_EQ(packets.front(), (Bytes{0xC8, 0, 0, 0x88, 0x13, 0, 0}));
    EXPECT_EQ(rondel3Dongle->image(Target::headset), image);
    // The dongle is restarted but nothing is written to it, so its own image stays empty.
    EXPECT_TRUE(rondel3Dongle->image(Target::dongle).empty());
    EXPECT_EQ(rondel3Dongle->rebootCount(Target::headset), 1);
    EXPECT_EQ(rondel3Dongle->rebootCount(Target::dongle), 1);
    // A headset's restart is waited for in steps of 50 ms, not the dongle's 30 ms; of the 100
    // waits, 99 lie between the first migration report and the success.
    EXPECT_EQ(timeBetween(recorder, R3::headsetUpgradeDataMigration, R3::headsetUpgradeSuccess),
              99 * 50ms);
    EXPECT_EQ(hooks.calls(), (Calls{"pause", "entryHeadset", "stopReading", "disconnected",
                                    "unpause", "resumeReading"}));
    expectDeviceManagerRunsAgain();
}

// The Corvane line differs from Rondel 3 in two ways seen here: the opening item carries no size,
// and the image is judged by its type byte, so the file name needs no pattern.
TEST_F(FWUpgradeTest, CorvaneDongleUpgradeSendsTheWholeImageWithShortVersionItems) {
    hooks.plugOnAcknowledge(usb, corvaneDongle);
    HeadsetCorvaneFWUpgradeManager manager(hooks, usb, clock);
    // Type 0 marks a dongle image. The size is above the offset of the type byte and no multiple
    // of 4096, so the last block is a short one.
    const Bytes image = corvaneImage(40000, 0);
    const auto path = folder.write("corvane-dongle.img", image);
    UpgradeRecorder<CV> recorder(clock);

    EXPECT_EQ(manager.upgradeDongle(path, recorder.callback(), recorder.outcomeCallback()),
              FWUpgradeRequestResult::started);
    const auto outcome = recorder.waitForOutcome();

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->succeeded);
    EXPECT_EQ(outcome->status, CV::dongleUpgradeSuccess);
    Reports writing;
    // Ten blocks give ten reports, each cut twice. Two blocks are 8192 of 40000, 20 percent,
    // giving 12; nine are 92 percent, giving 55.2 and so 55, which is why the steps of 6 break
    // there.
    for (const int p : {6, 12, 18, 24, 30, 36, 42, 48, 55, 60}) {
        writing.emplace_back(7, p);
    }
    EXPECT_EQ(recorder.rawReports(),
              concat({{{1, 0}}, writing, migration(11), {{12, 0}, {13, 100}}}));
    std::vector<Bytes> expected{{0x48, 0, 0}, {0x49, 0, 0}};
    // Nine full blocks cover 36864 bytes, and the tenth, at that address, carries the remaining
    // 3136.
    for (std::uint32_t address = 0; address < 40000; address += 4096) {
        expected.push_back(
            dataBlock(0x40, address, image, std::min<std::size_t>(4096, 40000 - address)));
    }
    expected.push_back({0x4A, 0, 0});
    expected.push_back({0x4B, 0, 0});
    EXPECT_EQ(corvaneDongle->packets(), expected);
    EXPECT_EQ(corvaneDongle->image(Target::dongle), image);
    // No size in the opening item means the device has none to remember, which is told apart from
    // a size of 0.
    EXPECT_EQ(corvaneDongle->announcedSize(Target::dongle), std::nullopt);
    EXPECT_EQ(timeBetween(recorder, CV::dongleUpgradeDataMigration, CV::dongleUpgradeSuccess),
              99 * 50ms);
    EXPECT_EQ(hooks.calls(), (Calls{"pause", "entryDongle", "stopReading", "disconnected",
                                    "unpause", "resumeReading"}));
    expectDeviceManagerRunsAgain();
}

// The restart is 100 waits of 220 ms, 22 seconds in all. The time between reports is 99 of them,
// 21.78 seconds, because the first report comes after the first wait.
TEST_F(FWUpgradeTest, CorvaneHeadsetServerImageWaitsTwentyTwoSecondsForTheRestart) {
    hooks.plugOnAcknowledge(usb, corvaneDongle);
    HeadsetCorvaneFWUpgradeManager manager(hooks, usb, clock);
    // Type 1 marks a headset image. The hooks are given no headset version here, and the upgrade
    // still starts: this line goes by the type byte.
    const Bytes image = corvaneImage(33000, 1);
    const auto path = folder.write("download.bin", image);
    UpgradeRecorder<CV> recorder(clock);

    EXPECT_EQ(manager.upgradeServerImage(path, FirmwareImageKind::headset, "1.2.3.4",
                                         recorder.callback(), recorder.outcomeCallback()),
              FWUpgradeRequestResult::started);
    const auto outcome = recorder.waitForOutcome();

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->succeeded);
    EXPECT_EQ(corvaneDongle->packets().front(), (Bytes{0xC8, 0, 0}));
    EXPECT_EQ(corvaneDongle->image(Target::headset), image);
    EXPECT_EQ(timeBetween(recorder, CV::headsetUpgradeDataMigration, CV::headsetUpgradeSuccess),
              99 * 220ms);
    // Kept in a variable because the next check takes two iterators, which must come from the same
    // list. Only the closing pair is compared.
    const auto raw = recorder.rawReports();
    EXPECT_EQ(Reports(raw.end() - 2, raw.end()), (Reports{{26, 0}, {27, 100}}));
}

// A device already on the bus in update mode, as after an interrupted run, is used as it is: the
// enter command is skipped.
TEST_F(FWUpgradeTest, ADongleAlreadyInUpdateModeIsUpgradedWithoutAnEnterCommand) {
    usb.plug(rondel3Dongle);
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    const Bytes image = FirmwareTestFolder::pattern(4096);
    const auto path = folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", image);
    UpgradeRecorder<R3> recorder(clock);

    manager.upgradeDongle(path, recorder.callback(), recorder.outcomeCallback());
    const auto outcome = recorder.waitForOutcome();

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->succeeded);
    // The image is exactly one block, so the first writing report already stands at 60.
    EXPECT_EQ(recorder.rawReports()[1], (std::pair{7, 60}));
    EXPECT_EQ(hooks.entryCommandCount(), 0);
    EXPECT_EQ(rondel3Dongle->image(Target::dongle), image);
    // Without an enter command the device manager still has to stop reading and report the
    // disconnection before the device is written to.
    EXPECT_EQ(hooks.calls(),
              (Calls{"pause", "stopReading", "disconnected", "unpause", "resumeReading"}));
}

// One way for the enter command to fail: the scripted answer to each of the three commands, with
// the reports and the hook calls that must follow.
struct EntryFailureCase {
    const char* name;
    FirmwareImageKind kind;
    std::vector<Entry> answers;
    Reports reports;
    Calls calls;
};

// The three tries are shared by all kinds of failure: a refusal, a failed status and a command
// that is never delivered each use up one.
TEST_F(FWUpgradeTest, AnEntryThatIsNeverAcknowledgedEndsAfterThreeCommands) {
    const std::vector<EntryFailureCase> cases{
        {"refused",
         FirmwareImageKind::dongle,
         {Entry::refuse, Entry::failStatus, Entry::refuse},
         {{1, 0}, {3, 0}, {13, 100}},
         {"pause", "entryDongle", "entryDongle", "entryDongle", "unpause", "resumeReading"}},
        {"never delivered",
         FirmwareImageKind::headset,
         {Entry::never, Entry::never, Entry::never},
         {{14, 0}, {16, 0}, {27, 100}},
         {"pause", "entryHeadset", "entryHeadset", "entryHeadset", "unpause", "resumeReading"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFirmwareDeviceManagerHooks caseHooks;
        // The device would appear on an acknowledgement. None comes in these cases, so the same
        // dongle can serve both and must end without a packet.
        caseHooks.plugOnAcknowledge(usb, rondel3Dongle);
        // Version 2 matches the headset file's V2.1.2.3. Without that the headset case would end
        // as a refused image and never reach the enter command.
        caseHooks.setHeadsetVersion(Bytes{2, 0, 0, 0});
        caseHooks.scriptEntryAnswers(c.answers);
        HeadsetRondel3FWUpgradeManager manager(caseHooks, usb, clock);
        const auto path =
            folder.write(c.kind == FirmwareImageKind::dongle ? "QW5283_Dongle_V0.1.2.3_A_B.bin"
                                                             : "QW5283_Headphone_V2.1.2.3_A_B.bin",
                         FirmwareTestFolder::pattern(100));
        UpgradeRecorder<R3> recorder(clock);
        const auto start = clock.now();

        if (c.kind == FirmwareImageKind::dongle) {
            manager.upgradeDongle(path, recorder.callback(), recorder.outcomeCallback());
        } else {
            manager.upgradeHeadset(path, recorder.callback(), recorder.outcomeCallback());
        }
        const auto outcome = recorder.waitForOutcome();

        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->succeeded);
        EXPECT_EQ(recorder.rawReports(), c.reports);
        // The calls hold neither stopReading nor disconnected: the target stayed in its normal
        // mode, so its connection is kept.
        EXPECT_EQ(caseHooks.calls(), c.calls);
        EXPECT_FALSE(caseHooks.paused());
        EXPECT_TRUE(caseHooks.reading());
        EXPECT_TRUE(rondel3Dongle->packets().empty());
        // Each command waits at most its deadline.
        EXPECT_LE(clock.now() - start, 3 * 5000ms);
    }
}

// One fault in the dialogue with the update-mode device and what must follow it. An empty
// packetCodes leaves the packets unchecked for that case.
struct StepFailureCase {
    const char* name;
    FirmwareImageKind kind;
    std::function<void(SimulatedUpdateModeDevice&)> fault;
    std::size_t imageSize;
    Reports reports;
    R3 outcome;
    std::vector<std::uint8_t> packetCodes;
};

// After a failed step the target is still sent its reboot, so that it does not stay in update
// mode, and a headset run reboots the headset and then the dongle. The outcome keeps the status of
// the step that failed.
TEST_F(FWUpgradeTest, AFailedStepRebootsTheTargetAndEndsWithItsStatus) {
    // The packet lists show how long each step insists: a refused checksum is tried ten times and
    // a refused hardware version twenty times, while a device that never replies gets its first
    // item once. A device that vanished after two blocks records no reboot.
    const std::vector<StepFailureCase> cases{
        {"checksum never confirmed",
         FirmwareImageKind::dongle,
         [](SimulatedUpdateModeDevice& d) { d.refuseItem(0x4A); },
         4097,
         {{1, 0}, {7, 59}, {7, 60}, {9, 0}, {13, 100}},
         R3::dongleUpgradeChecksumError,
         {0x48, 0x49, 0x40, 0x40, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A,
          0x4B}},
        {"silent device",
         FirmwareImageKind::dongle,
         [](SimulatedUpdateModeDevice& d) { d.stayQuiet(); },
         4097,
         {{1, 0}, {5, 0}, {13, 100}},
         R3::dongleUpgradeGetSoftwareVersionFailed,
         {0x48, 0x4B}},
        {"gone mid-transfer",
         FirmwareImageKind::dongle,
         [](SimulatedUpdateModeDevice& d) { d.vanishAfterBlocks(2); },
         10000,
         {{1, 0}, {7, 24}, {8, 0}, {13, 100}},
         R3::dongleUpgradeWriteDataError,
         {0x48, 0x49, 0x40, 0x40}},
        {"hardware version refused",
         FirmwareImageKind::headset,
         [](SimulatedUpdateModeDevice& d) { d.refuseItem(0xC9); },
         100,
         {{14, 0}, {19, 0}, {27, 100}},
         R3::headsetUpgradeGetHardwareVersionFailed,
         {0xC8, 0xC9, 0xC9, 0xC9, 0xC9, 0xC9, 0xC9, 0xC9, 0xC9, 0xC9, 0xC9, 0xC9,
          0xC9, 0xC9, 0xC9, 0xC9, 0xC9, 0xC9, 0xC9, 0xC9, 0xC9, 0xCB, 0x4B}},
        {"dongle reboot refused",
         FirmwareImageKind::dongle,
         [](SimulatedUpdateModeDevice& d) { d.refuseItem(0x4B, 30); },
         4096,
         {{1, 0}, {7, 60}, {10, 100}, {13, 100}},
         R3::dongleUpgradeRebootError,
         {}},
        {"headset reboot refused",
         FirmwareImageKind::headset,
         [](SimulatedUpdateModeDevice& d) { d.refuseItem(0xCB, 15); },
         4096,
         {{14, 0}, {20, 60}, {23, 0}, {27, 100}},
         R3::headsetUpgradeRebootError,
         {}},
        {"dongle reboot after the headset refused",
         FirmwareImageKind::headset,
         [](SimulatedUpdateModeDevice& d) { d.refuseItem(0x4B, 30); },
         4096,
         {{14, 0}, {20, 60}, {24, 0}, {27, 100}},
         R3::headsetUpgradeDongleRebootError,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFirmwareDeviceManagerHooks caseHooks;
        // A new device per case, because a fault and the recorded packets stay with the device
        // they were set on.
        const auto device = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005);
        // The fault must be in place before the run starts, since the device takes part as soon as
        // the enter command is acknowledged.
        c.fault(*device);
        caseHooks.plugOnAcknowledge(usb, device);
        caseHooks.setHeadsetVersion(Bytes{2, 0, 0, 0});
        HeadsetRondel3FWUpgradeManager manager(caseHooks, usb, clock);
        const bool dongle = c.kind == FirmwareImageKind::dongle;
        const auto path = folder.write(
            dongle ? "QW5283_Dongle_V0.1.2.3_A_B.bin" : "QW5283_Headphone_V2.1.2.3_A_B.bin",
            FirmwareTestFolder::pattern(c.imageSize));
        UpgradeRecorder<R3> recorder(clock);
        const auto start = clock.now();

        if (dongle) {
            manager.upgradeDongle(path, recorder.callback(), recorder.outcomeCallback());
        } else {
            manager.upgradeHeadset(path, recorder.callback(), recorder.outcomeCallback());
        }
        const auto outcome = recorder.waitForOutcome();

        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->succeeded);
        EXPECT_EQ(outcome->status, c.outcome);
        EXPECT_EQ(recorder.rawReports(), c.reports);
        if (!c.packetCodes.empty()) {
            EXPECT_EQ(codes(device->packets()), c.packetCodes);
        }
        // Only the end of the calls is compared: the start differs between dongle and headset, but
        // the way back to normal work must be the same after any of these faults.
        const Calls tail{"disconnected", "unpause", "resumeReading"};
        const auto calls = caseHooks.calls();
        // Guards the next check, which steps three entries back from the end.
        ASSERT_GE(calls.size(), tail.size());
        EXPECT_EQ(Calls(calls.end() - 3, calls.end()), tail);
        EXPECT_FALSE(caseHooks.paused());
        EXPECT_TRUE(caseHooks.reading());
        EXPECT_EQ(usb.openConnectionCount(), 0);
        // The error wait comes after the failed step, before the final report.
        EXPECT_GE(timeBetween(recorder, c.outcome,
                              dongle ? R3::dongleUpgradeFinish : R3::headsetUpgradeFinish),
                  1000ms);
        // This is virtual time, so it bounds the sum of the waits and retries, not how long the
        // test takes.
        EXPECT_LT(clock.now() - start, 60s);
        // The USB is shared by the cases. A device left on it would be found by the next case as
        // one already in update mode, or as a second match.
        usb.unplug(device);
    }
}

// With two devices that match, the run cannot tell which one belongs to the headset, so it writes
// to neither and ends as if update mode had not been reached.
TEST_F(FWUpgradeTest, SeveralMatchingUpdateModeDevicesAreRefused) {
    const auto second = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005, 2);
    usb.plug(rondel3Dongle);
    usb.plug(second);
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    const auto path =
        folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", FirmwareTestFolder::pattern(10));
    UpgradeRecorder<R3> recorder(clock);

    manager.upgradeDongle(path, recorder.callback(), recorder.outcomeCallback());
    const auto outcome = recorder.waitForOutcome();

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->status, R3::dongleUpgradeEntryModeFailed);
    EXPECT_EQ(recorder.rawReports(), (Reports{{1, 0}, {3, 0}, {13, 100}}));
    // Neither device may have received a packet, not even a reboot.
    EXPECT_TRUE(rondel3Dongle->packets().empty());
    EXPECT_TRUE(second->packets().empty());
    EXPECT_EQ(hooks.entryCommandCount(), 0);
    // Ended like a refused enter command: the target never left its normal mode.
    EXPECT_EQ(hooks.calls(), (Calls{"pause", "unpause", "resumeReading"}));
    expectDeviceManagerRunsAgain();
}

// The real device manager behind the same refusal keeps its headset: no card drops and comes back.
TEST_F(FWUpgradeTest, SeveralUpdateModeDevicesLeaveTheHeadsetConnected) {
    // Here the real device manager stands in for the fake hooks, so the effect on the connection
    // the user sees can be checked.
    test::HeadsetManagerFixture<HeadsetSubtype::rondel3> headset;
    headset.connect();
    usb.plug(rondel3Dongle);
    usb.plug(std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005, 2));
    HeadsetRondel3FWUpgradeManager manager(*headset.manager, usb, clock);
    const auto path =
        folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", FirmwareTestFolder::pattern(10));
    UpgradeRecorder<R3> recorder(clock);

    manager.upgradeDongle(path, recorder.callback(), recorder.outcomeCallback());
    const auto outcome = recorder.waitForOutcome();
    // Runs what the device manager has queued on its loop. Before that, a change of connection
    // could still be pending and the checks below would miss it.
    headset.loop.runPending();

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->status, R3::dongleUpgradeEntryModeFailed);
    EXPECT_EQ(headset.manager->deviceConnectStatus(), DeviceConnectStatusEnum::connected);
    // The whole history is compared: a drop followed by a reconnection would end in the same
    // status but leave more than one entry.
    EXPECT_EQ(headset.connectListener->statuses,
              std::vector<DeviceConnectStatusEnum>{DeviceConnectStatusEnum::connected});
    EXPECT_FALSE(headset.manager->isDeviceManagerPaused());
    EXPECT_EQ(headset.manager->readThreadStatus(), HeadsetOpenStatusEnum::open);
}

// Every wrong reply is followed by the step's wait, the last one too, before the step fails and
// the target is rebooted.
TEST_F(FWUpgradeTest, AStepWaitsAfterEveryWrongReplyItsLastIncluded) {
    // Refuses the checksum item on every try, so the step runs through all its attempts.
    rondel3Dongle->refuseItem(0x4A);
    hooks.plugOnAcknowledge(usb, rondel3Dongle);
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    // Exactly one block, so there is a single writing report and the measured time starts after
    // the last data block. A second block would add its own reply delay.
    const auto path =
        folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", FirmwareTestFolder::pattern(4096));
    UpgradeRecorder<R3> recorder(clock);

    manager.upgradeDongle(path, recorder.callback(), recorder.outcomeCallback());
    ASSERT_TRUE(recorder.waitForOutcome());

    // Ten tries of the checksum, each the reply delay (100 ms) and the step's wait (300 ms).
    EXPECT_EQ(timeBetween(recorder, R3::dongleUpgradeWriteData, R3::dongleUpgradeChecksumError),
              10 * (100ms + 300ms));
}

// The enter command is acknowledged but no device is plugged, which sets the search for the device
// apart from the command that asks for it.
TEST_F(FWUpgradeTest, AnUpdateModeDeviceThatNeverAppearsEndsTheRunAfterTwentyAttempts) {
    // Acknowledged, but the update-mode device never shows up.
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    const auto path =
        folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", FirmwareTestFolder::pattern(10));
    UpgradeRecorder<R3> recorder(clock);
    const auto start = clock.now();

    manager.upgradeDongle(path, recorder.callback(), recorder.outcomeCallback());
    const auto outcome = recorder.waitForOutcome();

    ASSERT_TRUE(outcome);
    EXPECT_EQ(recorder.rawReports(), (Reports{{1, 0}, {3, 0}, {13, 100}}));
    // Twenty searches 500 ms apart make exactly 10 seconds. The equality also shows that no other
    // wait is added, such as the one that follows a failed step.
    EXPECT_EQ(clock.now() - start, 20 * 500ms);
    // Unlike after a refused command, stopReading and disconnected are there: an acknowledged
    // target is taken to have left its normal mode.
    EXPECT_EQ(hooks.calls(), (Calls{"pause", "entryDongle", "stopReading", "disconnected",
                                    "unpause", "resumeReading"}));
}

// Tries to disturb a run at two moments, while the enter command is held and while data is
// written, and checks that the first run's reports, image and outcome stay its own.
TEST_F(FWUpgradeTest, ASecondRequestIsRefusedAndChangesNothingOfTheRunningOne) {
    hooks.plugOnAcknowledge(usb, rondel3Dongle);
    hooks.setHeadsetVersion(Bytes{2, 0, 0, 0});
    // Stops the run inside its enter command until release(), which gives the test a fixed moment
    // to send the second request.
    hooks.holdNextEntryCommand();
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    const Bytes image = FirmwareTestFolder::pattern(5000);
    const auto path = folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", image);
    const auto other =
        folder.write("QW5283_Headphone_V2.1.2.3_A_B.bin", FirmwareTestFolder::pattern(99));
    UpgradeRecorder<R3> first(clock);
    UpgradeRecorder<R3> second(clock);
    // Atomic because the callback counts on the run's thread and the test reads the sum on its
    // own.
    std::atomic<int> refusedWhileWriting{0};
    auto firstCallback = first.callback();
    auto callback = [&](R3 status, int percentage) {
        firstCallback(status, percentage);
        // The file given here is a headset image, which a dongle request would reject. The answer
        // is busy nevertheless, so the running upgrade is looked at before the image.
        if (status == R3::dongleUpgradeWriteData &&
            manager.upgradeDongle(other, {}) == FWUpgradeRequestResult::busy) {
            ++refusedWhileWriting;
        }
    };

    ASSERT_EQ(manager.upgradeDongle(path, callback, first.outcomeCallback()),
              FWUpgradeRequestResult::started);
    // Without this the second request might come before the run has reached the enter command.
    ASSERT_TRUE(hooks.waitUntilHeld());
    // While the enter command is in flight.
    EXPECT_TRUE(manager.isUpgrading());
    EXPECT_EQ(manager.upgradeHeadset(other, second.callback(), second.outcomeCallback()),
              FWUpgradeRequestResult::busy);
    // What is sent is what was checked, whatever happens to the file meanwhile.
    folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", FirmwareTestFolder::pattern(5000, 99));
    // Lets the run go on only after the file on disk has been given other contents.
    hooks.release();
    const auto outcome = first.waitForOutcome();

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->succeeded);
    EXPECT_TRUE(second.reports().empty());
    // A refused request reports no status, but its caller is still told one outcome, marked as
    // refused, so that it does not wait for ever.
    ASSERT_EQ(second.outcomes().size(), 1U);
    EXPECT_TRUE(second.outcomes()[0].refused);
    EXPECT_FALSE(second.outcomes()[0].succeeded);
    // The 5000 bytes go out in two blocks with one writing report each, and a request was tried
    // from each report.
    EXPECT_EQ(refusedWhileWriting.load(), 2);
    EXPECT_EQ(first.rawReports().front(), (std::pair{1, 0}));
    EXPECT_EQ(first.rawReports().back(), (std::pair{13, 100}));
    // The device holds the pattern read at the request, not the one written over the file
    // afterwards.
    EXPECT_EQ(rondel3Dongle->image(Target::dongle), image);
    EXPECT_TRUE(rondel3Dongle->image(Target::headset).empty());
    EXPECT_EQ(hooks.entryCommandCount(), 1);
}

// What the application waits for as it ends: each upgrade whose thread runs, until the run has
// told its outcome to its caller too.
TEST_F(FWUpgradeTest, TheWaitForTheRunningUpgradesEndsOnceEachHasToldItsOutcome) {
    hooks.plugOnAcknowledge(usb, rondel3Dongle);
    // Keeps the run alive until the waiting thread has seen it; a run that ended earlier would
    // leave nothing to wait for.
    hooks.holdNextEntryCommand();
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    const auto path =
        folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", FirmwareTestFolder::pattern(5000));
    UpgradeRecorder<R3> recorder(clock);
    // The caller's outcome callback takes a while: a wait that ended before it was told would
    // show meanwhile.
    std::mutex mutex;
    // Signalled when the wait has returned. The outcome callback listens to it for a limited time,
    // which gives a wait that returns too early the chance to be noticed.
    std::condition_variable changed;
    bool waitEnded = false;
    std::atomic<bool> outcomeTold{false};
    auto tellRecorder = recorder.outcomeCallback();
    auto outcomeCallback = [&](const HeadsetRondel3FWUpgradeManager::Outcome& outcome) {
        {
            std::unique_lock lock(mutex);
            // This is real time, not the virtual clock. When all is right the 200 ms run out,
            // because the waiting thread cannot finish before this callback does.
            changed.wait_for(lock, 200ms, [&] { return waitEnded; });
        }
        tellRecorder(outcome);
        // Set last, so that it is true only once the caller has been told completely.
        outcomeTold = true;
    };
    ASSERT_EQ(manager.upgradeDongle(path, recorder.callback(), outcomeCallback),
              FWUpgradeRequestResult::started);
    ASSERT_TRUE(hooks.waitUntilHeld());

    struct Ended {
        FWRunningUpgrade upgrade;
        FWUpgradeOutcome outcome;
        // Holds whether the caller's callback had finished at the moment the wait announced the
        // end of this run.
        bool toldBefore = false;
    };
    // Both lists are filled on the waiting thread and read only after it has been joined, so they
    // need no lock.
    std::vector<FWRunningUpgrade> waitedFor;
    std::vector<Ended> ended;
    std::atomic<bool> waiting{false};
    std::thread waiter([&] {
        // The first callback names a run that is about to be waited for, the second hands over its
        // outcome once it has ended.
        FWUpgradeEngine::waitForRunningUpgrades(
            [&](const FWRunningUpgrade& upgrade) {
                waitedFor.push_back(upgrade);
                waiting = true;
            },
            [&](const FWRunningUpgrade& upgrade, const FWUpgradeOutcome& outcome) {
                ended.push_back({upgrade, outcome, outcomeTold.load()});
            });
        {
            // The flag is changed under the mutex, so the outcome callback cannot check it and
            // then miss the signal before it sleeps.
            const std::lock_guard lock(mutex);
            waitEnded = true;
        }
        changed.notify_all();
    });
    // The enter command is released only after the wait has announced a run.
    while (!waiting) {
        std::this_thread::yield();
    }
    hooks.release();
    waiter.join();

    // A run of an earlier test may still have been telling its outcome: this one came last.
    ASSERT_FALSE(waitedFor.empty());
    EXPECT_EQ(waitedFor.back().line, HeadsetSubtype::rondel3);
    EXPECT_EQ(waitedFor.back().kind, FirmwareImageKind::dongle);
    // Each run that was announced must also have been reported as ended; this also guards the
    // reads of the last entry below.
    ASSERT_EQ(ended.size(), waitedFor.size());
    EXPECT_TRUE(ended.back().outcome.succeeded);
    // The engine tells outcomes in the status type common to the lines, so the line's own status
    // is converted before the comparison.
    EXPECT_EQ(ended.back().outcome.status,
              upgradeStatusCast<FWUpgradeStatus>(R3::dongleUpgradeSuccess));
    EXPECT_TRUE(ended.back().toldBefore);
    ASSERT_TRUE(recorder.waitForOutcome());
}

// A run whose thread the system cannot make (out of threads or memory) ends at once, as one whose
// target was never asked: the device manager runs on, and the wait at exit, which would wait for
// it for ever, finds nothing to wait for.
TEST_F(FWUpgradeTest, ARunWhoseThreadCannotStartEndsAtOnceAndIsNotWaitedFor) {
    // What earlier tests' runs still had to tell.
    FWUpgradeEngine::waitForRunningUpgrades({}, {});
    // The last argument replaces the way the engine makes its thread. It throws the
    // std::system_error that std::thread throws when the system has no thread to give.
    FWUpgradeEngine engine(HeadsetRondel3FWUpgradeManager::defaultParameters(), hooks, usb, clock,
                           [](const std::function<void()>&) -> std::thread {
                               throw std::system_error(
                                   std::make_error_code(std::errc::resource_unavailable_try_again),
                                   "no thread");
                           });
    const auto path =
        folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", FirmwareTestFolder::pattern(5000));
    Reports reports;
    std::vector<FWUpgradeOutcome> outcomes;
    // Starts with a value that is not the expected one, so a request that threw before returning
    // cannot pass the check below.
    FWUpgradeRequestResult result = FWUpgradeRequestResult::noPath;
    EXPECT_NO_THROW(result = engine.upgradeDongle(
                        path,
                        [&](FWUpgradeStatus status, int percentage) {
                            reports.emplace_back(static_cast<int>(status), percentage);
                        },
                        [&](const FWUpgradeOutcome& outcome) { outcomes.push_back(outcome); }));

    // The results are checked at once, without waiting: with no thread to run on, the reports and
    // the outcome must have been told before the request returned.
    EXPECT_EQ(result, FWUpgradeRequestResult::rejected);
    EXPECT_EQ(reports, (Reports{{static_cast<int>(R3::dongleUpgradeStart), 0},
                                {static_cast<int>(R3::dongleUpgradeEntryModeFailed), 0},
                                {static_cast<int>(R3::dongleUpgradeFinish), 100}}));
    EXPECT_EQ(outcomes.size(), 1u);
    for (const FWUpgradeOutcome& outcome : outcomes) {
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(outcome.status,
                  upgradeStatusCast<FWUpgradeStatus>(R3::dongleUpgradeEntryModeFailed));
    }
    EXPECT_FALSE(engine.isUpgrading());
    expectDeviceManagerRunsAgain();
    // No enter command was sent, so the target is still in its normal mode and needs no reboot.
    EXPECT_EQ(hooks.entryCommandCount(), 0);
    std::vector<FWRunningUpgrade> waitedFor;
    EXPECT_NO_THROW(FWUpgradeEngine::waitForRunningUpgrades(
        [&](const FWRunningUpgrade& upgrade) {
            waitedFor.push_back(upgrade);
            // The wait would never end: the test does instead.
            throw std::runtime_error("waits for a run that never started");
        },
        {}));
    EXPECT_TRUE(waitedFor.empty());
}

// By the time the outcome is told the engine must count as free, even though the thread of the
// finished run is still inside the callback. If it were not, the request made there would get
// busy.
TEST_F(FWUpgradeTest, TheNextUpgradeMayStartFromTheOutcomeOfTheLast) {
    hooks.plugOnAcknowledge(usb, rondel3Dongle);
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    const auto path =
        folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", FirmwareTestFolder::pattern(300));
    UpgradeRecorder<R3> first(clock);
    UpgradeRecorder<R3> second(clock);
    // Starts with -1, which shows that the callback has not made its request yet.
    std::atomic<int> secondRequest{-1};
    auto recordFirst = first.outcomeCallback();

    manager.upgradeDongle(path, first.callback(), [&](const auto& outcome) {
        // The first outcome is recorded before the second run is asked for, so it is there once
        // the second has ended.
        recordFirst(outcome);
        secondRequest = static_cast<int>(
            manager.upgradeDongle(path, second.callback(), second.outcomeCallback()));
    });
    const auto outcome = second.waitForOutcome();

    ASSERT_TRUE(outcome);
    EXPECT_EQ(secondRequest.load(), static_cast<int>(FWUpgradeRequestResult::started));
    EXPECT_TRUE(first.outcomes().at(0).succeeded);
    EXPECT_TRUE(outcome->succeeded);
    // One reboot for each run on the same device: the second one went through the whole dialogue
    // too.
    EXPECT_EQ(rondel3Dongle->rebootCount(Target::dongle), 2);
}

// An image is judged before the device manager is paused, so a refusal costs the user no
// interruption. The caller still gets a start, an error and a closing report.
TEST_F(FWUpgradeTest, ARefusedImageEndsBeforeTheDeviceManagerIsTouched) {
    hooks.setHeadsetVersion(Bytes{1, 0, 0, 0});
    HeadsetRondel3FWUpgradeManager rondel3(hooks, usb, clock);
    HeadsetCorvaneFWUpgradeManager corvane(hooks, usb, clock);
    HeadsetPallixFWUpgradeManager pallix(hooks, usb, clock);
    HeadsetTamberFWUpgradeManager tamber(hooks, usb, clock);
    // A headset that has not told its version yet.
    FakeFirmwareDeviceManagerHooks unversioned;
    HeadsetRondel3FWUpgradeManager rondel3Unversioned(unversioned, usb, clock);
    const auto dongleV1 =
        folder.write("QW5283_Dongle_V1.1.2.3_A_B.bin", FirmwareTestFolder::pattern(10));
    const auto headsetV2 =
        folder.write("QW5283_Headphone_V2.0.0.1_A_B.bin", FirmwareTestFolder::pattern(10));
    const auto headsetV1 =
        folder.write("QW5283_Headphone_V1.0.0.1_A_B.bin", FirmwareTestFolder::pattern(10));
    const auto dongleV0 =
        folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", FirmwareTestFolder::pattern(10));
    const auto corvaneHeadsetFile = folder.write("ch.bin", corvaneImage(33000, 1));
    const auto fifo = (folder.path() / "QW5283_Dongle_V0.0.0.1_F_G.bin").string();
    // A FIFO has a valid name but no fixed contents, and opening one for reading can block until a
    // writer comes. The request must end with a refusal instead.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    // Each refusal logs what is wrong with the image.
    struct Case {
        // The request takes the recorder as an argument because each case gets a new one in the
        // loop below.
        const char* name;
        std::function<FWUpgradeRequestResult(UpgradeRecorder<R3>&)> request;
        Reports reports;
        std::string logged;
    };
    // The lines have status enums of their own. This adapter converts them to R3 by value, so that
    // one recorder type and one table serve them all.
    const auto typed = [](auto& recorder) {
        return [&recorder](auto status, int p) {
            recorder.callback()(upgradeStatusCast<R3>(status), p);
        };
    };
    const std::string refused = "firmware image refused: ";
    // Status 2 or 15 means the file was refused. The Pallix case ends with 3 instead, and its log
    // text lacks the common prefix, because there the line is at fault and not the image.
    const std::vector<Case> cases{
        {"dongle version 1",
         [&](auto& r) { return rondel3.upgradeDongle(dongleV1, r.callback()); },
         {{1, 0}, {2, 0}, {13, 100}},
         refused + "the dongle image's version 1.1.2.3 does not start with 0"},
        {"headset of another major version",
         [&](auto& r) { return rondel3.upgradeHeadset(headsetV2, r.callback()); },
         {{14, 0}, {15, 0}, {27, 100}},
         refused + "the headset image's version 2.0.0.1 does not start with the first number of "
                   "the headset's own version 1.0.0.0"},
        {"headset that has not told its version",
         [&](auto& r) { return rondel3Unversioned.upgradeHeadset(headsetV1, r.callback()); },
         {{14, 0}, {15, 0}, {27, 100}},
         refused + "the headset image's version 1.0.0.1 cannot be matched: the headset has not "
                   "reported a four-part version of its own"},
        {"a dongle file given as headset",
         [&](auto& r) { return rondel3.upgradeHeadset(dongleV0, r.callback()); },
         {{14, 0}, {15, 0}, {27, 100}},
         refused + "the file name is not that of a Headphone image of this line"},
        {"missing file",
         [&](auto& r) { return rondel3.upgradeDongle(dongleV0 + ".gone.bin", r.callback()); },
         {{1, 0}, {2, 0}, {13, 100}},
         refused + "cannot open the image"},
        {"a FIFO",
         [&](auto& r) { return rondel3.upgradeDongle(fifo, r.callback()); },
         {{1, 0}, {2, 0}, {13, 100}},
         refused + "the image is not a regular file"},
        {"server dongle image of version 1",
         [&](auto& r) {
             return rondel3.upgradeServerImage(dongleV0, FirmwareImageKind::dongle, "1.0.0.0",
                                               r.callback());
         },
         {{1, 0}, {2, 0}, {13, 100}},
         refused + "the dongle image's version 1.0.0.0 does not start with 0"},
        {"server version that is no version",
         [&](auto& r) {
             return rondel3.upgradeServerImage(dongleV0, FirmwareImageKind::dongle, "0.1.x.0",
                                               r.callback());
         },
         {{1, 0}, {2, 0}, {13, 100}},
         refused + "the server's version \"0.1.x.0\" is not a four-part version"},
        {"Corvane headset image as a dongle image",
         [&](auto& r) {
             // Here the version would pass; it is the type byte 1 at offset 32800 that gives the
             // headset image away.
             return corvane.upgradeServerImage(corvaneHeadsetFile, FirmwareImageKind::dongle,
                                               "0.1.0.0", typed(r));
         },
         {{1, 0}, {2, 0}, {13, 100}},
         refused + "the image's type byte is 1, not the 0 of a dongle image"},
        {"Rondel 3 image on the Corvane line",
         [&](auto& r) { return corvane.upgradeDongle(dongleV0, typed(r)); },
         {{1, 0}, {2, 0}, {13, 100}},
         refused + "the image is too short to carry the type byte of a dongle image"},
        {"local file on the Tamber line",
         [&](auto& r) { return tamber.upgradeDongle(dongleV0, typed(r)); },
         {{1, 0}, {2, 0}, {13, 100}},
         refused + "the file name is not that of a Dongle image of this line"},
        {"the Pallix line has no update mode",
         [&](auto& r) { return pallix.upgradeDongle(dongleV0, typed(r)); },
         {{1, 0}, {3, 0}, {13, 100}},
         "this line has no update-mode device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that a message logged by an earlier case cannot satisfy this
        // one.
        const testing::LogTail log;
        UpgradeRecorder<R3> recorder(clock);
        EXPECT_EQ(c.request(recorder), FWUpgradeRequestResult::rejected);
        EXPECT_EQ(recorder.rawReports(), c.reports);
        EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
    }
    // The managers with a known headset version share these hooks, so one empty list covers them
    // all: not even a pause was asked for.
    EXPECT_TRUE(hooks.calls().empty());
    EXPECT_TRUE(unversioned.calls().empty());
    // No path at all has an answer of its own, apart from the rejection of a file that was looked
    // at.
    EXPECT_EQ(rondel3.upgradeDongle(std::nullopt, {}), FWUpgradeRequestResult::noPath);
    EXPECT_FALSE(rondel3.isUpgrading());
}

TEST_F(FWUpgradeTest, AServerImageIsAcceptedByItsRecordWhateverItsName) {
    hooks.plugOnAcknowledge(usb, rondel3Dongle);
    hooks.setHeadsetVersion(Bytes{3, 0, 1, 0});
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    const Bytes image = FirmwareTestFolder::pattern(700);
    const auto path = folder.write("b3f1c2d4.download", image);
    UpgradeRecorder<R3> recorder(clock);

    EXPECT_EQ(manager.upgradeServerImage(path, FirmwareImageKind::headset, "3.0.2.0",
                                         recorder.callback(), recorder.outcomeCallback()),
              FWUpgradeRequestResult::started);
    const auto outcome = recorder.waitForOutcome();

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->succeeded);
    EXPECT_EQ(rondel3Dongle->image(Target::headset), image);
}

// A simulated headset or dongle reports a version that a real one of its line could have: its
// line's upgrade takes an image of that very version from the server, judged as the line judges
// it (by the version, or by the type byte that leads the image's four version bytes), and writes
// it whole where the line has an update mode.
TEST_F(FWUpgradeTest, EverySimulatedDeviceReportsAVersionItsLineTakesImagesOf) {
    // Going through the registry means a line added there is checked here as well.
    for (const HeadsetLineRecord& record : headsetLineRegistry) {
        const SimulatedHeadsetState simulated = SimulatedHeadset(record.line).state();
        const Bytes headsetVersion(simulated.deviceVersion.begin(), simulated.deviceVersion.end());
        const Bytes dongleVersion(simulated.dongleVersion.begin(), simulated.dongleVersion.end());
        hooks.setHeadsetVersion(headsetVersion);
        // Built from the line's own ids. A product id of 0 means that the line has no update mode,
        // and then only the judging of the image is checked.
        const auto device = std::make_shared<SimulatedUpdateModeDevice>(clock, record.vendorId,
                                                                        record.updateModeProductId);
        hooks.plugOnAcknowledge(usb, device);
        FWUpgradeEngine engine(firmwareLineParameters(record.line), hooks, usb, clock);
        for (const auto& [kind, version] :
             {std::pair{FirmwareImageKind::dongle, dongleVersion},
              std::pair{FirmwareImageKind::headset, headsetVersion}}) {
            const bool dongle = kind == FirmwareImageKind::dongle;
            SCOPED_TRACE(std::string(record.displayName) + (dongle ? " dongle " : " headset ") +
                         firmwareVersionText(version));
            // Long enough to hold the type and version bytes, so that a line that judges by
            // content finds them.
            Bytes image = FirmwareTestFolder::pattern(33000);
            // Puts the version where the type byte is looked for, so its first number doubles as
            // the type.
            std::copy(version.begin(), version.end(), image.begin() + FIRMWARE_TYPE_BYTES_OFFSET);
            const auto path = folder.write("image.bin", image);
            // One promise for each run, fulfilled from the outcome callback. The future keeps the
            // outcome even if it was told before get_future() is called.
            std::promise<FWUpgradeOutcome> told;
            engine.upgradeServerImage(
                path, kind, firmwareVersionText(version), {},
                [&told](const FWUpgradeOutcome& outcome) { told.set_value(outcome); });
            auto outcome = told.get_future();
            // Waits in real time with a limit, so that an outcome never told fails the test
            // instead of hanging it.
            ASSERT_EQ(outcome.wait_for(testing::eventDeadline), std::future_status::ready);
            const FWUpgradeOutcome ended = outcome.get();
            const FWUpgradeStatus refused = dongle ? FWUpgradeStatus::dongleUpgradeFileError
                                                   : FWUpgradeStatus::headsetUpgradeFileError;
            EXPECT_NE(rawValue(ended.status), rawValue(refused)) << "the image was refused";
            // Without an update mode the run cannot succeed, so for such a line it is enough that
            // the image itself was not refused.
            if (record.updateModeProductId != 0) {
                EXPECT_TRUE(ended.succeeded) << "ended with " << rawValue(ended.status);
                EXPECT_TRUE(device->image(dongle ? Target::dongle : Target::headset) == image)
                    << "the image was not written whole";
            }
        }
    }
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// The process's managers reach the hooks, the USB and the clock installed at start-up.
TEST(FWUpgradeSharedTest, TheSharedManagerUsesTheInstalledPorts) {
    // The process's manager keeps its clock and its connection for good.
    static VirtualClock clock;
    // Static for the same reason as the clock: the shared manager outlives this test and would
    // otherwise be left with a reference to a destroyed object.
    static SimulatedUSBDFUProvider usb;
    FakeFirmwareDeviceManagerHooks hooks;
    FirmwareTestFolder folder;
    const auto device = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005);
    hooks.plugOnAcknowledge(usb, device);
    // The clock and the USB must be installed before shared() is first called, because the manager
    // takes them when it is made and does not look again.
    setSystemClock(&clock);
    setUsbDfuProvider(&usb);
    auto& manager = HeadsetRondel3FWUpgradeManager::shared();
    // Hooks installed after the manager was made still count. The line's device manager may have
    // installed its own before: they are put back however the test ends, so that the tests after
    // this one (and its own repetitions) find the process as it was.
    struct RestoredHooks {
        // What the installing call returned. The guard is declared after the hooks, so it is
        // destroyed first and the process never points at hooks that are gone.
        FirmwareDeviceManagerHooks* previous;
        ~RestoredHooks() {
            setFirmwareDeviceManagerHooks(HeadsetSubtype::rondel3, previous);
            setUsbDfuProvider(nullptr);
            setSystemClock(nullptr);
        }
    } restore{setFirmwareDeviceManagerHooks(HeadsetSubtype::rondel3, &hooks)};
    const Bytes image = FirmwareTestFolder::pattern(2000);
    const auto path = folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", image);
    UpgradeRecorder<R3> recorder(clock);

    manager.upgradeDongle(path, recorder.callback(), recorder.outcomeCallback());
    const auto outcome = recorder.waitForOutcome();

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->succeeded);
    EXPECT_EQ(device->image(Target::dongle), image);
    // The command reached the hooks installed after the manager was made, so the manager looks
    // them up when it needs them.
    EXPECT_EQ(hooks.entryCommandCount(), 1);
    // The USB outlives the test. A device left on it would be taken as already in update mode when
    // the test is repeated, and no enter command would be counted.
    usb.unplug(device);
    EXPECT_EQ(&manager, &HeadsetRondel3FWUpgradeManager::shared());
    // Each line has a shared manager of its own. The addresses are compared as plain pointers
    // because the two types differ.
    EXPECT_NE(static_cast<const void*>(&HeadsetCorvaneFWUpgradeManager::shared()),
              static_cast<const void*>(&manager));
}

}  // namespace
}  // namespace quorvel

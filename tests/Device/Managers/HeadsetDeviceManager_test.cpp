/*
 * Runs headset managers against a simulated dongle and headset on a hand-driven run loop, so that
 * time and device events move when a test says so. A test plugs the dongle and starts the manager,
 * itself or through the fixture's connect, then lets pending events or ticks run and drains the
 * command queue. What it compares afterwards is the manager's status and device list, the calls
 * its listeners recorded and the reports that reached the headset. Received reports pile up across
 * steps, so a test clears them before the step whose commands it wants to see, and drains before
 * it reads them.
 */
#include "Device/Managers/HeadsetDeviceManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Device/Managers/HeadsetRondel3DeviceManager.h"
#include "Support/HexBytes.h"
#include "Utils/CRC16Utils.h"

namespace quorvel {
namespace {

using test::HeadsetManagerFixture;
using test::hexBytes;
using Rondel3Fixture = HeadsetManagerFixture<HeadsetSubtype::rondel3>;
using Status = SendCMDResponseStatus;
using Connect = DeviceConnectStatusEnum;
using Code = HeadsetRondel3DeviceDataTypeEnum;

// The whole sequence of opening, matching, announcing and querying has to come out of the events
// queued at start, which is why runPending takes the place of a tick.
TEST(HeadsetDeviceManagerTest, APluggedDongleIsConnectedQueriedAndAnnouncedWithoutATick) {
    Rondel3Fixture f;
    f.hid.plug(f.dongle);
    ASSERT_TRUE(f.manager->startOnce());
    // A second start is refused, so a caller can tell whether its own call was the one that
    // started the manager.
    EXPECT_FALSE(f.manager->startOnce());

    // The first check runs at start, and the match needs no tick to count.
    f.loop.runPending();
    ASSERT_NE(f.manager->headsetConnection(), nullptr);
    ASSERT_EQ(f.manager->deviceModelList().size(), 1U);
    EXPECT_EQ(f.manager->deviceModelList()[0]->type().rawValue(), 0x02);
    EXPECT_EQ(f.manager->usbDeviceId(), 1);
    EXPECT_EQ(f.manager->deviceConnectStatus(), Connect::connected);
    EXPECT_EQ(f.connectListener->statuses, std::vector<Connect>{Connect::connected});
    EXPECT_TRUE(f.manager->isDeviceInfoSyncRunning());
    f.drain();
    // One query goes out for each of the six records the sync wants, in this fixed order. The
    // later tests recognise records by these codes.
    EXPECT_EQ(f.writtenCommandCodes(),
              (std::vector<std::uint8_t>{0x01, 0x03, 0x09, 0x05, 0x70, 0x80}));

    // Later ticks only count: nobody is told twice, nothing is asked again.
    f.headset->clearReceivedReports();
    f.tick(3);
    f.drain();
    EXPECT_EQ(f.connectListener->statuses.size(), 1U);
    // The count goes on rising after the connection is made, so it cannot serve as a sign that the
    // device has just connected. At one count per tick, 6 after three ticks means the match itself
    // already left it at 3.
    EXPECT_EQ(f.manager->deviceConnectCount(), 6);
    EXPECT_TRUE(f.writtenCommandCodes().empty());
}

TEST(HeadsetDeviceManagerTest, DataListenersHearEveryAnswerStored) {
    Rondel3Fixture f;
    f.connect();
    const auto model = f.manager->deviceDataModel();
    // The records can be read with no drain here because connect has already let the first round
    // of queries be answered.
    EXPECT_NE(model->deviceProductData(), nullptr);
    EXPECT_NE(model->dongleVersionData(), nullptr);
    EXPECT_NE(model->soundEQData(), nullptr);
    EXPECT_TRUE(f.dataListener->saw(Code::headsetDeviceProductInfoGet));
    EXPECT_TRUE(f.dataListener->saw(Code::headsetMicStatusGet));
    const auto version = f.headset->state().deviceVersion;
    // The version is compared with the simulated headset's own state, so the bytes have to pass
    // unchanged through frame, parser and model.
    EXPECT_EQ(f.manager->headsetVersionBytes(), Bytes(version.begin(), version.end()));
}

// Runs the sync against a headset that is off, then on, and reads from the codes of each interval
// which records the manager still counts as missing.
TEST(HeadsetDeviceManagerTest, DeviceInfoSyncAsksOnlyForWhatIsMissingAndStopsWhenComplete) {
    Rondel3Fixture f;
    // The dongle answers for a headset that is switched off: its own records arrive, the
    // headset's stay absent.
    f.headset->setHeadsetPoweredOn(false);
    f.connect();
    EXPECT_EQ(f.manager->deviceDataModel()->deviceProductData(), nullptr);
    EXPECT_NE(f.manager->deviceDataModel()->dongleProductData(), nullptr);

    // Two rounds show that a query left without a record is asked again at every interval, not
    // just once. Of the six first queries 0x09 and 0x05 are gone from the list, because the dongle
    // answered those itself.
    for (int second = 0; second < 2; ++second) {
        f.headset->clearReceivedReports();
        f.loop.advance(HeadsetDeviceManagerBase::DEVICE_INFO_SYNC_INTERVAL);
        f.drain();
        EXPECT_EQ(f.writtenCommandCodes(), (std::vector<std::uint8_t>{0x01, 0x03, 0x70, 0x80}));
        EXPECT_TRUE(f.manager->isDeviceInfoSyncRunning());
    }

    f.headset->setHeadsetPoweredOn(true);
    f.headset->clearReceivedReports();
    f.loop.advance(HeadsetDeviceManagerBase::DEVICE_INFO_SYNC_INTERVAL);
    f.drain();
    // The four missing records are asked for and answered within this interval, yet the sync still
    // runs: a tick looks for gaps before it asks, so completeness is noticed one interval later.
    EXPECT_EQ(f.writtenCommandCodes().size(), 4U);
    EXPECT_TRUE(f.manager->isDeviceInfoSyncRunning());

    // The first tick that finds all six records stops the sync without asking anything.
    f.headset->clearReceivedReports();
    f.loop.advance(HeadsetDeviceManagerBase::DEVICE_INFO_SYNC_INTERVAL);
    f.drain();
    EXPECT_TRUE(f.writtenCommandCodes().empty());
    EXPECT_FALSE(f.manager->isDeviceInfoSyncRunning());
}

// Guards the length of the queue: a sync that queued its queries blindly would add up to six every
// interval, 3600 over the loop below, and a user's command would wait behind them all.
TEST(HeadsetDeviceManagerTest, ASilentHeadsetNeverHasTheSameQueryWaitingTwice) {
    Rondel3Fixture f;
    f.headset->setFault(SimulatedAnswerFault::silent);
    f.connect();
    ASSERT_TRUE(f.manager->isDeviceInfoSyncRunning());
    // From now on every exchange takes longer than the test, as with a headset that hangs: each
    // sync tick finds what it asked before still waiting.
    f.manager->setTiming(
        {std::chrono::hours(1), std::chrono::microseconds::zero(), std::chrono::hours(1)});

    const int tenMinutes = 600;
    // The bound is checked after every interval, not just at the end, so a queue that grows for a
    // while and shrinks again also fails.
    for (int second = 0; second < tenMinutes; ++second) {
        f.loop.advance(HeadsetDeviceManagerBase::DEVICE_INFO_SYNC_INTERVAL);
        ASSERT_LE(f.manager->pendingCommandCount(), 6U) << "after " << second + 1 << " s";
    }
    EXPECT_TRUE(f.manager->isDeviceInfoSyncRunning());

    // A user's command waits behind one query per record at most.
    f.manager->SendMicVolumeSetCMD(3);
    // Six waiting queries and the volume command make seven.
    EXPECT_LE(f.manager->pendingCommandCount(), 7U);
}

// Builds the expected report by hand, byte by byte, so that an error shared by the frame builder
// and the parser cannot hide.
TEST(HeadsetDeviceManagerTest, WritesTheThirtyOneByteCommandReportThenClearsAfterTheRead) {
    Rondel3Fixture f;
    f.connect();
    f.headset->clearReceivedReports();

    f.manager->SendVoiceEQSetCMD(-300, 0, 500);
    f.drain();

    // The three values are signed 16-bit numbers, low byte first: -300 is 0xFED4 and travels as D4
    // FE, 0 as 00 00, and 500 is 0x01F4 and travels as F4 01.
    Bytes expected = hexBytes("05 03 5A A5 09 42 D4 FE 00 00 F4 01");
    // The check value covers the ten bytes from 5A on and leaves out the leading 05 03. It is
    // appended low byte first.
    const std::uint16_t crc = CRC16Utils::crc16Modbus(expected, 2, 10);
    expected.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    expected.push_back(static_cast<std::uint8_t>(crc >> 8));
    // Twelve bytes and the two of the check value make 14, so 17 zeros fill the report up to its
    // fixed length.
    expected.resize(31, 0);
    const std::vector<Bytes> reports = f.headset->receivedReports();
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0], expected);
    // The clearing report keeps the two leading bytes of the command report and is zero from there
    // on. It has to come second, after the exchange it cleans up.
    Bytes clear(31, 0);
    clear[0] = 0x05;
    clear[1] = 0x03;
    EXPECT_EQ(reports[1], clear);
    // Reading the values back from the headset shows that the sign of -300 survived the trip.
    EXPECT_EQ(f.headset->state().voiceBass, -300);
    EXPECT_EQ(f.headset->state().voiceHighs, 500);
}

// Each row breaks the exchange at another point and names the one status the caller must get. A
// missing callback would leave a caller waiting, and a second one would answer it twice.
TEST(HeadsetDeviceManagerTest, EveryCommandGetsExactlyOneCallbackWithItsOutcome) {
    const Bytes micStatusGet = *HeadsetFrameCodec::buildCMD(0x80);
    struct Case {
        const char* name;
        std::function<void(Rondel3Fixture&)> arrange;
        Bytes cmd;
        Status expected;
        // Tells a command that reached the headset from one that was stopped earlier, which the
        // status alone does not show.
        bool writesReport;
    };
    // The oversized row has 30 bytes: with the two leading bytes that makes 32, one more than the
    // 31 a report holds. A corrupt, late or unreadable answer counts as no answer and ends as a
    // read timeout, while a failed write has its own status.
    const std::vector<Case> cases{
        {"answered", [](Rondel3Fixture&) {}, micStatusGet, Status::success, true},
        {"too long for one report", [](Rondel3Fixture&) {}, Bytes(30, 0x11), Status::invalid,
         false},
        {"write fails", [](Rondel3Fixture& f) { f.dongle->setWriteFailure(true); }, micStatusGet,
         Status::writeTimeout, false},
        {"no answer", [](Rondel3Fixture& f) { f.headset->setFault(SimulatedAnswerFault::silent); },
         micStatusGet, Status::readTimeout, true},
        {"answer fails its check value",
         [](Rondel3Fixture& f) { f.headset->setFault(SimulatedAnswerFault::corruptByte); },
         micStatusGet, Status::readTimeout, true},
        {"answer too slow",
         [](Rondel3Fixture& f) { f.headset->setAnswerDelay(std::chrono::hours(1)); }, micStatusGet,
         Status::readTimeout, true},
        {"read fails", [](Rondel3Fixture& f) { f.dongle->setReadFailure(true); }, micStatusGet,
         Status::readTimeout, true},
        {"unplugged",
         [](Rondel3Fixture& f) {
             // The removal has to be handled before the command is sent, so that the command meets
             // a manager that already knows the device is gone.
             f.hid.unplug(f.dongle);
             f.loop.runPending();
         },
         micStatusGet, Status::disconnected, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rondel3Fixture f;
        f.connect();
        f.headset->clearReceivedReports();
        // The fault is set after connecting and clearing: earlier it would disturb the connection
        // itself, and the sync's own queries would be counted as written reports.
        c.arrange(f);

        const auto answers = f.send(c.cmd);
        f.drain();

        ASSERT_EQ(answers->size(), 1U);
        EXPECT_EQ(answers->front().status, c.expected);
        EXPECT_EQ(!f.writtenCommandCodes().empty(), c.writesReport);
        if (c.expected == Status::success) {
            const auto frame = HeadsetFrameCodec::checkFrame(*answers->front().cmdRes);
            ASSERT_TRUE(frame.has_value());
            // An answer carries the code of its request plus one, here 0x80 and 0x81. The code
            // stands at index 3 of the frame, as 42 does in 5A A5 09 42.
            EXPECT_EQ((*frame)[3], 0x81);
        } else {
            EXPECT_FALSE(answers->front().cmdRes.has_value());
        }
    }
}

// Covers both ways of having no device, before the start and while unplugged, and then plugs one
// in to show that neither command was merely held back.
TEST(HeadsetDeviceManagerTest, CommandsWithoutADeviceAreAnsweredDisconnected) {
    Rondel3Fixture f;
    const Bytes query = *HeadsetFrameCodec::buildCMD(0x80);

    // Not started: nothing will ever send it.
    const auto beforeStart = f.send(query);
    f.loop.runPending();
    EXPECT_EQ(beforeStart->size(), 1U);

    // Started, queued while unplugged: taken off the queue and answered, never written.
    f.manager->startOnce();
    const auto unplugged = f.send(query);
    f.drain();
    // A command left in the queue would be sent, or answered a second time, once a device is
    // there. The sizes are therefore checked again after the plug and the ticks.
    f.hid.plug(f.dongle);
    f.tick(4);
    f.drain();
    ASSERT_EQ(beforeStart->size(), 1U);
    ASSERT_EQ(unplugged->size(), 1U);
    EXPECT_EQ(beforeStart->front().status, Status::disconnected);
    EXPECT_EQ(unplugged->front().status, Status::disconnected);
    EXPECT_EQ(f.manager->pendingCommandCount(), 0U);
}

// Follows one removal and one return, checking after each that the listener heard it a single time
// and that nothing of the old device remains.
TEST(HeadsetDeviceManagerTest, UnplugAndReplugAreEachSeenOnceAndResetTheState) {
    Rondel3Fixture f;
    f.connect();
    ASSERT_EQ(f.connectListener->statuses, std::vector<Connect>{Connect::connected});

    f.hid.unplug(f.dongle);
    // The repeated removal must not lead to a second announcement.
    f.hid.unplug(f.dongle);
    f.loop.runPending();
    EXPECT_TRUE(f.manager->deviceModelList().empty());
    EXPECT_EQ(f.manager->usbDeviceId(), HeadsetDeviceManagerBase::DEVICE_ID_INVALID);
    EXPECT_EQ(f.manager->deviceConnectStatus(), Connect::disconnected);
    EXPECT_EQ(f.connectListener->statuses,
              (std::vector<Connect>{Connect::connected, Connect::disconnected}));
    EXPECT_EQ(f.manager->deviceDataModel()->deviceProductData(), nullptr);
    EXPECT_EQ(f.manager->deviceDataModel()->soundEQData(), nullptr);
    EXPECT_FALSE(f.manager->isDeviceInfoSyncRunning());
    EXPECT_EQ(f.manager->deviceConnectCount(), 0);
    f.tick(2);
    EXPECT_EQ(f.connectListener->statuses.size(), 2U);

    f.headset->clearReceivedReports();
    f.hid.plug(f.dongle);
    f.loop.runPending();
    EXPECT_EQ(f.manager->deviceModelList().size(), 1U);
    f.drain();
    EXPECT_EQ(f.manager->deviceConnectStatus(), Connect::connected);
    // All six queries go out again, because the removal emptied the data model and the sync finds
    // every record missing.
    EXPECT_EQ(f.writtenCommandCodes().size(), 6U);
    f.tick();
    EXPECT_EQ(
        f.connectListener->statuses,
        (std::vector<Connect>{Connect::connected, Connect::disconnected, Connect::connected}));
    EXPECT_EQ(f.manager->deviceModelList().size(), 1U);
}

// The device list is rebuilt only when its listeners are told: a dongle that goes is told, with
// the list already without it, whatever the connection state was. A firmware update ends as the
// upgrade does it, the headset restarting behind a dongle that stays.
TEST(HeadsetDeviceManagerTest, ADongleThatGoesIsToldWhateverTheConnectionState) {
    // Each row starts from a manager that is already disconnected while its dongle is still
    // listed, and removes the dongle at a different moment.
    struct Case {
        const char* what;
        std::function<void(Rondel3Fixture&)> goes;
        // Zero means that the removal itself must bring the call. Under a pause the call has to
        // wait for the first tick after it.
        int ticksUntilTold;
    };
    const auto unplug = [](Rondel3Fixture& f) {
        f.hid.unplug(f.dongle);
        f.loop.runPending();
    };
    const std::vector<Case> cases{
        {"right after the update's disconnection", unplug, 0},
        {"while the ticks count the headset back",
         [&](Rondel3Fixture& f) {
             f.tick();
             ASSERT_EQ(f.manager->deviceConnectCount(), 1);
             unplug(f);
         },
         0},
        {"during a second update, which could not begin without it",
         [&](Rondel3Fixture& f) {
             f.manager->setDeviceManagerPause(true);
             unplug(f);
             f.manager->setDeviceManagerPause(false);
         },
         1},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.what);
        Rondel3Fixture f;
        std::vector<std::size_t> listedWhenTold;
        // The list is read inside the call, because a listener that refreshes its view there needs
        // the list to be up to date already.
        f.connectListener->onCall = [&] {
            listedWhenTold.push_back(f.manager->deviceModelList().size());
        };
        f.connect();
        // The disconnection is handled under a pause and the dongle stays plugged in, so the
        // status changes while the list keeps its one device.
        f.manager->setDeviceManagerPause(true);
        f.manager->deviceDisconnectedHandle();
        f.manager->setDeviceManagerPause(false);
        ASSERT_EQ(f.manager->deviceModelList().size(), 1U);

        example.goes(f);
        f.tick(example.ticksUntilTold);
        // The second disconnected repeats the current status on purpose: it reports the change of
        // the list, and without it a listener would go on showing a device that is gone.
        EXPECT_EQ(f.connectListener->statuses,
                  (std::vector<Connect>{Connect::connected, Connect::disconnected,
                                        Connect::disconnected}));
        // One device when connected, still one when the headset restarts behind its dongle, and
        // none once the dongle is gone.
        EXPECT_EQ(listedWhenTold, (std::vector<std::size_t>{1, 1, 0}));
        f.tick(5);
        EXPECT_EQ(f.connectListener->statuses.size(), 3U);
        EXPECT_FALSE(f.manager->isCheckingDevice());

        f.hid.plug(f.dongle);
        f.loop.runPending();
        EXPECT_EQ(f.connectListener->statuses.back(), Connect::connected);
        EXPECT_EQ(listedWhenTold.back(), 1U);
    }
}

// Pauses the manager twice, before it has a connection and while it has a device, since the two
// cases hold back different things.
TEST(HeadsetDeviceManagerTest, WhilePausedTicksNoticeNothingUntilThePauseEnds) {
    Rondel3Fixture f;
    f.manager->setDeviceManagerPause(true);
    f.hid.plug(f.dongle);
    f.manager->startOnce();
    f.tick(3);
    EXPECT_EQ(f.manager->headsetConnection(), nullptr);  // not even the connection is made

    f.manager->setDeviceManagerPause(false);
    f.tick(3);
    f.drain();
    f.tick();
    ASSERT_EQ(f.manager->deviceConnectStatus(), Connect::connected);

    f.manager->setDeviceManagerPause(true);
    f.hid.unplug(f.dongle);
    f.tick(3);
    // The id and the list follow the removal even under the pause, while the status and the
    // listener keep the old state. Code that runs in a pause can therefore meet a connected status
    // with an empty device list.
    EXPECT_EQ(f.manager->usbDeviceId(), HeadsetDeviceManagerBase::DEVICE_ID_INVALID);
    EXPECT_TRUE(f.manager->deviceModelList().empty());
    EXPECT_EQ(f.manager->deviceConnectStatus(), Connect::connected);
    EXPECT_EQ(f.connectListener->statuses.size(), 1U);

    f.manager->setDeviceManagerPause(false);
    f.tick();
    EXPECT_EQ(f.manager->deviceConnectStatus(), Connect::disconnected);
    EXPECT_EQ(f.connectListener->statuses.back(), Connect::disconnected);
}

// Changes both listener registries from inside their own calls, which would break a fan-out that
// walks the live container.
TEST(HeadsetDeviceManagerTest, ListenersMayRegisterAndUnregisterFromInsideTheirCall) {
    Rondel3Fixture f;
    auto late = std::make_shared<test::ConnectRecorder<HeadsetSubtype::rondel3>>();
    f.connectListener->onCall = [&] {
        f.manager->addDeviceConnectStatusDelegate("late", late);
        f.manager->removeDeviceConnectStatusDelegate("connect-listener");
    };
    struct SelfRemoving : HeadsetRondel3DeviceDataDelegate {
        HeadsetRondel3DeviceManager* manager = nullptr;
        // Atomic, so the count can be read by the test whichever thread hands over the answers.
        std::atomic<int> calls{0};
        void deviceDataUpdated(Code) override {
            ++calls;
            manager->removeDeviceDataUpdatedDelegate("self-removing");
        }
    };
    auto selfRemoving = std::make_shared<SelfRemoving>();
    // A plain pointer is enough, since the fixture that owns the manager is declared first and
    // outlives this listener.
    selfRemoving->manager = f.manager.get();
    f.manager->addDeviceDataUpdatedDelegate("self-removing", selfRemoving);

    f.connect();
    EXPECT_EQ(selfRemoving->calls, 1);  // six answers, one call: it left during the first
    EXPECT_EQ(f.connectListener->statuses.size(), 1U);
    EXPECT_TRUE(late->statuses.empty());  // registered during the fan-out, told from the next

    f.hid.unplug(f.dongle);
    f.loop.runPending();
    f.tick();
    // Still 1: the listener took itself off during the connected call and must not hear the
    // disconnection.
    EXPECT_EQ(f.connectListener->statuses.size(), 1U);
    EXPECT_EQ(late->statuses, std::vector<Connect>{Connect::disconnected});
}

// Registers two listeners under one tag and lets a third expire, then connects once to see who is
// called.
TEST(HeadsetDeviceManagerTest, ATagHoldsOneListenerAndAGoneListenerIsSkipped) {
    Rondel3Fixture f;
    auto first = std::make_shared<test::ConnectRecorder<HeadsetSubtype::rondel3>>();
    auto second = std::make_shared<test::ConnectRecorder<HeadsetSubtype::rondel3>>();
    f.manager->addDeviceConnectStatusDelegate("same", first);
    // The later registration replaces the earlier one, so a caller that reuses a tag silently
    // drops the listener that held it.
    f.manager->addDeviceConnectStatusDelegate("same", second);
    f.connectListener.reset();  // registered by the fixture, now gone

    f.connect();
    EXPECT_TRUE(first->statuses.empty());
    EXPECT_EQ(second->statuses, std::vector<Connect>{Connect::connected});
}

// The dongle is plugged in before the start and no further device event follows, so the retry can
// come from nothing but the ticks.
TEST(HeadsetDeviceManagerTest, AConnectionThatCannotBeOpenedIsTriedAgainOnTheNextTick) {
    Rondel3Fixture f;
    f.hid.plug(f.dongle);
    f.hid.setFailToOpen(true);
    f.manager->startOnce();
    f.tick(2);
    EXPECT_EQ(f.manager->headsetConnection(), nullptr);

    f.hid.setFailToOpen(false);
    f.tick();
    EXPECT_NE(f.manager->headsetConnection(), nullptr);
    EXPECT_EQ(f.manager->deviceModelList().size(), 1U);
}

TEST(HeadsetDeviceManagerTest, ChecksOfBothLinesShareOneTickAndRestWhileThereIsNothingToNotice) {
    // Declared before the fixtures, which keep a pointer to it, so that it is destroyed after
    // them.
    ManualRunLoop loop;
    test::HeadsetManagerFixture<HeadsetSubtype::corvane> corvane(test::immediatePacing(), nullptr,
                                                                 nullptr, &loop);
    Rondel3Fixture rondel(test::immediatePacing(), nullptr, nullptr, &loop);
    // Connections that cannot be opened yet: both lines try again every tick, on one timer.
    corvane.hid.setFailToOpen(true);
    rondel.hid.setFailToOpen(true);
    corvane.manager->startOnce();
    // The second manager starts 300 ms after the first, so two separate timers would be out of
    // step. One active timer shows that it joined the one already running.
    loop.advance(std::chrono::milliseconds(300));
    rondel.manager->startOnce();
    loop.runPending();
    EXPECT_TRUE(corvane.manager->isCheckingDevice());
    EXPECT_TRUE(rondel.manager->isCheckingDevice());
    EXPECT_EQ(loop.activeTimerCount(), 1U);

    corvane.hid.setFailToOpen(false);
    rondel.hid.setFailToOpen(false);
    loop.advance(std::chrono::milliseconds(500));
    EXPECT_NE(corvane.manager->headsetConnection(), nullptr);
    EXPECT_NE(rondel.manager->headsetConnection(), nullptr);

    // Open and with no device, a tick could notice nothing: nothing wakes the loop any more.
    EXPECT_FALSE(corvane.manager->isCheckingDevice());
    EXPECT_FALSE(rondel.manager->isCheckingDevice());
    // The managers stop checking at once, but the shared timer gets one more interval to find that
    // nobody needs it before the count must be zero.
    loop.advance(HeadsetDeviceManagerBase::CHECK_DEVICE_INTERVAL);
    EXPECT_EQ(loop.activeTimerCount(), 0U);

    // A device brings the ticks back; its removal is told at once, and they rest again.
    rondel.hid.plug(rondel.dongle);
    loop.runPending();
    EXPECT_EQ(rondel.manager->deviceConnectStatus(), Connect::connected);
    EXPECT_TRUE(rondel.manager->isCheckingDevice());
    // A device of one line does not wake the checks of the other, though both share the loop and
    // the timer.
    EXPECT_FALSE(corvane.manager->isCheckingDevice());
    rondel.hid.unplug(rondel.dongle);
    loop.runPending();
    EXPECT_EQ(rondel.connectListener->statuses,
              (std::vector<Connect>{Connect::connected, Connect::disconnected}));
    EXPECT_FALSE(rondel.manager->isCheckingDevice());

    // A pause rests them too; the ticks after it notice what happened meanwhile.
    rondel.manager->setDeviceManagerPause(true);
    rondel.hid.plug(rondel.dongle);
    loop.runPending();
    EXPECT_FALSE(rondel.manager->isCheckingDevice());
    rondel.manager->setDeviceManagerPause(false);
    // Ending the pause is enough to bring the checks back, with no event run in between. Otherwise
    // a device plugged in during the pause would go unnoticed.
    EXPECT_TRUE(rondel.manager->isCheckingDevice());
    rondel.tick(3);
    EXPECT_EQ(rondel.connectListener->statuses.back(), Connect::connected);
}

}  // namespace
}  // namespace quorvel

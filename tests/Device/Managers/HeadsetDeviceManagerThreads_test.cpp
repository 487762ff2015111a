#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"
#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Managers/HeadsetCorvaneDeviceManager.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Device/Managers/HeadsetRondel3DeviceManager.h"
#include "Support/VirtualClock.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

using test::HeadsetManagerFixture;
using test::immediatePacing;
using test::waitForThreads;
using Status = SendCMDResponseStatus;
using Connect = DeviceConnectStatusEnum;
using Code = HeadsetRondel3DeviceDataTypeEnum;
using Rondel3Fixture = HeadsetManagerFixture<HeadsetSubtype::rondel3>;

// The reader polls as fast as it can while commands go through the writer and the headset sends
// its own reports: every command still gets its own answer, and every report reaches the listeners.
TEST(HeadsetDeviceManagerThreadsTest, ReaderTakesTheHeadsetsReportsButNeverACommandsAnswer) {
    Rondel3Fixture f(immediatePacing(std::chrono::microseconds::zero()));
    f.connect();

    struct Results {
        std::mutex mutex;
        int answered = 0;
        std::vector<std::string> faults;
    } results;
    const std::vector<std::uint8_t> codes{0x01, 0x03, 0x05, 0x09, 0x70, 0x80, 0x20, 0x30, 0x50};
    constexpr int rounds = 12;
    for (int round = 0; round < rounds; ++round) {
        for (const std::uint8_t code : codes) {
            DeviceSendCMDItem item;
            item.cmdData = *HeadsetFrameCodec::buildCMD(code);
            item.responseCallback = [&results, code](const DeviceResponseCMDItem& answer) {
                const std::lock_guard lock{results.mutex};
                ++results.answered;
                const auto frame =
                    answer.cmdRes ? HeadsetFrameCodec::checkFrame(*answer.cmdRes) : std::nullopt;
                if (answer.status != Status::success || !frame || (*frame)[3] != code + 1) {
                    results.faults.push_back("command " + std::to_string(code) + ": " +
                                             answer.description());
                }
            };
            f.manager->enqueueSendCMDItem(std::move(item));
        }
        if (round % 3 == 0) {
            f.headset->pressEQButton();
        } else if (round % 3 == 1) {
            f.headset->setMicOpen(round % 2 == 0);
        }
    }
    f.drain();
    ASSERT_TRUE(f.loop.runUntil([&] {
        return f.dataListener->saw(Code::headsetSoundEQReport) &&
               f.dataListener->saw(Code::headsetMicStatusReport);
    }));

    const std::lock_guard lock{results.mutex};
    EXPECT_EQ(results.answered, rounds * static_cast<int>(codes.size()));
    EXPECT_TRUE(results.faults.empty()) << results.faults.front();
    EXPECT_EQ(f.manager->deviceDataModel()->soundEQData()->soundEQType,
              f.headset->state().soundEQType);
}

TEST(HeadsetDeviceManagerThreadsTest,
     AReportWaitingBeforeAnAnswerIsHandledAndTheAnswerStillMatched) {
    Rondel3Fixture f;
    f.connect();
    f.manager->stopDeviceManagerReading();
    f.headset->pressEQButton();
    f.headset->setMicOpen(false);

    const auto answers = f.send(*HeadsetFrameCodec::buildCMD(0x03));
    f.drain();
    ASSERT_EQ(answers->size(), 1U);
    EXPECT_EQ(answers->front().status, Status::success);
    EXPECT_EQ(HeadsetFrameCodec::checkFrame(*answers->front().cmdRes)->at(3), 0x04);
    EXPECT_TRUE(f.loop.runUntil([&] {
        return f.dataListener->saw(Code::headsetSoundEQReport) &&
               f.dataListener->saw(Code::headsetMicStatusReport);
    }));
    EXPECT_EQ(f.manager->deviceDataModel()->micStatusData()->status, 0);
}

using test::CorvaneFixture;
using test::PacedCorvane;

// The headset's own report waiting before a command is taken before the command is written, so
// the command's answer is read at the first settle wait.
TEST(HeadsetDeviceManagerThreadsTest, AReportWaitingBeforeACommandIsTakenBeforeItIsWritten) {
    // No gap after a command, so that the time taken is the exchange's alone.
    PacedCorvane paced({.commandGap = {}, .readPollInterval = std::chrono::hours(1)});
    CorvaneFixture& f = paced.f;
    const auto connected = paced.clock.elapsed();
    f.headset->pressEQButton();
    f.headset->setAnswerDelay(std::chrono::milliseconds(100));

    const auto answers = f.send(*HeadsetFrameCodec::buildCMD(0x80));
    f.drain();
    ASSERT_EQ(answers->size(), 1U);
    ASSERT_EQ(answers->front().status, Status::success);
    EXPECT_EQ(HeadsetFrameCodec::checkFrame(*answers->front().cmdRes)->at(3), 0x81);
    EXPECT_TRUE(f.loop.runUntil([&] {
        return f.dataListener->saw(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQReport);
    }));
    EXPECT_EQ(paced.clock.elapsed() - connected, HeadsetDeviceManagerTiming{}.writeSettle);
}

// Every set whose answer repeats the value set, answered at once, is taken with its own answer.
TEST(HeadsetDeviceManagerThreadsTest, EverySetIsTakenWithTheAnswerThatRepeatsIt) {
    Rondel3Fixture f;
    f.connect();
    Bytes bands;
    for (int band = 0; band < 9; ++band) {
        bands.push_back(static_cast<std::uint8_t>(0x100 - 3 * band));
        bands.push_back(0xFF);
    }
    const std::vector<std::pair<std::uint8_t, Bytes>> sets{
        {0x12, {70}},
        {0x22, {2}},
        {0x32, {90}},
        {0x42, {0xD4, 0xFE, 0x00, 0x00, 0xF4, 0x01}},
        {0x52, {17}},
        {0x62, {1, 2, 3, 4, 5, 6, 0, 8}},
        {0x6A, {1, 2, 0, 0, 3, 4, 0, 0, 5, 6, 0, 0, 7, 8, 0, 0}},
        {0x6E, {8, 7, 0, 6, 5, 4, 0, 3}},
        {0x72, {1, 1}},
        {0x72, {0,    2,    0xF4, 0xFF, 0xF4, 0xFF, 0xF4, 0xFF, 0xF4, 0xFF,
                0xF4, 0xFF, 0xF4, 0xFF, 0xF4, 0xFF, 0xF4, 0xFF, 0xF4, 0xFF}},
        {0x78, bands},
        {0x92, {1, 30, 0}},
        {0xB2, {1}},
    };
    for (const auto& [code, payload] : sets) {
        SCOPED_TRACE("request " + std::to_string(code));
        const auto answers = f.send(*HeadsetFrameCodec::buildCMD(code, payload));
        f.drain();
        ASSERT_EQ(answers->size(), 1U);
        EXPECT_EQ(answers->front().status, Status::success);
    }
}

// An answer that arrives after its command gave up waits for the next command: taken before that
// command is written, it never passes for the newer answer.
TEST(HeadsetDeviceManagerThreadsTest, AnAnswerWaitingFromAnEarlierQueryIsNotTheNextQuerysAnswer) {
    PacedCorvane paced;
    CorvaneFixture& f = paced.f;
    f.headset->setAnswerDelay(std::chrono::milliseconds(150));
    const auto first = f.send(*HeadsetFrameCodec::buildCMD(0x80));
    f.drain();
    ASSERT_EQ(first->size(), 1U);
    EXPECT_EQ(first->front().status, Status::readTimeout);

    f.headset->setAnswerDelay(std::chrono::milliseconds(0));
    f.headset->modifyState([](SimulatedHeadsetState& state) { state.micStatus = 0; });
    const auto second = f.send(*HeadsetFrameCodec::buildCMD(0x80));
    f.drain();
    ASSERT_EQ(second->size(), 1U);
    ASSERT_EQ(second->front().status, Status::success);
    EXPECT_EQ(HeadsetFrameCodec::checkFrame(*second->front().cmdRes)->at(5), 0);
}

TEST(HeadsetDeviceManagerThreadsTest, StoppedReadingLeavesReportsWaitingUntilResumed) {
    Rondel3Fixture f(immediatePacing(std::chrono::microseconds(200)));
    f.connect();
    f.manager->stopDeviceManagerReading();
    EXPECT_EQ(f.manager->readThreadStatus(), HeadsetOpenStatusEnum::close);
    // A poll under way when reading stopped ends with its cycle; later cycles do not poll.
    const std::uint64_t stopped = f.manager->readerCycleCount();
    ASSERT_TRUE(waitForThreads([&] { return f.manager->readerCycleCount() > stopped; }));
    const std::uint64_t cycles = f.manager->readerCycleCount();
    f.headset->pressEQButton();
    ASSERT_TRUE(waitForThreads([&] { return f.manager->readerCycleCount() > cycles + 5; }));
    EXPECT_EQ(f.headset->pendingReportCount(), 1U);

    f.manager->resumeDeviceManagerReading();
    EXPECT_EQ(f.manager->readThreadStatus(), HeadsetOpenStatusEnum::open);
    EXPECT_TRUE(f.loop.runUntil([&] { return f.dataListener->saw(Code::headsetSoundEQReport); }));
    EXPECT_EQ(f.headset->pendingReportCount(), 0U);
}

// With a device the reader wakes once per poll interval; without one it sleeps until a device is
// matched, so an idle application is not woken for it. On a virtual clock every wait ends at once:
// a reader that still woke without a device would race through its cycles.
TEST(HeadsetDeviceManagerThreadsTest, ReaderSleepsWhileNoDeviceIsMatched) {
    VirtualClock clock;
    Rondel3Fixture f(immediatePacing(std::chrono::seconds(1)), nullptr, &clock);
    f.connect();
    ASSERT_TRUE(waitForThreads([&] { return f.manager->readerCycleCount() > 5; }));

    f.hid.unplug(f.dongle);
    f.loop.runPending();
    // The cycle under way when the device went may still end.
    const std::uint64_t asleep = f.manager->readerCycleCount() + 1;
    EXPECT_FALSE(waitForThreads([&] { return f.manager->readerCycleCount() > asleep; },
                                std::chrono::milliseconds(200)));

    f.hid.plug(f.dongle);
    f.loop.runPending();
    EXPECT_TRUE(waitForThreads([&] { return f.manager->readerCycleCount() > asleep + 5; }));
}

TEST(HeadsetDeviceManagerThreadsTest, UpdateModeEntryTravelsLikeACommandAndReturnsItsEcho) {
    Rondel3Fixture f;
    f.connect();
    std::promise<DeviceResponseCMDItem> dongle;
    std::promise<DeviceResponseCMDItem> headset;
    f.manager->sendEntryDongleModeCMD(
        [&dongle](const DeviceResponseCMDItem& answer) { dongle.set_value(answer); });
    f.manager->sendEntryHeadsetModeCMD(
        [&headset](const DeviceResponseCMDItem& answer) { headset.set_value(answer); });
    f.drain();

    const DeviceResponseCMDItem dongleAnswer = dongle.get_future().get();
    const DeviceResponseCMDItem headsetAnswer = headset.get_future().get();
    EXPECT_EQ(dongleAnswer.status, Status::success);
    EXPECT_TRUE(HeadsetFirmwareUpdateItems::isDongleEntryModeResponse(*dongleAnswer.cmdRes));
    EXPECT_EQ(headsetAnswer.status, Status::success);
    EXPECT_TRUE(HeadsetFirmwareUpdateItems::isHeadsetEntryModeResponse(*headsetAnswer.cmdRes));
    EXPECT_TRUE(f.headset->state().dongleUpdateModeRequested);
    EXPECT_TRUE(f.headset->state().headsetUpdateModeRequested);
}

// What an upgrade thread does when it ends: the disconnection handling from its own thread, then
// the pause cleared and reading switched back on.
TEST(HeadsetDeviceManagerThreadsTest, DisconnectionHandlingFromAnotherThreadRunsOnTheRunLoop) {
    Rondel3Fixture f;
    f.connect();
    f.manager->setDeviceManagerPause(true);
    f.manager->stopDeviceManagerReading();

    std::thread upgrade([&] {
        f.manager->deviceDisconnectedHandle();
        f.manager->setDeviceManagerPause(false);
        f.manager->resumeDeviceManagerReading();
    });
    upgrade.join();
    EXPECT_EQ(f.connectListener->statuses.size(), 1U);  // not on the upgrade thread

    f.loop.runPending();
    EXPECT_EQ(f.manager->deviceConnectStatus(), Connect::disconnected);
    EXPECT_EQ(f.connectListener->statuses.back(), Connect::disconnected);
    EXPECT_EQ(f.manager->deviceDataModel()->deviceVersionData(), nullptr);
    EXPECT_FALSE(f.manager->isDeviceManagerPaused());
    EXPECT_EQ(f.manager->readThreadStatus(), HeadsetOpenStatusEnum::open);

    // The device is still there, so the next ticks find it anew.
    f.tick(2);
    f.drain();
    f.tick();
    EXPECT_EQ(f.connectListener->statuses.back(), Connect::connected);
    EXPECT_NE(f.manager->deviceDataModel()->deviceVersionData(), nullptr);
}

TEST(HeadsetDeviceManagerThreadsTest, UnplugDuringTrafficAnswersEveryCommandOnce) {
    Rondel3Fixture f;
    f.connect();
    std::atomic<int> calls{0};
    std::atomic<int> unexpected{0};
    constexpr int count = 200;
    for (int i = 0; i < count; ++i) {
        DeviceSendCMDItem item;
        item.cmdData = *HeadsetFrameCodec::buildCMD(0x80);
        item.responseCallback = [&](const DeviceResponseCMDItem& answer) {
            ++calls;
            if (answer.status != Status::success && answer.status != Status::disconnected) {
                ++unexpected;
            }
        };
        f.manager->enqueueSendCMDItem(std::move(item));
        if (i == count / 2) {
            f.hid.unplug(f.dongle);
            f.loop.runPending();
        }
    }
    f.drain();
    EXPECT_EQ(calls, count);
    EXPECT_EQ(unexpected, 0);
}

TEST(HeadsetDeviceManagerThreadsTest, TeardownIsPromptAndAnswersWhatIsStillQueued) {
    std::atomic<int> calls{0};
    std::chrono::steady_clock::duration teardown{};
    {
        // The device's own pacing: 0.12 s + 0.06 s per command, a poll every second.
        HeadsetManagerFixture<HeadsetSubtype::corvane> f{HeadsetDeviceManagerTiming{}};
        f.hid.plug(f.dongle);
        f.manager->startOnce();
        f.tick();
        for (int i = 0; i < 50; ++i) {
            DeviceSendCMDItem item;
            item.cmdData = *HeadsetFrameCodec::buildCMD(0x80);
            item.responseCallback = [&calls](const DeviceResponseCMDItem&) { ++calls; };
            f.manager->enqueueSendCMDItem(std::move(item));
        }
        // The process's first log line sets the loggers up, which can take longer than the whole
        // teardown under a sanitizer; it must not fall inside the measured span.
        logDebug("Loggers set up before the teardown is timed");
        const auto start = std::chrono::steady_clock::now();
        f.manager.reset();
        teardown = std::chrono::steady_clock::now() - start;
    }
    EXPECT_EQ(calls, 50);
    EXPECT_LT(teardown, std::chrono::milliseconds(500));  // 50 commands would take 9 s
}

TEST(HeadsetDeviceManagerThreadsTest, ShorterPacingAppliesToAWaitInProgress) {
    HeadsetManagerFixture<HeadsetSubtype::rondel3> f{HeadsetDeviceManagerTiming{
        std::chrono::hours(1), std::chrono::microseconds::zero(), std::chrono::hours(1)}};
    f.hid.plug(f.dongle);
    f.start();
    f.tick();
    const auto answers = f.send(*HeadsetFrameCodec::buildCMD(0x80));
    ASSERT_TRUE(waitForThreads([&] { return !f.headset->receivedReports().empty(); }));

    f.manager->setTiming(immediatePacing());
    f.drain();
    ASSERT_EQ(answers->size(), 1U);
    EXPECT_EQ(answers->front().status, Status::success);
}

}  // namespace
}  // namespace quorvel

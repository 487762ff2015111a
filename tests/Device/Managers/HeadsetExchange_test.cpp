#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Managers/HeadsetCorvaneDeviceManager.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Support/VirtualClock.h"
#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

using test::CorvaneFixture;
using test::immediatePacing;
using test::PacedCorvane;
using test::waitForThreads;
using Status = SendCMDResponseStatus;
using Updated = HeadsetCorvaneDeviceDataTypeEnum;
using CorvaneModel = CorvaneFixture::Manager::DeviceDataModel;

// Notes, on the thread that hands a report to the handler, each watched data-updated code with
// what the data model holds for it at that moment.
struct HandledRecords : HeadsetDeviceDataDelegateOf<HeadsetSubtype::corvane> {
    using Read = std::function<std::string(Updated, const CorvaneModel&)>;

    HandledRecords(const CorvaneFixture& fixture, std::vector<Updated> watchedCodes, Read readModel)
        : f(fixture), watched(std::move(watchedCodes)), read(std::move(readModel)) {}

    void deviceDataUpdated(Updated code) override {
        if (std::find(watched.begin(), watched.end(), code) == watched.end()) {
            return;
        }
        std::string entry = read(code, *f.manager->deviceDataModel());
        const std::lock_guard lock{mutex};
        entries.push_back(std::move(entry));
    }

    std::vector<std::string> taken() {
        const std::lock_guard lock{mutex};
        return entries;
    }

    const CorvaneFixture& f;
    const std::vector<Updated> watched;
    const Read read;
    std::mutex mutex;
    std::vector<std::string> entries;
};

std::string hex(ByteView bytes) {
    return StringUtils::hexString(bytes);
}

std::string recordText(std::optional<std::uint8_t> value) {
    return value ? std::to_string(*value) : "none";
}

ByteView payloadOf(const Bytes& frame) {
    return ByteView(frame).subspan(HeadsetFrameCodec::PAYLOAD_OFFSET,
                                   frame.size() - HeadsetFrameCodec::FRAME_OVERHEAD);
}

// The headset answers later than the application waits (0.12 s, then 0.06 s to the next
// command): each answer turns up while the next command of the same kind is under way. No
// callback gets the answer to another command; every answer still reaches the data model, in the
// order the headset gave them; and once the headset is quick again, the next command (sent as the
// screens send, its answer to the handler) is taken with its own answer, not the late one before.
// A set's answer repeats the value set, which tells whose it is; a query's repeats nothing, so
// only the answers still owed to the commands that gave up tell it apart.
TEST(HeadsetExchangeTest, LateAnswersReachTheModelInOrderButNeverCompleteTheNextCommand) {
    struct Case {
        const char* name;
        std::uint8_t code;
        Updated stored;
        // Where the value comes back in the answer's payload.
        std::size_t answerValueAt;
        std::function<Bytes(const CorvaneModel&)> modelValue;
        // All but the last are answered late; the last is sent as the screens send.
        std::vector<Bytes> values;
        // A query: the headset comes to hold each value before the query reaches it, and the
        // query sends none.
        std::function<void(SimulatedHeadsetState&, const Bytes&)> holds;
    };
    const auto playVolume = [](const CorvaneModel& model) {
        const auto volume = model.playVolumeData();
        return volume && volume->currentVolume ? Bytes{*volume->currentVolume} : Bytes{};
    };
    const std::vector<Case> cases{
        {"touch control",
         0x62,
         Updated::headsetTouchControlSet,
         1,
         [](const CorvaneModel& model) {
             const auto keys = model.touchControlData();
             return keys ? Bytes{keys->clickKey.value_or(0xFF), keys->doubleClickKey.value_or(0xFF),
                                 keys->tripleClickKey.value_or(0xFF)}
                         : Bytes{};
         },
         {{1, 1, 2}, {2, 3, 1}, {3, 1, 2}, {4, 5, 6}, {5, 6, 4}, {6, 4, 5}},
         {}},
        {"play volume",
         0x12,
         Updated::headsetPlayVolumeSet,
         2,
         playVolume,
         {{10}, {20}, {30}, {40}, {50}, {60}},
         {}},
        {"hear-yourself volume",
         0x52,
         Updated::headsetHearYourselfVolumeSet,
         1,
         [](const CorvaneModel& model) {
             const auto volume = model.hearYourselfVolumeData();
             return volume && volume->volume ? Bytes{*volume->volume} : Bytes{};
         },
         {{10}, {20}, {30}, {40}, {50}, {15}},
         {}},
        {"play volume query",
         0x10,
         Updated::headsetPlayVolumeGet,
         2,
         playVolume,
         {{10}, {20}, {30}, {40}, {50}, {60}},
         [](SimulatedHeadsetState& state, const Bytes& value) { state.currentVolume = value[0]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PacedCorvane paced;
        CorvaneFixture& f = paced.f;
        const auto records = std::make_shared<HandledRecords>(
            f, std::vector{c.stored},
            [&c](Updated, const CorvaneModel& model) { return hex(c.modelValue(model)); });
        f.manager->addDeviceDataUpdatedDelegate("handled-records", records);
        std::size_t queried = 0;
        if (c.holds) {
            paced.dongle->setBeforeCommand([&](ByteView) {
                f.headset->modifyState(
                    [&](SimulatedHeadsetState& state) { c.holds(state, c.values.at(queried++)); });
            });
        }
        const auto request = [&c](const Bytes& value) {
            return c.holds ? HeadsetFrameCodec::buildCMD(c.code)
                           : HeadsetFrameCodec::buildCMD(c.code, value);
        };

        f.headset->setAnswerDelay(std::chrono::milliseconds(300));
        std::vector<std::shared_ptr<CorvaneFixture::Answers>> answers;
        for (std::size_t i = 0; i + 1 < c.values.size(); ++i) {
            answers.push_back(f.send(*request(c.values[i])));
        }
        f.drain();
        f.headset->setAnswerDelay(std::chrono::milliseconds(0));
        f.manager->enqueueSendCMD(request(c.values.back()));
        f.drain();

        for (std::size_t i = 0; i < answers.size(); ++i) {
            SCOPED_TRACE("value " + hex(c.values[i]));
            ASSERT_EQ(answers[i]->size(), 1U);
            const DeviceResponseCMDItem& answer = answers[i]->front();
            if (answer.status == Status::readTimeout) {
                continue;
            }
            ASSERT_EQ(answer.status, Status::success);
            const auto frame = HeadsetFrameCodec::checkFrame(*answer.cmdRes);
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->at(HeadsetFrameCodec::TYPE_OFFSET), c.code + 1);
            EXPECT_EQ(hex(payloadOf(*frame).subspan(c.answerValueAt, c.values[i].size())),
                      hex(c.values[i]));
        }
        std::vector<std::string> expected;
        for (const Bytes& value : c.values) {
            expected.push_back(hex(value));
        }
        EXPECT_EQ(records->taken(), expected);
        EXPECT_EQ(hex(c.modelValue(*f.manager->deviceDataModel())), hex(c.values.back()));
    }
}

// A headset that keeps another value than the one set (a firmware that caps the microphone at
// 119) answers what it kept: the model follows the headset, not the request.
TEST(HeadsetExchangeTest, AnAnswerWithAnotherValueThanSetLeavesTheHeadsetsValueInTheModel) {
    CorvaneFixture f;
    f.connect();
    f.headset->modifyState([](SimulatedHeadsetState& state) { state.micVolumeLimit = 119; });
    f.manager->SendMicVolumeSetCMD(100);
    f.drain();
    ASSERT_EQ(f.manager->deviceDataModel()->micVolumeData()->volume, 100);

    const auto kept = f.send(*HeadsetFrameCodec::buildCMD(0x32, Bytes{120}));
    f.drain();
    EXPECT_EQ(f.headset->state().micVolume, 119);
    EXPECT_EQ(f.manager->deviceDataModel()->micVolumeData()->volume, 119);
    // The answer does not repeat the request, so it cannot complete it.
    ASSERT_EQ(kept->size(), 1U);
    EXPECT_EQ(kept->front().status, Status::readTimeout);
}

// What the headset sends on its own before a command (waiting in the dongle) and while it is
// under way (crossing it), and the late answer of the command before, all reach the handler in
// the order the headset sent them, and the command's own answer after them.
TEST(HeadsetExchangeTest, ReportsBeforeAndDuringACommandReachTheHandlerInOrder) {
    PacedCorvane paced;
    CorvaneFixture& f = paced.f;
    const auto records = std::make_shared<HandledRecords>(
        f,
        std::vector{Updated::headsetSoundEQReport, Updated::headsetMicStatusReport,
                    Updated::headsetMicVolumeSet},
        [](Updated code, const CorvaneModel& model) {
            switch (code) {
                case Updated::headsetSoundEQReport:
                    return "EQ " + recordText(model.soundEQData()->soundEQType);
                case Updated::headsetMicStatusReport:
                    return "mic open " + recordText(model.micStatusData()->status);
                default:
                    return "mic volume " + recordText(model.micVolumeData()->volume);
            }
        });
    f.manager->addDeviceDataUpdatedDelegate("handled-records", records);

    f.headset->pressEQButton();
    const int eqType = f.headset->state().soundEQType;
    f.headset->setAnswerDelay(std::chrono::milliseconds(300));
    int commands = 0;
    paced.dongle->setBeforeCommand([&commands, &f](ByteView) {
        if (++commands == 2) {
            f.headset->setMicOpen(false);
        }
    });
    f.manager->SendMicVolumeSetCMD(100);
    f.manager->SendMicVolumeSetCMD(110);
    f.drain();

    EXPECT_EQ(records->taken(),
              (std::vector<std::string>{"EQ " + std::to_string(eqType), "mic volume 100",
                                        "mic open 0", "mic volume 110"}));
    EXPECT_EQ(f.headset->pendingReportCount(), 0U);
}

// A query's answer repeats nothing of it. The microphone flips before each query reaches the
// headset, so each answer tells which query it answers: a late one is never taken for the next
// query's, and once the headset is quick again the next query gets its own.
TEST(HeadsetExchangeTest, AQueryAfterOneThatGaveUpIsNeverCompletedWithTheEarlierAnswer) {
    PacedCorvane paced;
    CorvaneFixture& f = paced.f;
    std::mutex toldMutex;
    std::vector<int> told;
    paced.dongle->setBeforeCommand([&](ByteView) {
        f.headset->modifyState(
            [](SimulatedHeadsetState& state) { state.micStatus = state.micStatus == 0 ? 1 : 0; });
        const std::lock_guard lock{toldMutex};
        told.push_back(f.headset->state().micStatus);
    });

    f.headset->setAnswerDelay(std::chrono::milliseconds(300));
    std::vector<std::shared_ptr<CorvaneFixture::Answers>> answers;
    for (int i = 0; i < 3; ++i) {
        answers.push_back(f.send(*HeadsetFrameCodec::buildCMD(0x80)));
    }
    f.drain();
    f.headset->setAnswerDelay(std::chrono::milliseconds(0));
    answers.push_back(f.send(*HeadsetFrameCodec::buildCMD(0x80)));
    f.drain();

    const std::lock_guard lock{toldMutex};
    ASSERT_EQ(told.size(), answers.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE("query " + std::to_string(i + 1));
        ASSERT_EQ(answers[i]->size(), 1U);
        const DeviceResponseCMDItem& answer = answers[i]->front();
        if (i + 1 < answers.size() && answer.status == Status::readTimeout) {
            continue;
        }
        ASSERT_EQ(answer.status, Status::success);
        EXPECT_EQ(HeadsetFrameCodec::checkFrame(*answer.cmdRes)->at(5), told[i]);
    }
}

// An answer the headset never sent is awaited only for its window. Until it ends, an answer of
// its kind is taken for the missing one, so the next query is not completed with it; after it,
// the next query takes its own answer again.
TEST(HeadsetExchangeTest, AnAnswerThatNeverCameIsNoLongerAwaitedAfterItsWindow) {
    PacedCorvane paced;
    CorvaneFixture& f = paced.f;
    const auto query = [&f] {
        auto answers = f.send(*HeadsetFrameCodec::buildCMD(0x80));
        f.drain();
        return answers;
    };
    f.headset->setFault(SimulatedAnswerFault::silent, 1);
    const auto lost = query();
    ASSERT_EQ(lost->size(), 1U);
    ASSERT_EQ(lost->front().status, Status::readTimeout);

    const auto withinTheWindow = query();
    ASSERT_EQ(withinTheWindow->size(), 1U);
    EXPECT_EQ(withinTheWindow->front().status, Status::readTimeout);

    // The window of the query just made, which waits for its answer in turn, ends too.
    paced.clock.advance(HeadsetCommandWriter::LATE_ANSWER_WINDOW);
    const auto next = query();
    ASSERT_EQ(next->size(), 1U);
    EXPECT_EQ(next->front().status, Status::success);
}

// A late answer is never taken for the next query of its kind, and once the reader has taken
// one, it is no longer awaited: the query after gets its own. The microphone changes before each
// query, so each answer tells which query it answers.
TEST(HeadsetExchangeTest, ALateAnswerTheReaderTookIsNoLongerAwaited) {
    VirtualClock dongleTime;
    CorvaneFixture f(immediatePacing());
    f.dongle = std::make_shared<SimulatedHeadsetHidPeer>(
        f.headset, [&dongleTime] { return dongleTime.now(); });
    f.connect();
    const auto queryWithMicOpen = [&f](std::uint8_t open) {
        f.headset->modifyState([open](SimulatedHeadsetState& state) { state.micStatus = open; });
        auto answers = f.send(*HeadsetFrameCodec::buildCMD(0x80));
        f.drain();
        return answers;
    };
    f.headset->setAnswerDelay(std::chrono::milliseconds(300));
    const auto first = queryWithMicOpen(0);
    ASSERT_EQ(first->size(), 1U);
    ASSERT_EQ(first->front().status, Status::readTimeout);
    // The first query's answer is what the second one reads.
    const auto second = queryWithMicOpen(1);
    ASSERT_EQ(second->size(), 1U);
    EXPECT_EQ(second->front().status, Status::readTimeout);

    // The second query's answer comes while no command is under way: the reader takes it.
    dongleTime.advance(std::chrono::milliseconds(300));
    ASSERT_EQ(f.headset->pendingReportCount(), 1U);
    f.manager->setTiming(immediatePacing(std::chrono::microseconds::zero()));
    ASSERT_TRUE(waitForThreads([&] { return f.headset->pendingReportCount() == 0; }));
    f.manager->setTiming(immediatePacing());

    f.headset->setAnswerDelay(std::chrono::milliseconds(0));
    const auto next = queryWithMicOpen(0);
    ASSERT_EQ(next->size(), 1U);
    ASSERT_EQ(next->front().status, Status::success);
    EXPECT_EQ(HeadsetFrameCodec::checkFrame(*next->front().cmdRes)->at(5), 0);
}

}  // namespace
}  // namespace quorvel

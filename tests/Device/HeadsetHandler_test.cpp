/*
 * Feeds complete frames through the parser and handler of each headset line and checks both
 * results: the record stored in the data model and the code reported to the listener. For a
 * headset answer the first payload byte is a status: 1 stores the record and marks the headset
 * online, 0 leaves the record alone, and 2 clears it and marks the headset offline. Unprompted
 * reports and dongle answers do not touch the online state. Frames without a step on the line are
 * dropped and not reported. The last test runs two writer threads against a reader to show that
 * record and online state change together.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Device/Headset/Corvane/HeadsetCorvaneCMDHandler.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDHandler.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDHandler.h"
#include "Device/Headset/Tamber/HeadsetTamberCMDHandler.h"
#include "Support/HexBytes.h"

namespace quorvel {
namespace {

using test::hexBytes;

// Collects the reported codes as integers, so the tests can compare them across lines whose
// enumerations are different types.
template <HeadsetSubtype Line>
class HandlerDataRecorder : public HeadsetDeviceDataDelegateOf<Line> {
  public:
    using Code = typename HeadsetDeviceDataType<Line>::Enum;
    void deviceDataUpdated(Code dataType) override { codes.push_back(static_cast<int>(dataType)); }
    std::vector<int> codes;
};

// One line's handler wired to a fresh data model and a listener that records the codes.
template <HeadsetSubtype Line>
struct Rig {
    using Handler = HeadsetCMDHandler<Line>;
    // Members are initialised in the order they are declared; the handler needs both the model and
    // the listener's address, so it must stay last.
    std::shared_ptr<typename Handler::DeviceDataModel> model =
        std::make_shared<typename Handler::DeviceDataModel>();
    HandlerDataRecorder<Line> listener;
    Handler handler{model, &listener};

    // Hands the frame of `type` with `payload` to the handler; gives the codes it reported.
    std::vector<int> handle(std::uint8_t type, const std::string& payload) {
        // Clearing first means the returned list holds only the codes of this one frame, while the
        // model keeps its state between calls.
        listener.codes.clear();
        handler.handleResponse(HeadsetCMDParser<Line>::parseResourceModel(
            *HeadsetFrameCodec::buildCMD(type, hexBytes(payload))));
        return listener.codes;
    }
};

using Codes = std::vector<int>;

TEST(HeadsetHandlerTest, OfflineAnswerClearsTheRecordAndMarksTheHeadsetOffline) {
    Rig<HeadsetSubtype::rondel3> rig;
    // 01 is the status, 0x64 is 100 and 0x32 is 50, which is read back below as the current
    // volume.
    EXPECT_EQ(rig.handle(0x11, "01 64 32"), Codes{6});
    EXPECT_TRUE(rig.model->isOnline());
    ASSERT_TRUE(rig.model->playVolumeData());
    EXPECT_EQ(rig.model->playVolumeData()->currentVolume, 50);

    // The answer to the set request shares its record with the answer to the query, so an offline
    // status here clears what 0x11 stored. The code is still reported, so the listener learns that
    // the record has gone.
    EXPECT_EQ(rig.handle(0x13, "02"), Codes{7});
    EXPECT_FALSE(rig.model->isOnline());
    EXPECT_FALSE(rig.model->playVolumeData());
}

TEST(HeadsetHandlerTest, FailedAnswerKeepsTheStoredRecordButIsStillReported) {
    Rig<HeadsetSubtype::corvane> rig;
    // Stores a known record first, with D4 FE read as -300; otherwise a failed answer that wrongly
    // wrote something could not be told from one that wrote nothing.
    rig.handle(0x41, "01 d4 fe 00 00 f4 01");
    const auto before = rig.model->voiceEQData();
    ASSERT_TRUE(before);

    // The zeros after the failed status must not be taken as values, or the bass would turn from
    // -300 to 0.
    EXPECT_EQ(rig.handle(0x43, "00 00 00 00 00 00 00"), Codes{13});
    EXPECT_EQ(rig.model->voiceEQData(), before);
    EXPECT_EQ(rig.model->voiceEQData()->bass, -300);
    // A failed answer still came from a headset that is switched on, so the online state stays.
    EXPECT_TRUE(rig.model->isOnline());

    // A failed report or a payload-less answer does not touch the record either.
    rig.handle(0x74, "01 01");
    EXPECT_EQ(rig.handle(0x74, "00 02"), Codes{20});
    EXPECT_EQ(rig.model->soundEQData()->soundEQType, 1);
    EXPECT_EQ(rig.handle(0x71, ""), Codes{18});
    EXPECT_EQ(rig.model->soundEQData()->soundEQType, 1);
}

TEST(HeadsetHandlerTest, ReportsAndDongleAnswersAreStoredAsTheyAre) {
    Rig<HeadsetSubtype::tamber> rig;
    // The status and type are followed by the buffer, here 0a 0b. The record is stored, but the
    // headset stays offline, since only answers to its requests change that state.
    EXPECT_EQ(rig.handle(0x74, "01 02 0a 0b"), Codes{20});
    EXPECT_FALSE(rig.model->isOnline());
    ASSERT_TRUE(rig.model->soundEQData());
    EXPECT_EQ(rig.model->soundEQData()->soundEQBuffer, hexBytes("0a 0b"));

    // In an answer a leading 2 would mean offline and clear the record; in this report it is not
    // acted on, and the second byte is stored.
    EXPECT_EQ(rig.handle(0x84, "02 01"), Codes{24});
    EXPECT_FALSE(rig.model->isOnline());
    EXPECT_EQ(rig.model->micStatusData()->status, 1);

    // A dongle answer is likewise stored whatever its first byte says, and tells nothing about the
    // headset being online.
    EXPECT_EQ(rig.handle(0x0A, "02 07"), Codes{3});
    EXPECT_EQ(rig.model->dongleProductData()->productType, 7);
    EXPECT_FALSE(rig.model->isOnline());
}

TEST(HeadsetHandlerTest, OldDongleGetsAProductRecordOfOnes) {
    Rig<HeadsetSubtype::corvane> rig;
    EXPECT_EQ(rig.handle(0x06, "01 00 00 01 05"), Codes{4});
    ASSERT_TRUE(rig.model->dongleVersionData());
    EXPECT_EQ(rig.model->dongleVersionData()->version, hexBytes("00 00 01 05"));
    HeadsetProductInfoData ones;
    ones.productType = ones.productModel = ones.platformType = ones.platformModel =
        ones.solutionId = ones.manufactureId = 1;
    ASSERT_TRUE(rig.model->dongleProductData());
    EXPECT_EQ(*rig.model->dongleProductData(), ones);

    // A real product answer replaces the filled-in record: after the status come six single-byte
    // fields, 09 to 04, and then the six bytes of macInfo.
    EXPECT_EQ(rig.handle(0x0A, "01 09 08 07 06 05 04 01 02 03 04 05 06"), Codes{3});
    EXPECT_EQ(rig.model->dongleProductData()->productType, 9);
    EXPECT_EQ(rig.model->dongleProductData()->macInfo, hexBytes("01 02 03 04 05 06"));
}

TEST(HeadsetHandlerTest, OtherDongleVersionsLeaveTheProductAlone) {
    // The substitute needs a successful answer with exactly 0.0.1.5. A different last byte, only
    // three version bytes, a failed status and an offline status each miss it, but all four are
    // still reported.
    for (const std::string payload : {"01 00 00 01 06", "01 00 00 01", "00 00 00 01 05", "02"}) {
        Rig<HeadsetSubtype::pallix> rig;
        EXPECT_EQ(rig.handle(0x06, payload), Codes{4}) << payload;
        EXPECT_FALSE(rig.model->dongleProductData()) << payload;
    }
}

// One frame type with the code each line must report for it.
struct CodeCase {
    std::uint8_t type;
    // Corvane, Pallix, Tamber, Rondel 3; 0 when the line drops the frame.
    std::array<int, 4> codes;
};

// A new rig for each call keeps cases independent; the payload has a success status and six more
// bytes, so one payload serves all the frame types.
template <HeadsetSubtype Line>
Codes codesOf(std::uint8_t type) {
    Rig<Line> rig;
    return rig.handle(type, "01 01 02 03 04 05 06");
}

TEST(HeadsetHandlerTest, ReportsTheDataTypeCodeOfEveryStepAndDropsTheRest) {
    // 0x61 and 0x65 both report 16, and 0x63 and 0x67 both report 17, so on Pallix and Tamber a
    // listener cannot tell from the code which of the two touch records changed.
    const std::vector<CodeCase> cases{
        {0x02, {1, 1, 1, 1}},     {0x04, {2, 2, 2, 2}},     {0x0A, {3, 3, 3, 3}},
        {0x06, {4, 4, 4, 4}},     {0x08, {5, 5, 5, 5}},     {0x11, {6, 6, 6, 6}},
        {0x13, {7, 7, 7, 7}},     {0x21, {8, 8, 8, 8}},     {0x23, {9, 9, 9, 9}},
        {0x31, {10, 10, 10, 10}}, {0x33, {11, 11, 11, 11}}, {0x41, {12, 12, 12, 12}},
        {0x43, {13, 13, 13, 13}}, {0x51, {14, 14, 14, 14}}, {0x53, {15, 15, 15, 15}},
        {0x61, {16, 16, 16, 0}},  {0x63, {17, 17, 17, 0}},  {0x65, {0, 16, 16, 0}},
        {0x67, {0, 17, 17, 0}},   {0x71, {18, 18, 18, 18}}, {0x73, {19, 19, 19, 19}},
        {0x74, {20, 20, 20, 20}}, {0x77, {21, 21, 21, 21}}, {0x79, {22, 22, 22, 22}},
        {0x81, {23, 23, 23, 23}}, {0x84, {24, 24, 24, 24}}, {0x91, {0, 0, 0, 0}},
        {0x93, {0, 0, 0, 0}},     {0x69, {0, 0, 0, 0}},     {0x6D, {0, 0, 0, 0}},
        {0xA1, {0, 0, 0, 0}},     {0xB1, {0, 0, 0, 0}},     {0xB3, {0, 0, 0, 0}},
        {0x01, {0, 0, 0, 0}},     {0x75, {0, 0, 0, 0}},     {0xFF, {0, 0, 0, 0}},
    };
    // A dropped frame is expected as an empty list, not as a reported 0.
    const auto expect = [](int code) { return code == 0 ? Codes{} : Codes{code}; };
    for (const CodeCase& c : cases) {
        // The cast makes a failure print a number; a std::uint8_t would be printed as a character.
        EXPECT_EQ(codesOf<HeadsetSubtype::corvane>(c.type), expect(c.codes[0])) << int(c.type);
        EXPECT_EQ(codesOf<HeadsetSubtype::pallix>(c.type), expect(c.codes[1])) << int(c.type);
        EXPECT_EQ(codesOf<HeadsetSubtype::tamber>(c.type), expect(c.codes[2])) << int(c.type);
        EXPECT_EQ(codesOf<HeadsetSubtype::rondel3>(c.type), expect(c.codes[3])) << int(c.type);
    }
}

TEST(HeadsetHandlerTest, DroppedFramesChangeNothing) {
    Rig<HeadsetSubtype::rondel3> rig;
    // Both frames carry the success status, which would have marked the headset online had this
    // line handled them.
    rig.handle(0x61, "01 01 02 03 04");
    rig.handle(0xB1, "01 01");
    const auto fields = rig.model->snapshot();
    EXPECT_FALSE(fields.isOnline);
    EXPECT_FALSE(fields.buttonTopTouchControlData);

    rig.listener.codes.clear();
    // The parser gives no model for a damaged frame, so the handler must accept null and report
    // nothing.
    rig.handler.handleResponse(nullptr);
    EXPECT_TRUE(rig.listener.codes.empty());
}

TEST(HeadsetHandlerTest, TouchAnswersLandInEachLinesOwnFields) {
    Rig<HeadsetSubtype::corvane> corvane;
    // This line reads three keys, so the fourth byte is not stored and the press-and-hold key
    // stays unset.
    corvane.handle(0x63, "01 01 02 03 04");
    ASSERT_TRUE(corvane.model->touchControlData());
    EXPECT_EQ(corvane.model->touchControlData()->tripleClickKey, 3);
    EXPECT_FALSE(corvane.model->touchControlData()->pressHoldKey);

    Rig<HeadsetSubtype::pallix> pallix;
    pallix.handle(0x61, "01 01 02 03 04");
    // Same model, second record: the five volume keys land beside the multi-function keys, not
    // over them.
    pallix.handle(0x67, "01 05 06 07 08 09");
    EXPECT_EQ(pallix.model->buttonMultiFunctionTouchControlData()->pressHoldKey, 4);
    EXPECT_EQ(pallix.model->buttonVolumeTouchControlData()->pressTwistKey, 9);

    Rig<HeadsetSubtype::tamber> tamber;
    tamber.handle(0x65, "01 05 06 07 08 09");
    // Both touch records report the same codes, so only the fields themselves show that the answer
    // went to the right one.
    EXPECT_FALSE(tamber.model->buttonMultiFunctionTouchControlData());
    EXPECT_EQ(tamber.model->buttonVolumeTouchControlData()->clickKey, 5);
}

TEST(HeadsetHandlerTest, SoundEQAnswersAndCustomBandsKeepToTheirFields) {
    Rig<HeadsetSubtype::pallix> rig;
    rig.handle(0x73, "01 02");
    // A report writes the same record as the answer to a set, so the later frame wins and the type
    // goes from 2 to 1.
    rig.handle(0x74, "01 01");
    EXPECT_EQ(rig.model->soundEQData()->soundEQType, 1);
    EXPECT_FALSE(rig.model->soundEQCustomData());
    // Custom bands have a record of their own; storing them must leave the chosen type as it was.
    rig.handle(0x79, "01 0a 0b");
    EXPECT_EQ(rig.model->soundEQCustomData()->soundEQBuffer, hexBytes("0a 0b"));
    EXPECT_EQ(rig.model->soundEQData()->soundEQType, 1);
}

TEST(HeadsetHandlerTest, ResetClearsEveryFieldIncludingThoseNoAnswerWrites) {
    Rig<HeadsetSubtype::rondel3> rig;
    // Fills every record that an answer can write on this line. The version bytes here are 1 2 3
    // 4, so the substitute product record plays no part.
    for (const auto type :
         {0x02, 0x04, 0x0A, 0x06, 0x08, 0x11, 0x21, 0x31, 0x41, 0x51, 0x71, 0x77, 0x81}) {
        rig.handle(static_cast<std::uint8_t>(type), "01 01 02 03 04 05 06");
    }
    const auto touch = std::make_shared<const HeadsetTouchControlData>();
    // No answer on this line fills these fields, so they are written directly; otherwise finding
    // them empty after the reset would prove nothing.
    rig.model->update([&](HRD_DataModelFields& f) {
        f.hearYourselfStatusData = std::make_shared<const HeadsetHearYourselfStatusData>();
        f.buttonTopTouchControlData = f.buttonVolumeAddTouchControlData = touch;
        f.buttonVolumeMinusTouchControlData = f.buttonPowerTouchControlData = touch;
    });
    const auto full = rig.model->snapshot();
    EXPECT_TRUE(full.isOnline && full.deviceProductData && full.deviceVersionData &&
                full.dongleProductData && full.dongleVersionData && full.batteryInfoData &&
                full.playVolumeData && full.safeHearingData && full.micVolumeData &&
                full.voiceEQData && full.hearYourselfVolumeData && full.soundEQData &&
                full.soundEQCustomData && full.micStatusData);

    rig.model->reset();
    const auto empty = rig.model->snapshot();
    // One joined condition: a single field left set makes it fail, so a field added to the model
    // belongs in this list and in the filling steps above.
    EXPECT_FALSE(empty.isOnline || empty.deviceProductData || empty.deviceVersionData ||
                 empty.dongleProductData || empty.dongleVersionData || empty.batteryInfoData ||
                 empty.playVolumeData || empty.safeHearingData || empty.micVolumeData ||
                 empty.voiceEQData || empty.hearYourselfVolumeData || empty.soundEQData ||
                 empty.soundEQCustomData || empty.micStatusData || empty.hearYourselfStatusData ||
                 empty.buttonTopTouchControlData || empty.buttonVolumeAddTouchControlData ||
                 empty.buttonVolumeMinusTouchControlData || empty.buttonPowerTouchControlData);

    // Pallix has two touch records that Rondel 3 lacks, so its reset is checked separately.
    Rig<HeadsetSubtype::pallix> pallix;
    pallix.handle(0x61, "01 01");
    pallix.handle(0x65, "01 01");
    pallix.model->reset();
    EXPECT_FALSE(pallix.model->buttonMultiFunctionTouchControlData());
    EXPECT_FALSE(pallix.model->buttonVolumeTouchControlData());
}

TEST(HeadsetHandlerTest, ReadersNeverSeeAHalfWrittenModel) {
    // Writer and reader threads store while the main thread reads: every snapshot must pair the
    // online state with the record that was stored with it, and every record must be whole.
    auto model = std::make_shared<HCV_DataModel>();
    HeadsetCorvaneCMDHandler handler(model);
    // All three values are 1 here and 2 in the other record, so a record mixed from two writes
    // would show unequal values.
    const auto online = HeadsetCorvaneCMDParserUtil::parseResourceModel(
        *HeadsetFrameCodec::buildCMD(0x43, hexBytes("01 01 00 01 00 01 00")));
    const auto offline = HeadsetCorvaneCMDParserUtil::parseResourceModel(
        *HeadsetFrameCodec::buildCMD(0x43, hexBytes("02")));
    const auto other = HeadsetCorvaneCMDParserUtil::parseResourceModel(
        *HeadsetFrameCodec::buildCMD(0x41, hexBytes("01 02 00 02 00 02 00")));
    std::atomic<bool> stop{false};
    // Alternates two answers until told to stop. Both threads share one handler and one model, so
    // writes compete with each other as well as with the reads.
    const auto writer = [&](const auto& first, const auto& second) {
        while (!stop) {
            handler.handleResponse(first);
            handler.handleResponse(second);
        }
    };
    std::thread writerThread(writer, online, offline);
    std::thread readerThread(writer, other, online);
    for (int i = 0; i < 20000; ++i) {
        // Taking both fields in one snapshot is essential: two separate reads could fall on either
        // side of a write and disagree even when the model is correct.
        const auto fields = model->snapshot();
        if (fields.voiceEQData) {
            EXPECT_TRUE(fields.isOnline);
            const auto& eq = *fields.voiceEQData;
            EXPECT_TRUE(eq.bass == eq.mids && eq.mids == eq.highs);
        } else if (fields.isOnline) {
            ADD_FAILURE() << "online without its record";
        }
        // A single read may already belong to a later write than the snapshot, so it is checked
        // only for being whole, not against the snapshot.
        const auto single = model->voiceEQData();
        if (single) {
            EXPECT_EQ(single->bass, single->highs);
        }
    }
    // Must come before the joins, since the writers loop until they see it. The checks in the loop
    // do not return early, so this point is reached and both threads end before the locals they
    // refer to are destroyed.
    stop = true;
    writerThread.join();
    readerThread.join();
}

}  // namespace
}  // namespace quorvel

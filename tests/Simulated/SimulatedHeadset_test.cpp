/*
 * Drives the simulated headset both through the program's real command builders, parser and
 * handlers and directly with raw reports. Each command is queued as an answer, read back as a
 * feature report and applied to a data model, so a round trip checks the headset's state and the
 * model's together. Later tests cover what the headset ignores, refuses or leaves unanswered, its
 * own reports, and its use from two threads. The numeric codes compared throughout are the data
 * types the handler reports to its listener.
 */
#include "Simulated/SimulatedHeadset.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Device/Headset/Corvane/HeadsetCorvaneCMDHandler.h"
#include "Device/Headset/Corvane/HeadsetCorvaneCMDUtils.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDHandler.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDHandler.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDUtils.h"
#include "Device/Headset/Tamber/HeadsetTamberCMDHandler.h"
#include "Support/HexBytes.h"
#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

using test::hexBytes;
using Builder = HeadsetPallixCMDBuilderUtil;
using Fields = HeadsetDataModelFields;
using State = SimulatedHeadsetState;
using Codes = std::vector<int>;

// Stands in for the listener of a line's handler and keeps the type of each update as a number, so
// one table of expectations can serve lines whose enums are different types.
template <HeadsetSubtype Line>
class SimulatedDataRecorder : public HeadsetDeviceDataDelegateOf<Line> {
  public:
    void deviceDataUpdated(typename HeadsetDeviceDataType<Line>::Enum dataType) override {
        codes.push_back(static_cast<int>(dataType));
    }
    Codes codes;
};

// The road of one command: builder, command report, simulated headset, feature report read,
// parser, handler, data model; as a device manager's writer drives it.
template <HeadsetSubtype Line>
struct Road {
    using Handler = HeadsetCMDHandler<Line>;
    SimulatedHeadset headset{Line};
    std::shared_ptr<typename Handler::DeviceDataModel> model =
        std::make_shared<typename Handler::DeviceDataModel>();
    SimulatedDataRecorder<Line> listener;
    // The handler is given the model and the address of the listener, so both must be declared
    // before it and live as long as it does.
    Handler handler{model, &listener};

    // The direct return of answer is left aside: the road reads the same answer from the report
    // queue, as a reader of the device would.
    Codes send(const Bytes& item) {
        headset.answer(SimulatedHeadset::commandReport(item));
        return readReport();
    }

    Codes readReport() {
        // Cleared first, so the result holds only what this one report caused. When nothing is
        // queued the report is all zeros, and the list comes back empty.
        listener.codes.clear();
        const auto frame = HeadsetCMDParser<Line>::parseResourceModel(headset.nextFeatureReport());
        handler.handleResponse(frame);
        return listener.codes;
    }
};

// One command with the code expected from the handler and a check that sees the model's fields
// beside the headset's state.
struct Trip {
    std::string name;
    Bytes item;
    // The data-type code the handler reports; 0 when the line's handler drops the answer.
    int code;
    std::function<void(const Fields&, const State&)> check;
};

// The trips run in this order on one headset and build on each other: a get expects the value the
// set before it stored, such as volume 33. For the paired settings the set's code is the get's
// plus one, 6 and 7 for the play volume. The microphone level is a parameter since the lines
// accept different values.
std::vector<Trip> sharedTrips(std::uint8_t micLevel) {
    // Eighteen bytes, the size of a full set of bands; a set of two bytes is refused in a later
    // test.
    const Bytes bands = hexBytes("f6 ff 00 00 0a 00 f6 ff 00 00 0a 00 f6 ff 00 00 0a 00");
    return {
        {"device product", Builder::deviceProductGetCMDSend(), 1,
         [](const Fields& f, const State& s) {
             ASSERT_TRUE(f.deviceProductData);
             EXPECT_EQ(f.deviceProductData->productType, s.deviceProduct[0]);
             EXPECT_EQ(f.deviceProductData->manufactureId, s.deviceProduct[5]);
             EXPECT_EQ(f.deviceProductData->macInfo, Bytes(s.deviceMac.begin(), s.deviceMac.end()));
             EXPECT_TRUE(f.isOnline);
         }},
        {"device version", Builder::deviceVersionGetCMDSend(), 2,
         [](const Fields& f, const State& s) {
             ASSERT_TRUE(f.deviceVersionData);
             EXPECT_EQ(f.deviceVersionData->version,
                       Bytes(s.deviceVersion.begin(), s.deviceVersion.end()));
         }},
        {"dongle product", Builder::dongleProductGetCMDSend(), 3,
         [](const Fields& f, const State& s) {
             ASSERT_TRUE(f.dongleProductData);
             EXPECT_EQ(f.dongleProductData->productModel, s.dongleProduct[1]);
         }},
        {"dongle version", Builder::dongleVersionGetCMDSend(), 4,
         [](const Fields& f, const State& s) {
             ASSERT_TRUE(f.dongleVersionData);
             EXPECT_EQ(f.dongleVersionData->version,
                       Bytes(s.dongleVersion.begin(), s.dongleVersion.end()));
         }},
        {"battery", Builder::batteryInfoGetCMDSend(), 5,
         [](const Fields& f, const State& s) {
             EXPECT_EQ(f.batteryInfoData->batteryLevel, s.batteryLevel);
         }},
        {"play volume set", Builder::playVolumeSetCMDSend(33), 7,
         [](const Fields& f, const State& s) {
             EXPECT_EQ(s.currentVolume, 33);
             EXPECT_EQ(f.playVolumeData->currentVolume, 33);
             EXPECT_EQ(f.playVolumeData->maxVolume, s.maxVolume);
         }},
        {"play volume get", Builder::playVolumeGetCMDSend(), 6,
         [](const Fields& f, const State&) { EXPECT_EQ(f.playVolumeData->currentVolume, 33); }},
        {"safe hearing set", Builder::safeHearingSetCMDSend(2), 9,
         [](const Fields& f, const State& s) {
             EXPECT_EQ(s.safeHearingLevel, 2);
             EXPECT_EQ(f.safeHearingData->level, 2);
         }},
        {"safe hearing get", Builder::safeHearingGetCMDSend(), 8,
         [](const Fields& f, const State&) { EXPECT_EQ(f.safeHearingData->level, 2); }},
        {"mic volume set", Builder::micVolumeSetCMDSend(micLevel), 11,
         [micLevel](const Fields& f, const State& s) {
             EXPECT_EQ(s.micVolume, micLevel);
             EXPECT_EQ(f.micVolumeData->volume, micLevel);
         }},
        {"mic volume get", Builder::micVolumeGetCMDSend(), 10,
         [micLevel](const Fields& f, const State&) {
             EXPECT_EQ(f.micVolumeData->volume, micLevel);
         }},
        {"voice EQ set", Builder::voiceEQSetCMDSend(-300, 0, 500), 13,
         [](const Fields& f, const State& s) {
             EXPECT_EQ(s.voiceBass, -300);
             EXPECT_EQ(f.voiceEQData->bass, -300);
             EXPECT_EQ(f.voiceEQData->mids, 0);
             EXPECT_EQ(f.voiceEQData->highs, 500);
         }},
        {"voice EQ get", Builder::voiceEQGetCMDSend(), 12,
         [](const Fields& f, const State&) { EXPECT_EQ(f.voiceEQData->highs, 500); }},
        {"hear yourself volume set", Builder::hearYourselfVolumeSetCMDSend(20), 15,
         [](const Fields& f, const State& s) {
             EXPECT_EQ(s.hearYourselfVolume, 20);
             EXPECT_EQ(f.hearYourselfVolumeData->volume, 20);
         }},
        {"hear yourself volume get", Builder::hearYourselfVolumeGetCMDSend(), 14,
         [](const Fields& f, const State&) { EXPECT_EQ(f.hearYourselfVolumeData->volume, 20); }},
        {"sound EQ preset", *Builder::soundEQSetCMDSend(1, 1), 19,
         [](const Fields& f, const State& s) {
             EXPECT_EQ(s.soundEQType, 1);
             EXPECT_EQ(f.soundEQData->soundEQType, 1);
             // The answer to a preset carries no bands, so the record holds none.
             EXPECT_FALSE(f.soundEQData->soundEQBuffer);
         }},
        {"sound EQ custom with bands", *Builder::soundEQSetCMDSend(0, 2, bands), 19,
         [bands](const Fields& f, const State& s) {
             EXPECT_EQ(s.customEQBands, bands);
             EXPECT_EQ(f.soundEQData->soundEQType, 2);
             EXPECT_EQ(f.soundEQData->soundEQBuffer, bands);
         }},
        {"sound EQ get", Builder::soundEQGetCMDSend(), 18,
         [bands](const Fields& f, const State&) {
             EXPECT_EQ(f.soundEQData->soundEQBuffer, bands);
         }},
        {"custom EQ set",
         *Builder::soundEQCustomSetCMDSend(HeadsetCorvaneCMDDataUtil::defaultCustomEQBytes()), 22,
         [](const Fields& f, const State& s) {
             // Replaces the bands stored by the sound EQ trip above, so the get that follows must
             // return these defaults and no longer the first set.
             EXPECT_EQ(s.customEQBands, HeadsetCorvaneCMDDataUtil::defaultCustomEQBytes());
             EXPECT_EQ(f.soundEQCustomData->soundEQBuffer, s.customEQBands);
             // The custom EQ record is filled with bands alone and has no type.
             EXPECT_FALSE(f.soundEQCustomData->soundEQType);
         }},
        {"custom EQ get", Builder::soundEQCustomGetCMDSend(), 21,
         [](const Fields& f, const State& s) {
             EXPECT_EQ(f.soundEQCustomData->soundEQBuffer, s.customEQBands);
         }},
        {"mic status", Builder::micStatusGetCMDSend(), 23,
         [](const Fields& f, const State& s) { EXPECT_EQ(f.micStatusData->status, s.micStatus); }},
        {"hear yourself on", Builder::hearYourselfStatusSetCMDSend(1, 30), 0,
         [](const Fields& f, const State& s) {
             // The headset does take the command, but these handlers drop its answer: no code is
             // reported, and the model stays without a record.
             EXPECT_EQ(s.hearYourselfStatus, 1);
             EXPECT_EQ(s.hearYourselfDuration, 30);
             EXPECT_FALSE(f.hearYourselfStatusData);
         }},
        {"hear yourself status", Builder::hearYourselfStatusGetCMDSend(), 0,
         [](const Fields& f, const State&) { EXPECT_FALSE(f.hearYourselfStatusData); }},
    };
}

// Runs the trips on a road that the caller keeps, so a second list goes on from the state the
// first one left.
template <HeadsetSubtype Line>
void runTrips(Road<Line>& road, const std::vector<Trip>& trips) {
    for (const Trip& trip : trips) {
        SCOPED_TRACE(std::string(rawValue(Line)) + ": " + trip.name);
        // Code 0 means that no update is expected at all, not an update with the number 0.
        const Codes expected = trip.code == 0 ? Codes{} : Codes{trip.code};
        EXPECT_EQ(road.send(trip.item), expected);
        trip.check(road.model->snapshot(), road.headset.state());
        // The one read in send has to empty the queue. A command that queued two reports would
        // otherwise shift each later answer by one.
        EXPECT_EQ(road.headset.pendingReportCount(), 0U);
    }
}

TEST(SimulatedHeadsetRoundTripTest, CorvaneAnswersEveryCommandItIsSent) {
    Road<HeadsetSubtype::corvane> road;
    // The microphone takes 100 on this line but refuses 49, as a later test shows, so its accepted
    // values are not simply all those up to a maximum.
    runTrips(road, sharedTrips(100));
    runTrips(
        road,
        {{"touch set",
          HeadsetCorvaneCMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(1, 2, 10), 17,
          [&road](const Fields&, const State& s) {
              EXPECT_EQ(s.multiFunctionKeys, hexBytes("01 02 0a"));
              // The touch keys are read from the line's own model, as the trip's shared fields are
              // not used for them. This line sends three keys, so the fourth, press and hold, has
              // no value.
              const auto touch = road.model->touchControlData();
              ASSERT_TRUE(touch);
              EXPECT_EQ(touch->tripleClickKey, 10);
              EXPECT_FALSE(touch->pressHoldKey);
          }},
         {"touch get", Builder::touchControlButtonMultiFunctionGetCMDSend(), 16,
          [&road](const Fields&, const State&) {
              EXPECT_EQ(road.model->touchControlData()->clickKey, 1);
          }}});
}

// Pallix and Tamber have the same two key groups and share this body; only the microphone level
// differs, 10 for the first and 200 for the second.
template <HeadsetSubtype Line>
void runKnobLine() {
    Road<Line> road;
    runTrips(road, sharedTrips(Line == HeadsetSubtype::pallix ? 10 : 200));
    // Copies the shared pointer, so the checks below can read the line's own records without
    // holding the road.
    const auto model = road.model;
    runTrips(
        road,
        {{"multi-function set", Builder::touchControlButtonMultiFunctionSetCMDSend(3, 4, 5, 6), 17,
          [model](const Fields&, const State& s) {
              EXPECT_EQ(s.multiFunctionKeys, hexBytes("03 04 05 06"));
              EXPECT_EQ(model->buttonMultiFunctionTouchControlData()->pressHoldKey, 6);
          }},
         {"multi-function get", Builder::touchControlButtonMultiFunctionGetCMDSend(), 16,
          [model](const Fields&, const State&) {
              EXPECT_EQ(model->buttonMultiFunctionTouchControlData()->clickKey, 3);
          }},
         {"knob set", Builder::touchControlButtonVolumeKnobSetCMDSend(7, 8, 9, 10, 1), 17,
          [model](const Fields&, const State&) {
              EXPECT_EQ(model->buttonVolumeTouchControlData()->pressTwistKey, 1);
          }},
         {"knob get", Builder::touchControlButtonVolumeKnobGetCMDSend(), 16,
          [model](const Fields&, const State&) {
              // Both groups report codes 16 and 17, so the codes cannot tell them apart. The
              // values can: the click key is 7 here and 3 in the multi-function group, so an
              // answer stored in the wrong record would show.
              EXPECT_EQ(model->buttonVolumeTouchControlData()->clickKey, 7);
          }}});
}

TEST(SimulatedHeadsetRoundTripTest, PallixAnswersEveryCommandItIsSent) {
    runKnobLine<HeadsetSubtype::pallix>();
}

TEST(SimulatedHeadsetRoundTripTest, TamberAnswersEveryCommandItIsSent) {
    runKnobLine<HeadsetSubtype::tamber>();
}

TEST(SimulatedHeadsetRoundTripTest, Rondel3AnswersEveryCommandItIsSent) {
    using Rondel = HeadsetRondel3CMDBuilderUtil;
    Road<HeadsetSubtype::rondel3> road;
    runTrips(road, sharedTrips(255));
    // Only some keys are set; the others keep their defaults, and bytes() gives the full row that
    // the headset is expected to store.
    HeadsetRondel3ButtonKeys scene;
    scene.mediaClickKey = 1;
    scene.mediaPressHold = 8;
    scene.phoneClickKey = 11;
    HeadsetRondel3VolumeButtonKeys volume;
    volume.btnAddMediaClickKey = 4;
    volume.btnMinusMediaClickKey = 5;
    volume.btnMinusPhonePressHold = 6;
    // Turns the arrays into Bytes, so that rows of different array types can be compared with one
    // another.
    const auto keysOf = [](const auto& array) { return Bytes(array.begin(), array.end()); };
    // The handler of this line drops the answers to all of these commands, hence the zeros. The
    // checks therefore look at what the headset stored, not at the model.
    runTrips(road,
             {{"multi-function set", Rondel::touchControlButtonMultiFunctionSetCMDSend(scene), 0,
               [&](const Fields&, const State& s) {
                   EXPECT_EQ(s.multiFunctionKeys, keysOf(scene.bytes()));
               }},
              {"top set", Rondel::touchControlButtonTopSetCMDSend(scene), 0,
               [&](const Fields&, const State& s) {
                   EXPECT_EQ(keysOf(s.topButtonKeys), keysOf(scene.bytes()));
               }},
              {"volume buttons set", Rondel::touchControlButtonVolumeAddMinusSetCMDSend(volume), 0,
               [&](const Fields&, const State& s) {
                   EXPECT_EQ(keysOf(s.volumeAddMinusKeys), keysOf(volume.bytes()));
               }},
              {"noise cancelling", Rondel::encLevelSetCMDSend(1), 0,
               [](const Fields&, const State& s) { EXPECT_EQ(s.encLevel, 1); }},
              {"noise cancelling get", Rondel::encLevelGetCMDSend(), 0,
               [](const Fields&, const State&) {}},
              {"top get", Rondel::touchControlButtonTopGetCMDSend(), 0,
               [](const Fields&, const State&) {}},
              {"volume buttons get", Rondel::touchControlButtonVolumeAddMinusGetCMDSend(), 0,
               [](const Fields& f, const State&) { EXPECT_TRUE(f.isOnline); }}});
    // The Rondel 3 answers its own button queries, even though its handler keeps none of them.
    road.headset.answer(SimulatedHeadset::commandReport(Rondel::touchControlButtonTopGetCMDSend()));
    // Read directly from the headset, without the handler, since the road would show the same
    // empty list for a dropped answer as for none.
    EXPECT_EQ(road.headset.nextFeatureReport()[3], 0x6D);
}

TEST(SimulatedHeadsetTest, WritesTheExactCommandReport) {
    SimulatedHeadset headset(HeadsetSubtype::rondel3);
    const auto answer =
        headset.answer(SimulatedHeadset::commandReport(Builder::voiceEQSetCMDSend(-300, 0, 500)));
    // The three levels are 16-bit numbers with the low byte first: -300 is FED4 and is sent as D4
    // FE, and 500 is 01F4 and is sent as F4 01. The length 09 counts the code 42, the six value
    // bytes and the two closing bytes. Zeros fill the report up to 31 bytes.
    Bytes expected = hexBytes("05 03 5A A5 09 42 D4 FE 00 00 F4 01 8A 9F");
    expected.resize(31, 0);
    ASSERT_EQ(headset.receivedReports().size(), 1U);
    EXPECT_EQ(headset.receivedReports()[0], expected);

    ASSERT_TRUE(answer);
    // The answer is returned at its own length, while the report queue hands it out filled up to
    // 31 bytes.
    Bytes report = *answer;
    report.resize(31, 0);
    EXPECT_EQ(headset.nextFeatureReport(), report);
    // Reading took the answer out of the queue; an empty queue reads as zeros.
    EXPECT_EQ(headset.nextFeatureReport(), Bytes(31, 0));
}

TEST(SimulatedHeadsetTest, IgnoresWhatIsNotAWellFormedCommand) {
    SimulatedHeadset headset(HeadsetSubtype::corvane);
    Bytes badCheck = SimulatedHeadset::commandReport(Builder::deviceProductGetCMDSend());
    // Changes one bit in the second of the frame's closing bytes: a command without values has two
    // bytes of report head, then four of frame head, length and code, so these lie at 6 and 7.
    badCheck[7] ^= 0x01;
    Bytes wrongReport = SimulatedHeadset::commandReport(Builder::deviceProductGetCMDSend());
    // The second byte of a command report has to be 03.
    wrongReport[1] = 0x04;
    const std::vector<Bytes> reports{
        SimulatedHeadset::commandReport({}),  // the clear report
        badCheck,
        wrongReport,
        Bytes{0x05},
        SimulatedHeadset::commandReport(*HeadsetFrameCodec::buildCMD(0x02, hexBytes("01 05"))),
        SimulatedHeadset::commandReport(*HeadsetFrameCodec::buildCMD(0x74)),
        SimulatedHeadset::commandReport(*HeadsetFrameCodec::buildCMD(0xB0)),  // not a Corvane one
        SimulatedHeadset::commandReport(*HeadsetFrameCodec::buildCMD(0xEE)),
    };
    for (const Bytes& report : reports) {
        EXPECT_FALSE(headset.answer(report)) << StringUtils::hexString(report);
    }
    EXPECT_EQ(headset.pendingReportCount(), 0U);
    // Ignored reports are still recorded, in order and unchanged, so a test can see what was sent
    // even when no answer came.
    EXPECT_EQ(headset.receivedReports(), reports);
}

TEST(SimulatedHeadsetTest, RefusesValuesOutsideTheLinesRanges) {
    struct Refusal {
        HeadsetSubtype line;
        Bytes item;
    };
    // Each value lies just outside what the line takes or has the wrong size, such as microphone
    // level 16 on the Pallix, which takes 10. The last one is command 42, the voice EQ set,
    // without its levels.
    const std::vector<Refusal> refusals{
        {HeadsetSubtype::pallix, Builder::micVolumeSetCMDSend(16)},
        {HeadsetSubtype::corvane, Builder::micVolumeSetCMDSend(49)},
        {HeadsetSubtype::tamber, Builder::safeHearingSetCMDSend(3)},
        {HeadsetSubtype::corvane,
         HeadsetCorvaneCMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(1, 2, 11)},
        {HeadsetSubtype::rondel3, HeadsetRondel3CMDBuilderUtil::encLevelSetCMDSend(2)},
        {HeadsetSubtype::pallix, *Builder::soundEQSetCMDSend(0, 3)},
        {HeadsetSubtype::pallix, *Builder::soundEQSetCMDSend(0, 1, hexBytes("01 02"))},
        {HeadsetSubtype::tamber, *Builder::soundEQCustomSetCMDSend(hexBytes("01 02"))},
        {HeadsetSubtype::tamber, Builder::buildEmptyCMD(0x42)},
    };
    for (const Refusal& r : refusals) {
        SimulatedHeadset headset(r.line);
        const State before = headset.state();
        const auto answer = headset.answer(SimulatedHeadset::commandReport(r.item));
        ASSERT_TRUE(answer) << StringUtils::hexString(r.item);
        // In contrast to a malformed report, a refused value does get an answer. It carries the
        // command's code plus one and a status of 0; the length 4 counts the code, the status and
        // the two closing bytes.
        EXPECT_EQ((*answer)[3], r.item[3] + 1);
        EXPECT_EQ((*answer)[2], 4) << "a bare failed status";
        EXPECT_EQ((*answer)[4], 0);
        // A refusal must leave the old settings whole, so they are compared with the copy taken
        // before the command.
        EXPECT_EQ(headset.state().micVolume, before.micVolume);
        EXPECT_EQ(headset.state().soundEQType, before.soundEQType);
        EXPECT_EQ(headset.state().customEQBands, before.customEQBands);
    }
}

TEST(SimulatedHeadsetTest, SwitchedOffHeadsetIsReportedOfflineByItsDongle) {
    Road<HeadsetSubtype::rondel3> road;
    // An answer from the headset puts the model online, so the change to offline below has
    // something to undo.
    road.send(Builder::micStatusGetCMDSend());
    ASSERT_TRUE(road.model->isOnline());

    road.headset.setHeadsetPoweredOn(false);
    // The dongle answers in the headset's place. The handler still reports the update, and the
    // listener has to look at the model to learn that the record is gone and the headset offline.
    EXPECT_EQ(road.send(Builder::deviceProductGetCMDSend()), Codes{1});
    EXPECT_FALSE(road.model->isOnline());
    EXPECT_FALSE(road.model->deviceProductData());
    EXPECT_EQ(road.send(Builder::micStatusGetCMDSend()), Codes{23});
    EXPECT_FALSE(road.model->micStatusData());

    // The dongle answers for itself, so its version arrives while the headset is off.
    EXPECT_EQ(road.send(Builder::dongleVersionGetCMDSend()), Codes{4});
    EXPECT_TRUE(road.model->dongleVersionData());
    EXPECT_EQ(road.send(Builder::safeHearingSetCMDSend(2)), Codes{9});
    // The set was answered and reported under its code 9, yet the headset that is off did not take
    // the level.
    EXPECT_EQ(road.headset.state().safeHearingLevel, 0);
    EXPECT_FALSE(road.headset.pressEQButton());
    EXPECT_FALSE(road.headset.setMicOpen(false));
    EXPECT_FALSE(road.headset.answer(
        SimulatedHeadset::commandReport(HeadsetRondel3CMDBuilderUtil::headsetEntryModeCMD())));

    road.headset.setHeadsetPoweredOn(true);
    // This read gets the new answer, which also shows that the refused button press, microphone
    // change and update command left nothing in the queue.
    EXPECT_EQ(road.send(Builder::deviceProductGetCMDSend()), Codes{1});
    EXPECT_TRUE(road.model->isOnline());
}

TEST(SimulatedHeadsetTest, FailedAnswersChangeNeitherTheHeadsetNorTheModel) {
    Road<HeadsetSubtype::corvane> road;
    road.send(Builder::safeHearingSetCMDSend(1));
    // The 1 limits the fault to a single answer; the next command works again without a reset.
    road.headset.setFault(SimulatedAnswerFault::failed, 1);

    // A failed answer is reported with the same code as a good one. The listener hears that the
    // request ended, while headset and model both stay at level 1.
    EXPECT_EQ(road.send(Builder::safeHearingSetCMDSend(2)), Codes{9});
    EXPECT_EQ(road.headset.state().safeHearingLevel, 1);
    EXPECT_EQ(road.model->safeHearingData()->level, 1);
    // Both commands count as received, the failed one included.
    EXPECT_EQ(road.headset.receivedReports().size(), 2U);

    EXPECT_EQ(road.send(Builder::safeHearingSetCMDSend(2)), Codes{9});
    EXPECT_EQ(road.model->safeHearingData()->level, 2);
}

TEST(SimulatedHeadsetTest, SilentAndCorruptedAnswersReachNoRecord) {
    Road<HeadsetSubtype::tamber> road;
    road.headset.setFault(SimulatedAnswerFault::silent, 1);
    EXPECT_FALSE(
        road.headset.answer(SimulatedHeadset::commandReport(Builder::playVolumeSetCMDSend(9))));
    EXPECT_EQ(road.readReport(), Codes{});
    // A silent fault loses the command and not just its answer: the volume stays 50 and does not
    // become 9.
    EXPECT_EQ(road.headset.state().currentVolume, 50);

    // The offsets hit the frame's head, its length and a later byte. The last one, 99, lies past
    // the end of a 31-byte report and must still give an answer the parser rejects.
    for (const std::size_t offset :
         {std::size_t{0}, std::size_t{2}, std::size_t{5}, std::size_t{99}}) {
        // Set again in each round, as the count of 1 is used up by one answer.
        road.headset.setFault(SimulatedAnswerFault::corruptByte, 1);
        road.headset.setCorruptedByteOffset(offset);
        EXPECT_EQ(road.send(Builder::batteryInfoGetCMDSend()), Codes{}) << offset;
        EXPECT_FALSE(road.model->batteryInfoData());
    }

    // Without a count the fault stays until it is changed, so both commands that follow go
    // unanswered.
    road.headset.setFault(SimulatedAnswerFault::silent);
    EXPECT_EQ(road.send(Builder::batteryInfoGetCMDSend()), Codes{});
    EXPECT_EQ(road.send(Builder::micStatusGetCMDSend()), Codes{});
    road.headset.setFault(SimulatedAnswerFault::none);
    EXPECT_EQ(road.send(Builder::batteryInfoGetCMDSend()), Codes{5});
}

TEST(SimulatedHeadsetTest, SendsItsOwnReportsInOrderBehindPendingAnswers) {
    Road<HeadsetSubtype::pallix> road;
    road.headset.answer(SimulatedHeadset::commandReport(Builder::micVolumeSetCMDSend(3)));
    ASSERT_TRUE(road.headset.pressEQButton());
    ASSERT_TRUE(road.headset.setMicOpen(false));
    // The answer and the two reports of the headset's own share one queue and come out in the
    // order they went in: 11, then 20 for the button, then 24 for the microphone.
    EXPECT_EQ(road.headset.pendingReportCount(), 3U);

    EXPECT_EQ(road.readReport(), Codes{11});
    EXPECT_EQ(road.readReport(), Codes{20});
    // The button moves the sound EQ on by one type, here from 0 to 1, and its report brings the
    // model along without a command.
    EXPECT_EQ(road.model->soundEQData()->soundEQType, 1);
    EXPECT_EQ(road.readReport(), Codes{24});
    EXPECT_EQ(road.model->micStatusData()->status, 0);
    EXPECT_EQ(road.readReport(), Codes{});

    // Two presses from type 1 come round to 0 again. Each press queues a report of its own, so the
    // first is read and passed over before the second, with type 0, is checked.
    road.headset.pressEQButton();
    road.headset.pressEQButton();
    EXPECT_EQ(road.headset.state().soundEQType, 0);
    road.readReport();
    EXPECT_EQ(road.readReport(), Codes{20});
    EXPECT_EQ(road.model->soundEQData()->soundEQType, 0);
}

TEST(SimulatedHeadsetTest, EntersUpdateModeOnTheUnframedCommand) {
    SimulatedHeadset headset(HeadsetSubtype::corvane);
    const Bytes enter = HeadsetCorvaneCMDBuilderUtil::dongleEntryModeCMD();
    // This command has no frame, and its answer is the command itself, unchanged. The same bytes
    // then arrive as a feature report, which both recognisers must accept.
    EXPECT_EQ(headset.answer(SimulatedHeadset::commandReport(enter)), enter);
    EXPECT_TRUE(headset.state().dongleUpdateModeRequested);
    // The dongle and the headset enter update mode by separate commands, and one must not set the
    // mark of the other.
    EXPECT_FALSE(headset.state().headsetUpdateModeRequested);
    const Bytes report = headset.nextFeatureReport();
    EXPECT_TRUE(Builder::isDongleEntryModeResponse(report));
    EXPECT_TRUE(HeadsetFirmwareUpdateItems::isResponseOf(0x4C, report));

    headset.setFault(SimulatedAnswerFault::failed, 1);
    // A framed command that fails is answered with a status, but this one gets no answer at all
    // and the mode is not entered.
    EXPECT_FALSE(headset.answer(
        SimulatedHeadset::commandReport(HeadsetCorvaneCMDBuilderUtil::headsetEntryModeCMD())));
    EXPECT_FALSE(headset.state().headsetUpdateModeRequested);
}

// The product numbers differ for each line, which lets a manager find its own dongle by them. The
// Corvane also has another vendor number than the Rondel 3.
TEST(SimulatedHeadsetTest, KnowsItsLinesUsbIdentityAndDelay) {
    EXPECT_EQ(SimulatedHeadset(HeadsetSubtype::corvane).vendorId(), 0x248A);
    EXPECT_EQ(SimulatedHeadset(HeadsetSubtype::corvane).productId(), 0x9268);
    EXPECT_EQ(SimulatedHeadset(HeadsetSubtype::pallix).productId(), 0x1001);
    EXPECT_EQ(SimulatedHeadset(HeadsetSubtype::tamber).productId(), 0x1002);
    EXPECT_EQ(SimulatedHeadset(HeadsetSubtype::rondel3).vendorId(), 0x38C2);
    EXPECT_EQ(SimulatedHeadset(HeadsetSubtype::rondel3).productId(), 0x1003);
}

// One thread sends commands and reads, the other reads and presses the button, so both add to and
// take from the same queue. Which thread gets which report depends on timing, and the test
// therefore compares no contents.
TEST(SimulatedHeadsetTest, ServesAWriterAndAReaderThreadAtOnce) {
    SimulatedHeadset headset(HeadsetSubtype::rondel3);
    std::thread writer([&headset] {
        for (int i = 0; i < 500; ++i) {
            headset.answer(SimulatedHeadset::commandReport(
                Builder::playVolumeSetCMDSend(static_cast<std::uint8_t>(i % 100))));
            headset.nextFeatureReport();
        }
    });
    std::thread reader([&headset] {
        for (int i = 0; i < 500; ++i) {
            headset.nextFeatureReport();
            headset.pressEQButton();
        }
    });
    writer.join();
    reader.join();
    // Only the writer's commands are recorded, button presses are not, so the count is 500 however
    // the threads interleave. It is read after both joins, when no command is still on its way.
    EXPECT_EQ(headset.receivedReports().size(), 500U);
    // Changes the state in place through a function; state() then shows the change.
    headset.modifyState([](State& s) { s.batteryLevel = 3; });
    EXPECT_EQ(headset.state().batteryLevel, 3);
}

}  // namespace
}  // namespace quorvel

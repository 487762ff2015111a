/*
 * Runs the shared command table against a simulated headset and the real parser and handler of
 * each headset line, so that table, simulator and handler cannot drift apart unnoticed. One check
 * sends the requests without a payload and compares the answer code and the reported data code
 * with the row. The other sends real settings and asks the echo verdict whether an answer belongs
 * to a given request. Both are templates over the line, because the enumerations, the data model
 * and the handler are chosen at compile time.
 */
#include "Device/Headset/Common/HeadsetCommandTable.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Device/Headset/Common/HeadsetAnswerEchoCheck.h"
#include "Device/Headset/Common/HeadsetCMDHandler.h"
#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Device/Headset/Corvane/HCV_DataModel.h"
#include "Device/Headset/Pallix/HPX_DataModel.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"
#include "Device/Headset/Rondel3/HRD_DataModel.h"
#include "Device/Headset/Tamber/HTB_DataModel.h"
#include "Simulated/SimulatedHeadset.h"
#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

// Keeps the reported codes as plain integers, in order, so that one comparison works for every
// line although each has its own enumeration type.
template <HeadsetSubtype Line>
class CodeListener : public HeadsetDeviceDataDelegateOf<Line> {
  public:
    void deviceDataUpdated(typename HeadsetDeviceDataType<Line>::Enum dataType) override {
        codes.push_back(static_cast<int>(dataType));
    }
    std::vector<int> codes;
};

// Every request of the table, sent bare to a simulated headset of the line: the headset answers
// with the row's answer code, it answers every request whose answer the line decodes, and the
// line's handler reports the row's data-updated code for exactly the answers the row stores.
// Requests that take a payload are refused, which the answer's code and the report do not change.
template <HeadsetSubtype Line>
void checkEveryRequestOfTheTable() {
    using Handler = HeadsetCMDHandler<Line>;
    for (const HeadsetCommandRow& row : headsetCommandTable) {
        if (!row.hasRequest) {
            continue;
        }
        SCOPED_TRACE(std::string(rawValue(Line)) + " request " +
                     StringUtils::hexString(Bytes{enumRawValue(row.request)}));
        // A fresh headset for each row keeps the state left by one request from changing the
        // answer to the next.
        SimulatedHeadset headset{Line};
        const std::optional<Bytes> answer = headset.answer(SimulatedHeadset::commandReport(
            HeadsetPallixCMDBuilderUtil::buildEmptyCMD(enumRawValue(row.request))));
        const bool decoded = headsetLineDecodes(Line, row.answer);
        // Silence is accepted only for answers the line does not decode; otherwise the handler
        // would have a step that this headset can never trigger.
        if (!answer) {
            EXPECT_FALSE(decoded) << "the line decodes an answer its headset never gives";
            continue;
        }
        // Cuts the bare frame out of the report; in it byte 3 is the command code, after two sync
        // bytes and the length.
        const std::optional<Bytes> frame = HeadsetFrameCodec::checkFrame(*answer);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ((*frame)[3], enumRawValue(row.answer));
        EXPECT_EQ(headsetAnswerCode(enumRawValue(row.request)), enumRawValue(row.answer));

        auto model = std::make_shared<typename Handler::DeviceDataModel>();
        CodeListener<Line> listener;
        // The handler gets the listener's address, so the listener is declared first and is
        // destroyed after it.
        Handler handler{model, &listener};
        handler.handleResponse(HeadsetCMDParser<Line>::parseResourceModel(*answer));
        // The expected value is a list, not a single code, so a duplicate report fails as surely
        // as a missing one. A row with no slot stores nothing and must report nothing, even when
        // the line decodes its answer.
        const std::vector<int> expected = decoded && row.slot != HeadsetDataSlot::none
                                              ? std::vector<int>{static_cast<int>(row.dataUpdated)}
                                              : std::vector<int>{};
        EXPECT_EQ(listener.codes, expected);
    }
}

TEST(HeadsetCommandTableTest, EveryRequestIsAnsweredAndStoredAsItsRowSays) {
    checkEveryRequestOfTheTable<HeadsetSubtype::corvane>();
    checkEveryRequestOfTheTable<HeadsetSubtype::pallix>();
    checkEveryRequestOfTheTable<HeadsetSubtype::tamber>();
    checkEveryRequestOfTheTable<HeadsetSubtype::rondel3>();
}

// Two or more settings of each set request, each of which the line's headset takes.
template <HeadsetSubtype Line>
std::map<std::uint8_t, std::vector<Bytes>> settingsOfEverySet() {
    using Enums = HeadsetLineEnums<Line>;
    // The microphone range starts at a different value on different lines, so the settings are
    // counted up from the line's own minimum. With a minimum of 50 they are 51 and 52.
    const auto mic = static_cast<std::uint8_t>(enumRawValue(Enums::MicLevelRange::min));
    // Cycles through the key values 1 to 3, beginning at a chosen offset. keys(5, 0) gives 1 2 3 1
    // 2 and keys(5, 1) gives 2 3 1 2 3, so the two settings differ at every position.
    const auto keys = [](std::size_t count, std::uint8_t first) {
        Bytes out;
        for (std::size_t i = 0; i < count; ++i) {
            out.push_back(static_cast<std::uint8_t>(1 + (first + i) % 3));
        }
        return out;
    };
    // Builds 18 bytes that differ only in the first one. Read as 16-bit values with the low byte
    // first, 0xF0 0xFF is -16 and 0xF4 0xFF is -12, while the other eight are -1. The echo check
    // therefore has to notice a change in a single byte.
    const auto bands = [](std::uint8_t low) {
        Bytes out(18, 0xFF);
        out[0] = low;
        return out;
    };
    // The custom form of this request is two leading bytes followed by the 18 band bytes, 20 in
    // all, while the preset form below is just two bytes.
    Bytes customA{0, 2};
    Bytes customB{0, 2};
    const Bytes bandsA = bands(0xF0);
    const Bytes bandsB = bands(0xF4);
    customA.insert(customA.end(), bandsA.begin(), bandsA.end());
    customB.insert(customB.end(), bandsB.begin(), bandsB.end());
    // The number of keys in this request depends on the line, so it comes from the line's
    // constants.
    const std::size_t multiFunction = Enums::multiFunctionSetKeys;
    return {
        {0x12, {{40}, {60}}},
        {0x22, {{1}, {2}}},
        {0x32, {{static_cast<std::uint8_t>(mic + 1)}, {static_cast<std::uint8_t>(mic + 2)}}},
        {0x42, {{0xD4, 0xFE, 0, 0, 0xF4, 0x01}, {0x9C, 0xFF, 0, 0, 0xF4, 0x01}}},
        {0x52, {{10}, {20}}},
        {0x62, {keys(multiFunction, 0), keys(multiFunction, 1)}},
        {0x66, {keys(5, 0), keys(5, 1)}},
        {0x6A, {keys(16, 0), keys(16, 1)}},
        {0x6E, {keys(8, 0), keys(8, 1)}},
        {0x72, {{1, 0}, {1, 1}, customA, customB}},
        {0x78, {bandsA, bandsB}},
        {0x92, {{1, 30, 0}, {0, 30, 0}}},
        {0xA2, {{0}, {1}}},
        {0xB2, {{0}, {1}}},
    };
}

// Every set request (one the headset refuses without its value) whose answer carries the value:
// the answer repeats its own request by the table's echo, and differs from the request of any
// other setting, so a late answer never passes for a newer set's.
template <HeadsetSubtype Line>
void checkEverySetAnswerTellsItsRequest() {
    const auto settings = settingsOfEverySet<Line>();
    for (const HeadsetCommandRow& row : headsetCommandTable) {
        const std::uint8_t code = enumRawValue(row.request);
        SCOPED_TRACE(std::string(rawValue(Line)) + " request " +
                     StringUtils::hexString(Bytes{code}));
        // Sending the request without a value sorts the rows: a set is refused with status 0 in
        // byte 4, while a query is accepted and skipped below.
        SimulatedHeadset bare{Line};
        const std::optional<Bytes> bareAnswer = bare.answer(
            SimulatedHeadset::commandReport(HeadsetPallixCMDBuilderUtil::buildEmptyCMD(code)));
        // The order matters: the answer may be empty, so it is tested before its status byte is
        // read.
        if (!row.hasRequest || !bareAnswer || (*bareAnswer)[4] != 0) {
            continue;
        }
        // Stops here with a clear message when a new set request is added to the table but not to
        // the settings; the at() calls below would throw instead.
        ASSERT_TRUE(settings.contains(code)) << "a set without settings to try";
        // A refused set's answer carries no value.
        EXPECT_EQ(headsetAnswerEchoVerdict(*HeadsetFrameCodec::buildCMD(code, settings.at(code)[0]),
                                           *HeadsetFrameCodec::checkFrame(*bareAnswer)),
                  HeadsetAnswerEchoVerdict::cannotTell);
        for (const Bytes& setting : settings.at(code)) {
            SimulatedHeadset headset{Line};
            const Bytes request = *HeadsetFrameCodec::buildCMD(code, setting);
            const std::optional<Bytes> answer =
                headset.answer(SimulatedHeadset::commandReport(request));
            ASSERT_TRUE(answer.has_value());
            // Only an accepted set carries its value back, so any other status would make the
            // verdicts below meaningless.
            ASSERT_EQ((*answer)[4], 1) << "setting " << StringUtils::hexString(setting);
            const Bytes answerFrame = *HeadsetFrameCodec::checkFrame(*answer);
            // Compares one answer with the request of every setting. For 0x12, the answer to 40
            // must repeat the request for 40 and differ from the request for 60.
            for (const Bytes& other : settings.at(code)) {
                EXPECT_EQ(headsetAnswerEchoVerdict(*HeadsetFrameCodec::buildCMD(code, other),
                                                   answerFrame),
                          other == setting ? HeadsetAnswerEchoVerdict::repeats
                                           : HeadsetAnswerEchoVerdict::differs)
                    << "answer to " << StringUtils::hexString(setting) << ", request "
                    << StringUtils::hexString(other);
            }
        }
    }
}

TEST(HeadsetCommandTableTest, EverySetAnswerTellsTheRequestItAnswers) {
    checkEverySetAnswerTellsItsRequest<HeadsetSubtype::corvane>();
    checkEverySetAnswerTellsItsRequest<HeadsetSubtype::pallix>();
    checkEverySetAnswerTellsItsRequest<HeadsetSubtype::tamber>();
    checkEverySetAnswerTellsItsRequest<HeadsetSubtype::rondel3>();
}

// A query repeats nothing, and an answer that says the headset is offline carries no value.
TEST(HeadsetCommandTableTest, AQueryOrAnOfflineAnswerCannotBeTold) {
    // 0x30 asks for a value and sends none, so there is nothing in the request that the answer
    // could repeat.
    SimulatedHeadset headset{HeadsetSubtype::corvane};
    const Bytes query = HeadsetPallixCMDBuilderUtil::buildEmptyCMD(0x30);
    const Bytes queryAnswer =
        *HeadsetFrameCodec::checkFrame(*headset.answer(SimulatedHeadset::commandReport(query)));
    EXPECT_EQ(headsetAnswerEchoVerdict(query, queryAnswer), HeadsetAnswerEchoVerdict::cannotTell);

    // Once powered off, the headset still gives an answer, but without the value that was set, so
    // the verdict must be neither a match nor a mismatch.
    headset.setHeadsetPoweredOn(false);
    const Bytes set = *HeadsetFrameCodec::buildCMD(0x32, Bytes{90});
    const Bytes offline =
        *HeadsetFrameCodec::checkFrame(*headset.answer(SimulatedHeadset::commandReport(set)));
    EXPECT_EQ(headsetAnswerEchoVerdict(set, offline), HeadsetAnswerEchoVerdict::cannotTell);
}

TEST(HeadsetCommandTableTest, ARequestTheTableDoesNotKnowIsAnsweredByItsCodePlusOne) {
    // With no row to look in, the code is worked out as 0xC0 + 1 = 0xC1. The lookup by answer
    // still gives null, so callers have to handle an answer without a row.
    EXPECT_EQ(headsetAnswerCode(0xC0), 0xC1);
    EXPECT_EQ(headsetCommandByAnswer(0xC1), nullptr);
}

}  // namespace
}  // namespace quorvel

/*
 * Feeds response frames through the parser of each headset line and compares the decoded records
 * as short text. The describeParsed overloads and describeRecord turn a record into a string,
 * parseAll offers one frame to a line's parse operations, and parsedBy picks the line at run time
 * and reduces the outcome to one string. The table test runs its rows through that path for the
 * lines in kLines. The last two tests call parseResourceModel directly, to check how a frame is
 * split and when the split is refused.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Device/Headset/Corvane/HeadsetCorvaneCMDParserUtil.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDParserUtil.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDParserUtil.h"
#include "Device/Headset/Tamber/HeadsetTamberCMDParserUtil.h"
#include "Support/HexBytes.h"
#include "Utils/CRC16Utils.h"
#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

using test::hexBytes;

// An absent value prints as "-", so it can't be mistaken for a zero that was really read.
// to_string widens the byte to int, so 0x57 prints as 87 and not as a character.
std::string field(const std::optional<std::uint8_t>& v) {
    return v ? std::to_string(*v) : "-";
}
std::string field(const std::optional<std::int16_t>& v) {
    return v ? std::to_string(*v) : "-";
}
// Keeps a missing buffer ("-") apart from one that is present but has no bytes ("[]"), so a row
// expecting "buffer=-" fails on an empty buffer.
std::string field(const std::optional<Bytes>& v) {
    return v ? (v->empty() ? std::string("[]") : StringUtils::hexString(*v)) : "-";
}

std::string describeParsed(const HeadsetProductInfoData& d) {
    return "product=" + field(d.productType) + "." + field(d.productModel) + "." +
           field(d.platformType) + "." + field(d.platformModel) + "." + field(d.solutionId) + "." +
           field(d.manufactureId) + " mac=" + field(d.macInfo);
}
std::string describeParsed(const HeadsetVersionInfoData& d) {
    return "version=" + field(d.version);
}
std::string describeParsed(const HeadsetBatteryInfoData& d) {
    return "battery=" + field(d.batteryLevel);
}
std::string describeParsed(const HeadsetPlayVolumeData& d) {
    return "max=" + field(d.maxVolume) + " current=" + field(d.currentVolume);
}
std::string describeParsed(const HeadsetSafeHearingData& d) {
    return "level=" + field(d.level);
}
std::string describeParsed(const HeadsetMicVolumeData& d) {
    return "mic=" + field(d.volume);
}
std::string describeParsed(const HeadsetVoiceEQData& d) {
    return "bass=" + field(d.bass) + " mids=" + field(d.mids) + " highs=" + field(d.highs);
}
std::string describeParsed(const HeadsetHearYourselfVolumeData& d) {
    return "hear=" + field(d.volume);
}
// No expected string contains " phone!", so a parser that fills either phone key fails its row
// whatever the other keys hold.
std::string describeParsed(const HeadsetTouchControlData& d) {
    return "keys=" + field(d.clickKey) + "," + field(d.doubleClickKey) + "," +
           field(d.tripleClickKey) + "," + field(d.pressHoldKey) + "," + field(d.pressTwistKey) +
           (d.phoneClickKey || d.phonePressTwistKey ? " phone!" : "");
}
std::string describeParsed(const HeadsetSoundEQData& d) {
    return "type=" + field(d.soundEQType) + " buffer=" + field(d.soundEQBuffer);
}
std::string describeParsed(const HeadsetMicStatusData& d) {
    return "micStatus=" + field(d.status);
}
std::string describeParsed(const HeadsetHearYourselfStatusData& d) {
    return "hearStatus=" + field(d.status);
}

template <typename Record>
std::string describeRecord(const Record& record,
                           const std::shared_ptr<const HeadsetResourceModel>& frame) {
    std::ostringstream out;
    out << "s=" << int(record.status);
    // Compares identity, not content: a record holding an equal copy of the model is still marked
    // as foreign.
    if (record.resourceModel && record.resourceModel != frame) {
        out << " foreign-frame";
    }
    // Expected for types 0x02 and 0x74 with an empty payload, whose records carry neither a model
    // nor data and print as "s=0 bare -".
    if (!record.resourceModel) {
        out << " bare";
    }
    out << " " << (record.data ? describeParsed(*record.data) : std::string("-"));
    // Decided at compile time, so record types without these members drop the branch and still
    // compile. No row expects the marker.
    if constexpr (requires { record.volumeAddData; }) {
        if (record.volumeAddData || record.volumeMinusData) {
            out << " volume-keys!";
        }
    }
    return out.str();
}

// Offers the frame to every parse operation the line has; gives each record that came out.
template <HeadsetSubtype Line>
std::vector<std::string> parseAll(const Bytes& bytes) {
    using P = HeadsetCMDParser<Line>;
    const auto frame = P::parseResourceModel(bytes);
    std::vector<std::string> out;
    // Generic because the parse operations return different record types. An operation that
    // doesn't recognise the frame gives an empty result and adds nothing, so the vector's size is
    // the number of operations that accepted it.
    const auto add = [&](const auto& record) {
        if (record) {
            out.push_back(describeRecord(*record, frame));
        }
    };
    add(P::parseDeviceProductGetCMDResponse(frame));
    add(P::parseDeviceVersionGetCMDResponse(frame));
    add(P::parseDongleProductGetCMDResponse(frame));
    add(P::parseDongleVersionGetCMDResponse(frame));
    add(P::parseBatteryInfoGetCMDResponse(frame));
    add(P::parsePlayVolumeGetCMDResponse(frame));
    add(P::parsePlayVolumeSetCMDResponse(frame));
    add(P::parseSafeHearingGetCMDResponse(frame));
    add(P::parseSafeHearingSetCMDResponse(frame));
    add(P::parseMicVolumeGetCMDResponse(frame));
    add(P::parseMicVolumeSetCMDResponse(frame));
    add(P::parseVoiceEQGetCMDResponse(frame));
    add(P::parseVoiceEQSetCMDResponse(frame));
    add(P::parseHearYourselfVolumeGetCMDResponse(frame));
    add(P::parseHearYourselfVolumeSetCMDResponse(frame));
    // P depends on the template argument, so for a line whose parser lacks the Get call the branch
    // is discarded. Only Get is tested for, so a parser that has it must have Set too.
    if constexpr (requires { P::parseTouchControlButtonMultiFunctionGetCMDResponse(frame); }) {
        add(P::parseTouchControlButtonMultiFunctionGetCMDResponse(frame));
        add(P::parseTouchControlButtonMultiFunctionSetCMDResponse(frame));
    }
    if constexpr (requires { P::parseTouchControlButtonVolumeKnobGetCMDResponse(frame); }) {
        add(P::parseTouchControlButtonVolumeKnobGetCMDResponse(frame));
        add(P::parseTouchControlButtonVolumeKnobSetCMDResponse(frame));
    }
    add(P::parseSoundEQGetCMDResponse(frame));
    add(P::parseSoundEQSetCMDResponse(frame));
    add(P::parseSoundEQCMDReceive(frame));
    add(P::parseSoundEQCustomGetCMDResponse(frame));
    add(P::parseSoundEQCustomSetCMDResponse(frame));
    add(P::parseMicStatusGetCMDResponse(frame));
    add(P::parseMicStatusCMDReceive(frame));
    if constexpr (requires { P::parseHearYourselfStatusGetCMDResponse(frame); }) {
        add(P::parseHearYourselfStatusGetCMDResponse(frame));
        add(P::parseHearYourselfStatusSetCMDResponse(frame));
    }
    return out;
}

// Turns the run-time line into the template argument parseAll needs. A line without a case here
// would leave the vector empty and read as "none".
std::string parsedBy(HeadsetSubtype line, const Bytes& frame) {
    std::vector<std::string> records;
    switch (line) {
        case HeadsetSubtype::corvane:
            records = parseAll<HeadsetSubtype::corvane>(frame);
            break;
        case HeadsetSubtype::pallix:
            records = parseAll<HeadsetSubtype::pallix>(frame);
            break;
        case HeadsetSubtype::tamber:
            records = parseAll<HeadsetSubtype::tamber>(frame);
            break;
        case HeadsetSubtype::rondel3:
            records = parseAll<HeadsetSubtype::rondel3>(frame);
            break;
    }
    // A frame must belong to at most one operation. No row expects this text, so two operations
    // accepting the same type fail the test even if both decode it alike.
    if (records.size() > 1) {
        return "several records";
    }
    return records.empty() ? "none" : records.front();
}

// The payload is hex text, and the result is dereferenced unchecked, so it must be one buildCMD
// accepts.
Bytes frameOf(std::uint8_t type, const std::string& payload) {
    return *HeadsetFrameCodec::buildCMD(type, hexBytes(payload));
}

// The order is that of the columns in LayoutCase::expected, since the test uses one index for
// both.
constexpr std::array kLines{HeadsetSubtype::corvane, HeadsetSubtype::pallix, HeadsetSubtype::tamber,
                            HeadsetSubtype::rondel3};

struct LayoutCase {
    std::uint8_t type;
    std::string payload;
    // Corvane, Pallix, Tamber, Rondel 3; a single entry stands for all four.
    std::vector<std::string> expected;
};

TEST(HeadsetParserTest, ReadsEveryResponseLayoutOfEveryLine) {
    const std::string none = "none";
    // The first payload byte is the status. Missing number bytes read as zero where the type has a
    // field for them: "01 05" for type 0x02 gives product 5.0.0.0.0.0. A version needs four bytes
    // and is otherwise absent. Equaliser bands are signed 16-bit, low byte first: 9c ff is 0xFF9C,
    // or -100, and f4 01 is 0x01F4, or 500. Half a pair, like the 64 in "01 9c ff 64", is dropped
    // and its band stays 0.
    const std::vector<LayoutCase> cases{
        {0x02, "01 05", {"s=1 product=5.0.0.0.0.0 mac=00 00 00 00 00 00"}},
        {0x02, "01 01 02 03 04 05 06 a1 a2 a3", {"s=1 product=1.2.3.4.5.6 mac=a1 a2 a3 00 00 00"}},
        {0x0A,
         "01 01 02 03 04 05 06 a1 a2 a3 a4 a5 a6 ff",
         {"s=1 product=1.2.3.4.5.6 mac=a1 a2 a3 a4 a5 a6"}},
        {0x04, "01 01 00 02", {"s=1 version=-"}},
        {0x04, "01 01 00 02 02", {"s=1 version=01 00 02 02"}},
        {0x06, "00 00 00 01 05 09", {"s=0 version=00 00 01 05"}},
        {0x08, "01 57", {"s=1 battery=87"}},
        {0x08, "01", {"s=1 battery=0"}},
        {0x11, "01 64 32", {"s=1 max=100 current=50"}},
        {0x13, "01 64", {"s=1 max=100 current=0"}},
        {0x11, "02", {"s=2 max=0 current=0"}},
        {0x21, "01 02", {"s=1 level=2"}},
        {0x23, "07 01", {"s=7 level=1"}},
        {0x31, "01 80", {"s=1 mic=128"}},
        {0x33, "01", {"s=1 mic=0"}},
        {0x41, "01 9c ff", {"s=1 bass=-100 mids=0 highs=0"}},
        {0x41, "01 9c ff 64", {"s=1 bass=-100 mids=0 highs=0"}},
        {0x43, "01 d4 fe 00 00 f4 01", {"s=1 bass=-300 mids=0 highs=500"}},
        {0x51, "01 0c", {"s=1 hear=12"}},
        {0x53, "02", {"s=2 hear=0"}},
        {0x61,
         "01 01 02 03 04 05",
         {"s=1 keys=1,2,3,-,-", "s=1 keys=1,2,3,4,-", "s=1 keys=1,2,3,4,-", none}},
        {0x63, "01 03", {"s=1 keys=3,0,0,-,-", "s=1 keys=3,0,0,0,-", "s=1 keys=3,0,0,0,-", none}},
        {0x65, "01 01 02 03 04 05", {none, "s=1 keys=1,2,3,4,5", "s=1 keys=1,2,3,4,5", none}},
        {0x67, "02", {none, "s=2 keys=0,0,0,0,0", "s=2 keys=0,0,0,0,0", none}},
        {0x71, "01", {"s=1 type=0 buffer=-"}},
        {0x71, "01 02", {"s=1 type=2 buffer=-"}},
        {0x73, "01 02 0a 0b", {"s=1 type=2 buffer=0a 0b"}},
        {0x74, "01 01", {"s=1 type=1 buffer=-"}},
        {0x77, "01 0a 0b", {"s=1 type=- buffer=0a 0b"}},
        {0x79, "01", {"s=1 type=- buffer=-"}},
        {0x81, "01 01", {"s=1 micStatus=1"}},
        {0x84, "01 00", {"s=1 micStatus=0"}},
        {0x91, "01 01", {"s=1 hearStatus=1", none, none, none}},
        {0x93, "01", {"s=1 hearStatus=0", none, none, none}},
        {0x69, "01 01", {none}},
        {0x6D, "01 01", {none}},
        {0xA1, "01 01", {none}},
        {0xB1, "01 01", {none}},
        {0xB3, "01 01", {none}},
        {0x75, "01", {none}},
        {0x01, "", {none}},
        {0x02, "", {"s=0 bare -"}},
        {0x74, "", {"s=0 bare -"}},
    };
    for (const LayoutCase& c : cases) {
        const Bytes frame = frameOf(c.type, c.payload);
        for (std::size_t i = 0; i < kLines.size(); ++i) {
            const std::string& expected = c.expected.size() == 1 ? c.expected[0] : c.expected[i];
            EXPECT_EQ(parsedBy(kLines[i], frame), expected)
                << "type " << int(c.type) << " payload " << c.payload << " line "
                << rawValue(kLines[i]);
        }
    }
}

TEST(HeadsetParserTest, SplitsTheFrameIntoItsResourceModel) {
    Bytes report = hexBytes("5A A5 05 02 01 05 20 67");
    // Pads the 8-byte frame to a 31-byte report. LEN 5 counts what follows it: the type, two data
    // bytes and two check bytes, so the 0xEE filler must not reach data. The check bytes 20 67 are
    // stored low byte first and read as 0x6720.
    report.resize(31, 0xEE);
    const auto model = HeadsetTamberCMDParserUtil::parseResourceModel(report);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->head, hexBytes("5A A5"));
    EXPECT_EQ(model->length, 5);
    EXPECT_EQ(model->type, 0x02);
    EXPECT_EQ(model->data, hexBytes("01 05"));
    EXPECT_EQ(model->checksum, 0x6720);

    // LEN 3 covers only the type and the check value, so data is absent rather than empty.
    const auto bare =
        HeadsetRondel3CMDParserUtil::parseResourceModel(hexBytes("5A A5 03 01 C3 EF"));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->data);
    EXPECT_EQ(bare->checksum, 0xEFC3);

    EXPECT_FALSE(HeadsetPallixCMDParserUtil::parseResourceModel(std::optional<Bytes>{}));
}

TEST(HeadsetParserTest, RefusesALengthTwoFrameWhoseCheckValueIsRight) {
    // LEN 2 ends the frame inside its own header: the "check value" is the TYPE byte and the one
    // after it. With the right two bytes there the frame check passes and only the split refuses.
    Bytes bytes{0x5A, 0xA5, 0x02};
    // Covers 5A A5 02, the three bytes ahead of where LEN 2 places the check value, which is then
    // appended low byte first.
    const std::uint16_t crc = CRC16Utils::crc16Modbus(bytes, 0, 3);
    bytes.push_back(static_cast<std::uint8_t>(crc & 0xFFU));
    bytes.push_back(static_cast<std::uint8_t>(crc >> 8U));
    bytes.resize(31, 0);
    // Without this, the refusals below would also pass for a frame with a wrong check value and
    // prove nothing about the split.
    ASSERT_TRUE(HeadsetFrameCodec::checkFrame(bytes));
    EXPECT_FALSE(HeadsetCorvaneCMDParserUtil::parseResourceModel(bytes));
    EXPECT_FALSE(HeadsetRondel3CMDParserUtil::parseResourceModel(bytes));
}

}  // namespace
}  // namespace quorvel

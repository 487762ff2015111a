/*
 * Pins the byte layout of the records exchanged with the device. Settings records are filled,
 * encoded to a block of fixed length and decoded again, while on-screen events and firmware
 * versions are only decoded from hand-written bytes. Decoding yields an empty result when a block
 * is too short, so the tests check the result as a truth value as well as its fields. Offsets and
 * nibbles are compared with literal bytes too, because a round trip alone would pass if encoder
 * and decoder shared the same mistake.
 */
#include "TransportKit/KVTHIDProtocol.h"

#include <gtest/gtest.h>

#include <string_view>

#include "Support/HexBytes.h"

namespace quorvel {
namespace {

using test::sequence;

// Gives the name field as it should appear in an encoded macro: "Go" becomes 'G', 'o' and eighteen
// zeros. The resize would also cut a longer name to twenty bytes.
Bytes padded(std::string_view name) {
    Bytes bytes(name.begin(), name.end());
    bytes.resize(20, 0);
    return bytes;
}

// Fits any record with encode(), encodedLength, decodeFromData() and equality. The record passed
// in must survive encoding unchanged: a short list would come back padded, and an oversized nibble
// value clipped, so neither would compare equal.
template <typename Record>
void expectRoundTripAndRefusal(const Record& record) {
    const auto encoded = record.encode();
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its next
    // record.
    ASSERT_EQ(encoded.size(), Record::encodedLength);
    EXPECT_EQ(Record::decodeFromData(encoded), record);
    // Extra bytes are ignored, one byte short is refused.
    auto longer = encoded;
    longer.push_back(0xEE);
    EXPECT_EQ(Record::decodeFromData(longer), record);
    EXPECT_FALSE(Record::decodeFromData(ByteView(encoded).first(encoded.size() - 1)));
    EXPECT_FALSE(Record::decodeFromData({}));
}

TEST(KVTHIDProtocolTest, SettingsRecordsRoundTripAndRefuseShortBlocks) {
    expectRoundTripAndRefusal(KVTHIDProfileIDData{3, 5});
    expectRoundTripAndRefusal(KVTHIDPollRateData{2, 8});

    // Speed 7 and brightness 9 fit in four bits, as the round trip needs. The two halves of 0xC6
    // differ, so swapping them would show.
    KVTHIDLightData light;
    light.profileID = 4;
    light.lightMode = 2;
    light.breathingSpeed = 7;
    light.brightness = 9;
    light.sleepTime = 11;
    light.deepSleepTime = 0xC6;
    light.fixedColor = KVTHIDRGBColorMake(10, 20, 30);
    expectRoundTripAndRefusal(light);

    KVTHIDSensorData sensor;
    sensor.profileID = 2;
    sensor.straightLineCorrection = true;
    sensor.dpiEnableFlags = 0x3F;
    sensor.currentDPILevel = 4;
    sensor.indicationType = 1;
    // All eight entries are given, since the encoder pads shorter lists to eight and the decoded
    // record would then differ.
    sensor.dpiValues = sequence(8, 10);
    sensor.dpiHighFlags = {0, 1, 0, 1, 0, 1, 0, 1};
    for (std::uint8_t i = 0; i < 8; ++i) {
        // Each level and each channel gets its own value, so mixed-up colours are noticed; the
        // largest, 7 + 200 = 207, still fits in a byte.
        sensor.dpiLevelColors[i] = KVTHIDRGBColorMake(i, i + 100, i + 200);
    }
    expectRoundTripAndRefusal(sensor);

    KVTHIDButtonData buttons;
    buttons.profileID = 3;
    buttons.buttonSettings = sequence(48);
    expectRoundTripAndRefusal(buttons);

    KVTHIDMacroData macro;
    macro.macroIndex = 7;
    macro.macroCodeType = 1;
    macro.loopTimes = 3;
    macro.keyCount = 12;
    // Shorter than the twenty-byte field, so decoding has to strip the zero padding to get an
    // equal name back.
    macro.macroName = "Reload";
    macro.keyMacroData = sequence(100);
    expectRoundTripAndRefusal(macro);
}

TEST(KVTHIDProtocolTest, DefaultsEncodeToTheDocumentedBlocks) {
    EXPECT_EQ(KVTHIDProfileIDData{}.encode(), (Bytes{0, 5}));
    EXPECT_EQ(KVTHIDPollRateData{}.encode(), (Bytes{1, 1}));
    // Bytes 2 and 3 hold the default speed 3 and brightness 8 in their low halves; the high halves
    // are zero because the default deep sleep time is 0.
    EXPECT_EQ(KVTHIDLightData{}.encode(), (Bytes{1, 0, 0x03, 0x08, 255, 255, 255, 5, 0}));

    const auto sensor = KVTHIDSensorData{}.encode();
    EXPECT_EQ(Bytes(sensor.begin(), sensor.begin() + 6), (Bytes{1, 0, 0, 0xFF, 0, 0}));
    // Parentheses matter here: they make eight bytes of value 10, where braces would make the two
    // bytes 8 and 10.
    EXPECT_EQ(Bytes(sensor.begin() + 6, sensor.begin() + 14), Bytes(8, 10));
    EXPECT_EQ(sensor[22], 1);
    EXPECT_EQ(sensor[23], 255);
    EXPECT_EQ(sensor[47], 3);

    const auto macro = KVTHIDMacroData{}.encode();
    EXPECT_EQ(macro[0], 1);
    EXPECT_EQ(macro[5], 1);
    EXPECT_EQ(macro[26], 0);
}

// The high half of 0xA5 goes above the speed, 0xA0 | 3 = 0xA3, and the low half above the
// brightness, 0x50 | 8 = 0x58.
TEST(KVTHIDProtocolTest, LightingSplitsTheDeepSleepTimeOverTwoNibbles) {
    KVTHIDLightData light;
    light.deepSleepTime = 0xA5;
    light.breathingSpeed = 3;
    light.brightness = 8;
    const auto encoded = light.encode();
    EXPECT_EQ(encoded[2], 0xA3);
    EXPECT_EQ(encoded[3], 0x58);
    const auto decoded = KVTHIDLightData::decodeFromData(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->deepSleepTime, 0xA5);
    EXPECT_EQ(decoded->breathingSpeed, 3);
    EXPECT_EQ(decoded->brightness, 8);

    // Values over 15 must lose their upper bits before being merged. Unmasked, 0x1F would turn
    // byte 2 into 0xA0 | 0x1F = 0xBF and corrupt the deep sleep time sharing that byte.
    light.breathingSpeed = 0x1F;
    light.brightness = 0x2E;
    const auto clipped = KVTHIDLightData::decodeFromData(light.encode());
    EXPECT_EQ(clipped->breathingSpeed, 0x0F);
    EXPECT_EQ(clipped->brightness, 0x0E);
    EXPECT_EQ(clipped->deepSleepTime, 0xA5);
}

TEST(KVTHIDProtocolTest, ListsAndBuffersArePaddedOrCut) {
    KVTHIDSensorData sensor;
    sensor.dpiValues = {50, 60, 70};
    const auto encoded = sensor.encode();
    EXPECT_EQ(Bytes(encoded.begin() + 6, encoded.begin() + 14), (Bytes{50, 60, 70, 0, 0, 0, 0, 0}));
    EXPECT_EQ(KVTHIDSensorData::decodeFromData(encoded)->dpiValues.size(), 8U);

    KVTHIDButtonData buttons;
    // Two entries too many: the block stays at one leading byte plus 48 settings, and the last two
    // are dropped.
    buttons.buttonSettings = sequence(50);
    const auto block = buttons.encode();
    ASSERT_EQ(block.size(), 49U);
    EXPECT_EQ(Bytes(block.begin() + 1, block.end()), sequence(48));
    EXPECT_EQ(KVTHIDButtonData::decodeFromData(block)->buttonSettings.size(), 48U);

    buttons.buttonSettings = {9, 9};
    // The two settings fill bytes 1 and 2, so byte 3 is the first one of padding.
    EXPECT_EQ(buttons.encode()[3], 0);
}

TEST(KVTHIDProtocolTest, MacroNamesAreAsciiOfAtMostTwentyBytes) {
    struct Case {
        std::string name;
        Bytes nameBytes;
        std::string decoded;
    };
    // The 25-letter name is cut after T, the twentieth letter. One letter outside ASCII empties
    // the whole name instead of being skipped or replaced.
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", Bytes(sequence(20, 'A')), "ABCDEFGHIJKLMNOPQRST"},
        {"Héllo", Bytes(20, 0), ""},
        {"Go", padded("Go"), "Go"},
    };
    for (const auto& c : cases) {
        KVTHIDMacroData macro;
        macro.macroName = c.name;
        const auto encoded = macro.encode();
        EXPECT_EQ(Bytes(encoded.begin() + 6, encoded.begin() + 26), c.nameBytes) << c.name;
        EXPECT_EQ(KVTHIDMacroData::decodeFromData(encoded)->macroName, c.decoded) << c.name;
    }
    // Bytes outside ASCII on the wire decode as no name.
    auto block = KVTHIDMacroData{}.encode();
    block[6] = 'A';
    // The valid 'A' before this byte is not kept either; one bad byte discards the whole name.
    block[7] = 0xC3;
    EXPECT_EQ(KVTHIDMacroData::decodeFromData(block)->macroName, "");
}

TEST(KVTHIDProtocolTest, OsdEventsDecodeAndDescribeThemselves) {
    const auto osd = KVTHIDOSDData::decodeFromData(Bytes{0x03, 0x05, 0x10, 0x03, 0x00});
    ASSERT_TRUE(osd);
    EXPECT_EQ(osd->deviceNumber, 5);
    EXPECT_EQ(osd->osdType, 0x10);
    EXPECT_EQ(osd->value1, 3);
    EXPECT_EQ(osd->description(), "OSD[DPI Switch] Device:0x05 Level 3");

    // The first byte must be 0x03 for an event to be accepted; the next check shows that four
    // bytes are too few.
    EXPECT_FALSE(KVTHIDOSDData::decodeFromData(Bytes{0x04, 0x05, 0x10, 0x03, 0x00}));
    EXPECT_FALSE(KVTHIDOSDData::decodeFromData(Bytes{0x03, 0x05, 0x10, 0x03}));

    struct Case {
        std::uint8_t type, value1, value2;
        const char* text;
    };
    // For poll rates, value1 divides 1000 Hz, but only 1, 2, 4 and 8 are known: 5 would divide
    // evenly to 200 and is still Unknown. An unknown type keeps the prefix and its trailing space,
    // with nothing after it.
    const std::vector<Case> cases = {
        {0x20, 1, 0, "OSD[Poll Rate] Device:0x0A 1000Hz"},
        {0x20, 2, 0, "OSD[Poll Rate] Device:0x0A 500Hz"},
        {0x20, 4, 0, "OSD[Poll Rate] Device:0x0A 250Hz"},
        {0x20, 8, 0, "OSD[Poll Rate] Device:0x0A 125Hz"},
        {0x20, 0, 0, "OSD[Poll Rate] Device:0x0A Unknown"},
        {0x20, 3, 0, "OSD[Poll Rate] Device:0x0A Unknown"},
        {0x20, 5, 0, "OSD[Poll Rate] Device:0x0A Unknown"},
        {0x20, 6, 0, "OSD[Poll Rate] Device:0x0A Unknown"},
        {0x20, 7, 0, "OSD[Poll Rate] Device:0x0A Unknown"},
        {0x20, 9, 0, "OSD[Poll Rate] Device:0x0A Unknown"},
        {0x30, 4, 1, "OSD[Custom Button] Device:0x0A Button 4: Pressed"},
        {0x30, 4, 0, "OSD[Custom Button] Device:0x0A Button 4: Released"},
        {0x40, 87, 0, "OSD[Battery] Device:0x0A 87%"},
        {0x55, 1, 1, "OSD[Unknown] Device:0x0A "},
    };
    for (const auto& c : cases) {
        const auto event =
            KVTHIDOSDData::decodeFromData(Bytes{0x03, 0x0A, c.type, c.value1, c.value2});
        ASSERT_TRUE(event);
        EXPECT_EQ(event->description(), c.text);
    }
}

TEST(KVTHIDProtocolTest, FirmwareVersionSkipsCommandAndDeviceID) {
    const auto version = KVTHIDFirmwareVersion::decodeFromData(Bytes{0x01, 0x05, 0x02, 0x07});
    ASSERT_TRUE(version);
    EXPECT_EQ(version->majorVersion, 2);
    EXPECT_EQ(version->minorVersion, 7);
    EXPECT_EQ(version->description(), "Firmware v2.7");
    // With the minor number missing the block is refused, rather than read as a version ending in
    // zero.
    EXPECT_FALSE(KVTHIDFirmwareVersion::decodeFromData(Bytes{0x01, 0x05, 0x02}));
}

}  // namespace
}  // namespace quorvel

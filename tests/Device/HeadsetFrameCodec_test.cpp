/*
 * Pins down the byte layout of the headset protocol, from building a frame to checking it and
 * converting its values. A command frame is 5A A5, a length byte, the command code, the payload
 * and two check bytes; the length counts everything after itself, so it is the payload size plus
 * 3. Upgrade and boot commands use another layout, without sync or check bytes. The builders are
 * compared with fixed byte strings, and the checker is then run on whole, padded and damaged
 * frames. The remaining tests cover the enumerations and value conversions of the separate headset
 * lines.
 */
#include "Device/Headset/Common/HeadsetFrameCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Device/Headset/Corvane/HeadsetCorvaneCMDParserUtil.h"
#include "Device/Headset/Corvane/HeadsetCorvaneCMDUtils.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDUtils.h"
#include "Device/Headset/Tamber/HeadsetTamberCMDUtils.h"
#include "Support/HexBytes.h"

namespace quorvel {
namespace {

using test::hexBytes;
using Pallix = HeadsetPallixCMDBuilderUtil;
using Rondel = HeadsetRondel3CMDBuilderUtil;

// One builder result beside the bytes it must equal, written as hex text; the name identifies the
// row when it fails.
struct Golden {
    std::string name;
    Bytes built;
    std::string expected;
};

TEST(HeadsetFrameCodecTest, BuildsTheGoldenFrames) {
    const Bytes block{0xDE, 0xAD, 0xBE, 0xEF};
    // Only two keys are set here, the first and the last one sent; the rest keep their defaults
    // and must appear as zero bytes.
    HeadsetRondel3ButtonKeys scene;
    scene.mediaClickKey = 1;
    scene.phonePressHold = 8;
    HeadsetRondel3VolumeButtonKeys volume;
    volume.btnAddMediaClickKey = 4;
    volume.btnMinusPhonePressHold = 5;
    // Multi-byte numbers go out low byte first: -300 is 0xFED4 and becomes D4 FE, and 500 is
    // 0x01F4 and becomes F4 01. In the dongle data block, 08 00 is the size of what follows, 4
    // offset bytes plus 4 data bytes, and offset 4096 becomes 00 10 00 00.
    const std::vector<Golden> goldens{
        {"device product query", Pallix::deviceProductGetCMDSend(), "5A A5 03 01 C3 EF"},
        {"safe hearing 1", Pallix::safeHearingSetCMDSend(1), "5A A5 04 22 01 C6 60"},
        {"voice EQ -3 0 5", Pallix::voiceEQSetCMDSend(-300, 0, 500),
         "5A A5 09 42 D4 FE 00 00 F4 01 8A 9F"},
        {"Corvane touch 1 2 3",
         HeadsetCorvaneCMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(1, 2, 3),
         "5A A5 06 62 01 02 03 7E E9"},
        {"hear yourself on 30", Pallix::hearYourselfStatusSetCMDSend(0xFF, 30),
         "5A A5 06 92 01 1E 00 05 28"},
        {"sound EQ preset", *Pallix::soundEQSetCMDSend(1, 2), "5A A5 05 72 01 02 60 7E"},
        {"dongle data block", *Pallix::dongleUpgradeDataCMD(4096, block),
         "40 08 00 00 10 00 00 DE AD BE EF"},
        {"headset data block", *HeadsetTamberCMDBuilderUtil::headsetUpgradeDataCMD(0x01020304, {}),
         "C0 04 00 04 03 02 01"},
        {"dongle enter", Pallix::dongleEntryModeCMD(), "4C 00 00 01"},
        {"headset enter", Rondel::headsetEntryModeCMD(), "CF 00 00 01"},
        {"dongle version short", HeadsetCorvaneCMDBuilderUtil::dongleSWVersionCMD(), "48 00 00"},
        {"headset version with size", HeadsetTamberCMDBuilderUtil::headsetSWVersionCMD(0x12345),
         "C8 00 00 45 23 01 00"},
        {"Rondel dongle version with size", Rondel::dongleSWVersionCMD(-1), "48 00 00 FF FF FF FF"},
        {"headset checksum", Pallix::headsetChecksumCMD(), "CA 00 00"},
        {"reboot", Rondel::dongleRebootCMD(), "4B 00 00"},
    };
    for (const Golden& golden : goldens) {
        EXPECT_EQ(golden.built, hexBytes(golden.expected)) << golden.name;
    }

    // Payload layouts whose check bytes are covered by the frame check below.
    const Bytes multi = Rondel::touchControlButtonMultiFunctionSetCMDSend(scene);
    // Four header bytes and eight keys make the 12 bytes compared; the length 0x0B is 8 + 3.
    EXPECT_EQ(Bytes(multi.begin(), multi.begin() + 12),
              hexBytes("5A A5 0B 62 01 00 00 00 00 00 00 08"));
    const Bytes top = Rondel::touchControlButtonTopSetCMDSend(scene);
    // Built from the same key record as the frame above, so the command byte is what separates the
    // two requests.
    EXPECT_EQ(top[3], 0x6E);
    const Bytes addMinus = Rondel::touchControlButtonVolumeAddMinusSetCMDSend(volume);
    // Sixteen keys and 6 bytes of framing make 22, and the length byte is 16 + 3 = 19. Byte 4 is
    // the first add key and byte 19 the last minus key, so these two positions show that the add
    // keys come before the minus keys.
    ASSERT_EQ(addMinus.size(), 22U);
    EXPECT_EQ(addMinus[2], 19);
    EXPECT_EQ(addMinus[4], 4);
    EXPECT_EQ(addMinus[19], 5);
    const Bytes knob = Pallix::touchControlButtonVolumeKnobSetCMDSend(1, 2, 3, 4, 5);
    EXPECT_EQ(Bytes(knob.begin(), knob.end() - 2), hexBytes("5A A5 08 66 01 02 03 04 05"));
    // A frame comes back unchanged only if its sync bytes, length and check bytes all agree, which
    // covers the bytes not compared above.
    for (const Bytes& frame : {multi, top, addMinus, knob}) {
        EXPECT_EQ(HeadsetFrameCodec::checkFrame(frame), frame);
    }
}

TEST(HeadsetFrameCodecTest, FramesEveryPayloadSizeAndRefusesOversizedOnes) {
    EXPECT_EQ(HeadsetFrameCodec::buildCMD(0x01), HeadsetFrameCodec::buildCMD(0x01, Bytes{}));
    EXPECT_EQ(HeadsetFrameCodec::buildCMD(0x01)->size(), 6U);

    // The check takes LEN up to 252, a payload of 249 bytes; the builder frames up to 252.
    const auto checkable = HeadsetFrameCodec::buildCMD(0x78, Bytes(249, 0x33));
    ASSERT_TRUE(checkable);
    EXPECT_EQ((*checkable)[2], 252);
    EXPECT_EQ(HeadsetFrameCodec::checkFrame(*checkable), checkable);
    // 252 + 3 = 255 is the largest value the length byte can hold; one more payload byte would
    // need 256, so the builder gives an empty result below. Frames with a length above 252 can be
    // built, but the check does not accept them.
    const auto largest = HeadsetFrameCodec::buildCMD(0x78, Bytes(252, 0x33));
    ASSERT_TRUE(largest);
    EXPECT_EQ((*largest)[2], 255);

    EXPECT_FALSE(HeadsetFrameCodec::buildCMD(0x78, Bytes(253, 0)));
    EXPECT_FALSE(Pallix::soundEQCustomSetCMDSend(Bytes(253, 0)));
    // The two leading arguments are part of the payload, so 251 buffer bytes already make 253.
    EXPECT_FALSE(Pallix::soundEQSetCMDSend(1, 2, Bytes(251, 0)));
    EXPECT_EQ(Pallix::soundEQCustomSetCMDSend(std::nullopt), Pallix::buildEmptyCMD(0x78));

    // Here the limit is on the whole block: 3 header bytes, 4 offset bytes and 65528 data bytes
    // make 65535. One more data byte is refused.
    EXPECT_EQ(Pallix::dongleUpgradeDataCMD(0, Bytes(65528, 1))->size(), 65535U);
    EXPECT_FALSE(Pallix::dongleUpgradeDataCMD(0, Bytes(65529, 1)));
}

TEST(HeadsetFrameCodecTest, CheckCutsTheFrameOutOfItsReport) {
    const Bytes frame = hexBytes("5A A5 04 22 01 C6 60");
    Bytes report = frame;
    // Pads the frame as a fixed-size report would; the check must find the end from the length
    // byte, 4 + 3 = 7 bytes, and drop the rest.
    report.resize(31, 0);
    EXPECT_EQ(HeadsetFrameCodec::checkFrame(report), frame);
    // Shrinking first is needed because resize fills only the bytes it adds; without it the old
    // zero padding would stay in place.
    report.resize(frame.size());
    report.resize(31, 0xEE);
    EXPECT_EQ(HeadsetFrameCodec::checkFrame(report), frame);
    EXPECT_EQ(HeadsetCorvaneCMDParserUtil::checkFrame(frame), frame);
    EXPECT_TRUE(HeadsetCorvaneCMDParserUtil::checkCRC(frame));
    // checkCRC takes the last two bytes of its input as the check value, so it needs the bare
    // frame and fails on a padded report.
    EXPECT_FALSE(HeadsetCorvaneCMDParserUtil::checkCRC(report));
    // Two bytes leave no content for a check value to cover, so they are refused.
    EXPECT_FALSE(HeadsetFrameCodec::checkCRC(Bytes{0xFF, 0xFF}));
}

TEST(HeadsetFrameCodecTest, CheckRejectsDamagedFrames) {
    const Bytes good = hexBytes("5A A5 04 22 01 C6 60");
    // Copies the good frame and replaces one byte, so each case built this way has exactly one
    // fault.
    auto with = [&good](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        std::string name;
        Bytes bytes;
    };
    // Each row breaks one rule: at least six bytes, the right sync bytes, a length of at most 252
    // that the input really holds, and a matching check value. A length of 10, for example, needs
    // 13 bytes, but only 8 are given.
    const std::vector<Case> cases{
        {"empty", {}},
        {"five bytes", Bytes(good.begin(), good.begin() + 5)},
        {"first sync byte", with(0, 0x5B)},
        {"second sync byte", with(1, 0xA4)},
        {"LEN above 252", with(2, 0xFD)},
        {"LEN 255 without the bytes", with(2, 0xFF)},
        {"LEN 10 with 8 bytes", hexBytes("5A A5 0A 22 01 C6 60 00")},
        {"one payload bit", with(4, 0x03)},
        {"check value", with(6, 0x61)},
        {"command byte", with(3, 0x23)},
        {"truncated check value", Bytes(good.begin(), good.end() - 1)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(HeadsetFrameCodec::checkFrame(c.bytes)) << c.name;
        // The parser applies the same check, so a damaged frame gives no model at all, not a
        // partly filled one.
        EXPECT_FALSE(HeadsetCorvaneCMDParserUtil::parseResourceModel(c.bytes)) << c.name;
    }
}

TEST(HeadsetFrameCodecTest, EnumerationsTakeOnlyTheirOwnRawValues) {
    EXPECT_EQ(allCasesOf(HeadsetCMDTypeEnum{}).size(), 72U);
    // The argument only selects the enumeration; this index pins the order in which the cases are
    // listed.
    EXPECT_EQ(allCasesOf(HeadsetCMDTypeEnum{})[4], HeadsetCMDTypeEnum::dongleProductGetCMDSend);
    EXPECT_EQ(enumFromRawValue<HCV_CMDTypeEnum>(0x91),
              HCV_CMDTypeEnum::HearYourselfStatusGetCMDResponse);
    // Some of these values lie between valid codes, so the conversion has to know the cases one by
    // one and cannot be a simple range test.
    for (const int raw : {0x00, 0x0B, 0x82, 0xB4, 0xFF}) {
        EXPECT_FALSE(enumFromRawValue<HRD_CMDTypeEnum>(raw)) << raw;
    }
    // The highest key differs between lines: 11 exists on Rondel 3 but not on Corvane or Tamber,
    // so a key byte must be converted with its own line's enumeration.
    EXPECT_TRUE(enumFromRawValue<HRD_CMDTouchControlKeyEnum>(11));
    EXPECT_FALSE(enumFromRawValue<HRD_CMDTouchControlKeyEnum>(12));
    EXPECT_TRUE(enumFromRawValue<HPX_CMDTouchControlKeyEnum>(10));
    EXPECT_FALSE(enumFromRawValue<HCV_CMDTouchControlKeyEnum>(11));
    EXPECT_FALSE(enumFromRawValue<HTB_CMDTouchControlKeyEnum>(11));
    EXPECT_EQ(enumFromRawValue<HTB_CMDHearYourselfRangeEnum>(5),
              HTB_CMDHearYourselfRangeEnum::loudest);
    EXPECT_EQ(enumFromRawValue<HTB_CMDHearYourselfRangeEnum>(25),
              HTB_CMDHearYourselfRangeEnum::off);
    // Range enumerations name only particular points, so 6 and 24 have no case although they lie
    // between 5 and 25. Do not use this conversion to test whether a level is allowed.
    for (const int raw : {4, 6, 24, 26, 0}) {
        EXPECT_FALSE(enumFromRawValue<HTB_CMDHearYourselfRangeEnum>(raw)) << raw;
    }
    EXPECT_EQ(enumRawValue(HPX_CMDSoundEQRangeEnum::min), -12);
    EXPECT_EQ(enumRawValue(HPX_CMDSoundEQRangeEnum::defaultValue), 0);
    EXPECT_EQ(enumRawValue(HCV_CMDSoundEQRangeEnum::min), -20);
    EXPECT_EQ(enumRawValue(HTB_CMDSoundEQRangeEnum::defaultValue), -7);
    EXPECT_EQ(enumRawValue(HPX_CMDMicLevelRangeEnum::max), 15);
    EXPECT_EQ(enumRawValue(HRD_CMDMicLevelRangeEnum::min), 50);
    EXPECT_EQ(enumRawValue(HCV_CMDYourVoiceEQRangeEnum::min), -30);
    // The same raw 0 is voice on one line and gaming on another.
    EXPECT_EQ(enumFromRawValue<HRD_CMDSoundEQTypeEnum>(0), HRD_CMDSoundEQTypeEnum::voice);
    EXPECT_EQ(enumFromRawValue<HCV_CMDSoundEQTypeEnum>(0), HCV_CMDSoundEQTypeEnum::gaming);
    EXPECT_FALSE(enumFromRawValue<HRD_CMDEncLevelEnum>(2));
    EXPECT_EQ(enumRawValue(HCV_CMDSoundEQFrequencyEnum::rate500), 3);
    EXPECT_FALSE(enumFromRawValue<HCV_CMDSafeHearingEnum>(3));
}

TEST(HeadsetFrameCodecTest, EnumUtilTestsAnswerAndStatusBytes) {
    using U = HeadsetCorvaneCMDEnumUtil;
    EXPECT_TRUE(U::isDongleProductGetCMDResponse(0x0A));
    EXPECT_FALSE(U::isDongleProductGetCMDResponse(0x09));
    EXPECT_TRUE(U::isSoundEQCMDReceive(0x74));
    EXPECT_TRUE(U::isMicStatusCMDReceive(0x84));
    EXPECT_TRUE(U::isHearYourselfStatusGetCMDResponse(0x91));
    // Status 2 is offline and 0 is failed; neither counts as success.
    EXPECT_TRUE(U::isCMDStatusOffline(2));
    EXPECT_FALSE(U::isCMDStatusSuccess(2));
    EXPECT_TRUE(U::isCMDStatusFailed(0));
    EXPECT_TRUE(U::isCMDType(0x33, HCV_CMDTypeEnum::micVolumeSetCMDResponse));
    EXPECT_TRUE(Pallix::isHeadsetEntryModeResponse(Bytes{0xCF, 0x00}));
    // The first byte decides, and an empty answer must give false without that byte being read.
    EXPECT_FALSE(Pallix::isHeadsetEntryModeResponse(Bytes{0xCC}));
    EXPECT_FALSE(Pallix::isDongleChecksumResponse(Bytes{}));
}

TEST(HeadsetFrameCodecTest, DataUtilitiesConvertValues) {
    EXPECT_EQ(HeadsetPallixCMDDataUtil::versionString(Bytes{1, 0, 2, 2}), "1.0.2.2");
    EXPECT_EQ(HeadsetRondel3CMDDataUtil::versionString(Bytes{0, 0, 1, 5}), "0.0.1.5");
    // A version is exactly four bytes; shorter, longer and absent input give no text at all.
    EXPECT_FALSE(HeadsetPallixCMDDataUtil::versionString(Bytes{1, 0, 2}));
    EXPECT_FALSE(HeadsetPallixCMDDataUtil::versionString(Bytes{1, 0, 2, 2, 0}));
    EXPECT_FALSE(HeadsetPallixCMDDataUtil::versionString(std::nullopt));

    HeadsetProductInfoData ones;
    ones.productType = ones.productModel = ones.platformType = ones.platformModel =
        ones.solutionId = ones.manufactureId = 1;
    EXPECT_EQ(HeadsetPallixCMDDataUtil::productInfoString(&ones), "1.1 1.1 1.1");
    HeadsetProductInfoData partial;
    partial.productType = 250;
    // Fields that were not set count as zero, so the text always has its three pairs.
    EXPECT_EQ(HeadsetRondel3CMDDataUtil::productInfoString(&partial), "250.0 0.0 0.0");
    EXPECT_FALSE(HeadsetPallixCMDDataUtil::productInfoString(nullptr));

    const std::vector<std::int16_t> values{-300, 0, 500};
    EXPECT_EQ(HeadsetPallixCMDDataUtil::int16ArrayToBytes(values), hexBytes("D4 FE 00 00 F4 01"));
    EXPECT_TRUE(HeadsetRondel3CMDDataUtil::int16ArrayToBytes({}).empty());
    // Two bytes make one value, so the odd byte at the end is dropped: 01 00 FF gives just 1 and 0
    // cannot be right for three bytes unless
    EXPECT_EQ(HeadsetRondel3CMDDataUtil::int16ArrayFromBytes(hexBytes("01 00 FF")),
              (std::vector<std::int16_t>{1, 0}));
    EXPECT_EQ(HeadsetRondel3CMDDataUtil::int16ArrayFromBytes(hexBytes("D4 FE F4 01")),
              (std::vector<std::int16_t>{-300, 500}));

    // Nine bands of two bytes each, low byte first: F9 FF is 0xFFF9, which is -7 as a signed
    // 16-bit value.
    const Bytes defaults = HeadsetCorvaneCMDDataUtil::defaultCustomEQBytes();
    ASSERT_EQ(defaults.size(), 18U);
    for (std::size_t i = 0; i < defaults.size(); i += 2) {
        EXPECT_EQ(defaults[i], 0xF9);
        EXPECT_EQ(defaults[i + 1], 0xFF);
    }
    EXPECT_EQ(HeadsetRondel3CMDDataUtil::defaultCustomEQBytes(), defaults);
}

}  // namespace
}  // namespace quorvel

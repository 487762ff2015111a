/*
 * Pins the bytes that KVTHIDFrameBuilder and KVTHIDFramePackager produce. A test builds a frame,
 * which opens with a link type byte and a device id, copies it into a working buffer and has it
 * packaged for one link into writes, the pause after each and a log text. Packaging drops those
 * two bytes, so device frame byte F[i] is frame[i + 2] and record byte r sits at F[r + 3]. It also
 * puts its own check into the buffer, sometimes over bytes the builder wrote, which is why
 * expectations follow the builder's output and the packager's separately.
 */
#include "TransportKit/KVTHIDFrames.h"

#include <gtest/gtest.h>

#include <string_view>

#include "Support/HexBytes.h"
#include "TransportKit/KVTHIDChecksum.h"

namespace quorvel {
namespace {

using std::chrono::milliseconds;
using test::sequence;

// `from + count` must not pass the end of `bytes`: nothing here checks it, so a test has to be
// sure of the size first.
Bytes slice(const Bytes& bytes, std::size_t from, std::size_t count) {
    return Bytes(bytes.begin() + static_cast<long>(from),
                 bytes.begin() + static_cast<long>(from + count));
}

// Calls the same calculateChecksum as the code under test, so it shows where a check lies and
// which bytes it covers; the fixed values in the first test pin the sum itself.
std::uint16_t sum(const Bytes& bytes, std::size_t from, std::size_t count) {
    return KVTHIDChecksum::calculateChecksum(ByteView(bytes).subspan(from, count));
}

// High byte first, as checks lie in the frames: 1176 is 0x0498 and gives 04 98.
Bytes be(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value >> 8U), static_cast<std::uint8_t>(value & 0xFFU)};
}

// Packages a copy, which the packager changes; a test that needs the changed buffer calls
// package() itself. A refusal fails the test without ending it and yields a default package, so
// callers check writes.size() or use at(0) before they index.
KVTHIDPackage packaged(const Bytes& frame, KVTHIDDeviceType type) {
    auto deviceFrame = KVTHIDFramePackager::workingBuffer(frame);
    auto result = KVTHIDFramePackager::package(deviceFrame, type);
    EXPECT_TRUE(result.package) << (result.error ? result.error->localizedDescription : "");
    return result.package.value_or(KVTHIDPackage{});
}

KVTHIDMacroData sampleMacro() {
    KVTHIDMacroData macro;
    macro.macroIndex = 3;
    macro.macroName = "AB";
    macro.keyCount = 2;
    macro.keyMacroData = sequence(100);
    return macro;
}

TEST(KVTHIDChecksumTest, SumAndCrcCheckValues) {
    // FF + 02 is 257, so the sum carries into its high byte. 300 bytes of FF make 76500, which
    // wraps at 16 bits to 10964.
    EXPECT_EQ(KVTHIDChecksum::calculateChecksum(Bytes{0xFF, 0x02}), 0x0101);
    EXPECT_EQ(KVTHIDChecksum::calculateChecksum({}), 0);
    EXPECT_EQ(KVTHIDChecksum::calculateChecksum(Bytes(300, 0xFF)), (300 * 255) % 65536);

    // Both values fit a CRC of polynomial 0x1021 that starts at 0 and is inverted at the end:
    // 0x31C3 inverted is 0xCE3C, and empty input leaves 0, inverted 0xFFFF.
    constexpr std::string_view digits = "123456789";
    EXPECT_EQ(KVTHIDChecksum::crc16_Count(Bytes(digits.begin(), digits.end())), 0xCE3C);
    EXPECT_EQ(KVTHIDChecksum::crc16_Count({}), 0xFFFF);

    // The sum 0x60 takes two bytes at offset 3 and just fits. A refused call, whether its check or
    // its summed range would pass the end, must leave the buffer as it was.
    Bytes buffer{0x10, 0x20, 0x30, 0, 0};
    EXPECT_TRUE(KVTHIDChecksum::appendChecksum(buffer, 0, 3, 3));
    EXPECT_EQ(buffer, (Bytes{0x10, 0x20, 0x30, 0x00, 0x60}));
    EXPECT_FALSE(KVTHIDChecksum::appendChecksum(buffer, 0, 3, 4));  // check would pass the end
    EXPECT_FALSE(KVTHIDChecksum::appendChecksum(buffer, 2, 6, 0));
    EXPECT_EQ(buffer, (Bytes{0x10, 0x20, 0x30, 0x00, 0x60}));
}

// The fourth byte is the length the packager goes by. Profile and poll rate frames have no check,
// and their length 5 counts from the command to the end. Their record's first field also stands in
// the header, hence 02 02 05.
TEST(KVTHIDFrameBuilderTest, FramesCarryTypeIdHeaderRecordAndCheck) {
    EXPECT_EQ(KVTHIDFrameBuilder::profileIDFrame({2, 5}, KVTHIDDeviceType::hid1K, 5),
              (Bytes{0x81, 0x05, 0x0C, 0x05, 0x02, 0x02, 0x05}));
    EXPECT_EQ(KVTHIDFrameBuilder::pollRateFrame({1, 4}, KVTHIDDeviceType::hid8K, 9),
              (Bytes{0x82, 0x09, 0x06, 0x05, 0x01, 0x01, 0x04}));
    // 01 00 03 08 FF FF FF 05 sum to 0x030E.
    EXPECT_EQ(KVTHIDFrameBuilder::lightFrame({}, KVTHIDDeviceType::wired, 7),
              (Bytes{0x80, 0x07, 0x05, 0x0D, 0x01, 0x01, 0x00, 0x03, 0x08, 0xFF, 0xFF, 0xFF, 0x05,
                     0x00, 0x03, 0x0E}));

    // 5 header, 48 record and 2 check bytes make 55, yet length 0x34 is 52, one less than the 53
    // bytes after type and id. The report ends there, so the last record byte is left out of the
    // sum and gives way to the check.
    const auto sensor = KVTHIDFrameBuilder::sensorFrame({}, KVTHIDDeviceType::hid1K, 5);
    ASSERT_EQ(sensor.size(), 55U);
    EXPECT_EQ(slice(sensor, 0, 5), (Bytes{0x81, 0x05, 0x04, 0x34, 0x01}));
    EXPECT_EQ(slice(sensor, 5, 48), KVTHIDSensorData{}.encode());
    // The builder sums 47 record bytes: 1 + 0xFF + 8 * 10 + 1 + 24 * 255 = 0x1939.
    EXPECT_EQ(slice(sensor, 53, 2), (Bytes{0x19, 0x39}));

    KVTHIDButtonData buttons;
    buttons.buttonSettings = sequence(48);
    // Length 0x3B is 59, six more than the 53 bytes after type and id. The working buffer supplies
    // the rest: four zeros and room for a second check.
    const auto keys = KVTHIDFrameBuilder::keysFrame(buttons, KVTHIDDeviceType::hid1K, 5);
    ASSERT_EQ(keys.size(), 55U);
    EXPECT_EQ(slice(keys, 0, 5), (Bytes{0x81, 0x05, 0x08, 0x3B, 0x01}));
    EXPECT_EQ(slice(keys, 53, 2), be(1176));

    // 5 + 127 + 2 bytes. The builder sums 125 record bytes, the packager 126 in the tests below,
    // so one check cannot stand in for the other.
    const auto macro = KVTHIDFrameBuilder::macroFrame(sampleMacro(), KVTHIDDeviceType::hid1K, 5);
    ASSERT_EQ(macro.size(), 134U);
    EXPECT_EQ(slice(macro, 0, 5), (Bytes{0x81, 0x05, 0x09, 0x83, 0x03}));
    const auto record = sampleMacro().encode();
    EXPECT_EQ(slice(macro, 132, 2), be(sum(record, 0, 125)));
}

TEST(KVTHIDFramePackagerTest, CableLinksSendTheDeviceFrameWithItsCheck) {
    const auto sensor = packaged(KVTHIDFrameBuilder::sensorFrame({}, KVTHIDDeviceType::hid1K, 5),
                                 KVTHIDDeviceType::hid1K);
    ASSERT_EQ(sensor.writes.size(), 1U);
    const auto& report = sensor.writes[0].bytes;
    ASSERT_EQ(report.size(), 52U);
    EXPECT_EQ(slice(report, 0, 3), (Bytes{0x04, 0x34, 0x01}));
    EXPECT_EQ(slice(report, 3, 47), slice(KVTHIDSensorData{}.encode(), 0, 47));
    EXPECT_EQ(slice(report, 50, 2), (Bytes{0x19, 0x39}));
    EXPECT_EQ(sensor.writes[0].pauseAfter, milliseconds(300));
    EXPECT_EQ(sensor.doneLog, "1K send dpi data to firmware");

    // Length 13 puts the check on F[11] and F[12], where the builder left 00 03. The frame's
    // ending 05 00 03 0E thus becomes 05 03 0E, one byte shorter.
    const auto light = packaged(KVTHIDFrameBuilder::lightFrame({}, KVTHIDDeviceType::wired, 7),
                                KVTHIDDeviceType::wired);
    EXPECT_EQ(light.writes.at(0).bytes, (Bytes{0x05, 0x0D, 0x01, 0x01, 0x00, 0x03, 0x08, 0xFF, 0xFF,
                                               0xFF, 0x05, 0x03, 0x0E}));
    EXPECT_EQ(light.doneLog, "wire send lighting data to firmware");

    KVTHIDButtonData buttons;
    buttons.buttonSettings = sequence(48);
    const auto keysFrame = KVTHIDFrameBuilder::keysFrame(buttons, KVTHIDDeviceType::hid1K, 5);
    const auto keys = packaged(keysFrame, KVTHIDDeviceType::hid1K);
    const auto& keysReport = keys.writes.at(0).bytes;
    ASSERT_EQ(keysReport.size(), 59U);
    // Settings, the builder's check, zeros, then the check of F[3..56] (1176 + 0x04 + 0x98).
    EXPECT_EQ(slice(keysReport, 3, 48), sequence(48));
    EXPECT_EQ(slice(keysReport, 51, 2), be(1176));
    EXPECT_EQ(slice(keysReport, 53, 4), Bytes(4, 0));
    EXPECT_EQ(slice(keysReport, 57, 2), be(1332));
    EXPECT_EQ(keys.writes[0].pauseAfter, milliseconds(500));
    // The frame still begins with the 1K type 0x81; the pause follows the type given to package().
    EXPECT_EQ(packaged(keysFrame, KVTHIDDeviceType::wired).writes.at(0).pauseAfter,
              milliseconds(0));

    EXPECT_EQ(packaged(KVTHIDFrameBuilder::pollRateFrame({}, KVTHIDDeviceType::wired, 7),
                       KVTHIDDeviceType::wired)
                  .doneLog,
              "");
}

// A report is 4 header bytes, the last counting reports from 0, and 60 bytes of the device frame
// from F[3] on. Report 2 so starts at F[123], record byte 120: six record bytes, then the check at
// F[129] and F[130], where length 131 ends, then F[131].
TEST(KVTHIDFramePackagerTest, MacroOnCableLinksGoesOutAsPacedSixtyFourByteReports) {
    const auto frame = KVTHIDFrameBuilder::macroFrame(sampleMacro(), KVTHIDDeviceType::hid1K, 5);
    const auto record = sampleMacro().encode();
    const auto check = be(sum(record, 0, 126));
    const auto macro = packaged(frame, KVTHIDDeviceType::hid1K);
    ASSERT_EQ(macro.writes.size(), 3U);
    const Bytes headers[] = {
        {0x09, 0x40, 0x03, 0x00}, {0x09, 0x40, 0x03, 0x01}, {0x09, 0x0C, 0x03, 0x02}};
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(macro.writes[k].bytes.size(), 64U);
        EXPECT_EQ(slice(macro.writes[k].bytes, 0, 4), headers[k]);
        EXPECT_EQ(macro.writes[k].pauseAfter, milliseconds(500));
    }
    EXPECT_EQ(slice(macro.writes[0].bytes, 4, 60), slice(record, 0, 60));
    EXPECT_EQ(slice(macro.writes[1].bytes, 4, 60), slice(record, 60, 60));
    const auto& last = macro.writes[2].bytes;
    EXPECT_EQ(slice(last, 4, 6), slice(record, 120, 6));
    EXPECT_EQ(slice(last, 10, 2), check);  // record byte 126 gave way
    EXPECT_EQ(last[12], frame[133]);       // the builder's low check byte
    EXPECT_EQ(slice(last, 13, 51), Bytes(51, 0));

    // The short form (L = 0x6F): two reports on the cable, three on the 1K receiver.
    Bytes shortFrame{0x80, 0x05, 0x09, 0x6F, 0x03};
    const auto body = sequence(106);
    shortFrame.insert(shortFrame.end(), body.begin(), body.end());
    const auto wired = packaged(shortFrame, KVTHIDDeviceType::wired);
    ASSERT_EQ(wired.writes.size(), 2U);
    EXPECT_EQ(slice(wired.writes[1].bytes, 0, 4), (Bytes{0x09, 0x40, 0x03, 0x01}));
    // F[3..108] is `body`; its check sits at F[109], F[110]: report 1 bytes 4 + 46, 47.
    EXPECT_EQ(slice(wired.writes[1].bytes, 50, 2), be(sum(body, 0, 106)));
    shortFrame[0] = 0x81;
    // The third report would start at F[123], past the frame's 111 bytes, yet the 1K link still
    // sends it, as a header and zeros.
    const auto oneK = packaged(shortFrame, KVTHIDDeviceType::hid1K);
    ASSERT_EQ(oneK.writes.size(), 3U);
    EXPECT_EQ(slice(oneK.writes[2].bytes, 0, 4), (Bytes{0x09, 0x0C, 0x03, 0x02}));
    EXPECT_EQ(slice(oneK.writes[2].bytes, 4, 60), Bytes(60, 0));
}

TEST(KVTHIDFramePackagerTest, EightKWrapsFramesAndRefusesWhatItCannotCarry) {
    // The wrapper adds 5 bytes: 04, its own length, a report index, and behind the device frame a
    // sum over all before it. 52 bytes become 57, 0x39.
    const auto sensor = packaged(KVTHIDFrameBuilder::sensorFrame({}, KVTHIDDeviceType::hid8K, 5),
                                 KVTHIDDeviceType::hid8K);
    ASSERT_EQ(sensor.writes.size(), 1U);
    const auto& wrapper = sensor.writes[0].bytes;
    ASSERT_EQ(wrapper.size(), 57U);
    EXPECT_EQ(slice(wrapper, 0, 5), (Bytes{0x04, 0x39, 0x00, 0x04, 0x34}));
    EXPECT_EQ(slice(wrapper, 55, 2), be(sum(wrapper, 0, 55)));
    EXPECT_EQ(sensor.writes[0].pauseAfter, milliseconds(300));
    EXPECT_EQ(sensor.doneLog, "8K send dpi data to firmware");

    // Five bytes become ten, 0x0A, with sum 0x28. The zeros up to 64 count in neither.
    const auto profile =
        packaged(KVTHIDFrameBuilder::profileIDFrame({2, 5}, KVTHIDDeviceType::hid8K, 7),
                 KVTHIDDeviceType::hid8K);
    Bytes expected{0x04, 0x0A, 0x00, 0x0C, 0x05, 0x02, 0x02, 0x05, 0x00, 0x28};
    expected.resize(64, 0);
    EXPECT_EQ(profile.writes.at(0).bytes, expected);

    // A frame longer than 59 bytes goes out whole, never cut to 64 bytes.
    Bytes wireless{0x82, 0x05, 0x07, 100};
    wireless.resize(2 + 100, 0x11);
    const auto big = packaged(wireless, KVTHIDDeviceType::hid8K);
    ASSERT_EQ(big.writes.at(0).bytes.size(), 105U);
    EXPECT_EQ(big.writes[0].bytes[1], 105);

    // Above 250 bytes the wrapper's length byte overflows: refused.
    for (const std::uint8_t length : {251, 255}) {
        Bytes tooLong{0x82, 0x05, 0x07, length};
        tooLong.resize(2 + length, 0x22);
        auto deviceFrame = KVTHIDFramePackager::workingBuffer(tooLong);
        const auto refused = KVTHIDFramePackager::package(deviceFrame, KVTHIDDeviceType::hid8K);
        EXPECT_FALSE(refused.package);
        ASSERT_TRUE(refused.error);
        EXPECT_EQ(refused.error->code, KVTHIDErrorCode::frameTooLong);
    }
}

TEST(KVTHIDFramePackagerTest, EightKSplitsAMacroIntoTwoCheckedReports) {
    // package() is called directly because `f` is read afterwards. Report 0 is 3 header bytes,
    // F[0..58] and a check, 64 in all. Report 1 carries F[59..110], so its length is 3 + 52 + 2 =
    // 57, 0x39; its bytes from 57 on lie outside both that length and its check.
    const auto frame = KVTHIDFrameBuilder::macroFrame(sampleMacro(), KVTHIDDeviceType::hid8K, 5);
    auto f = KVTHIDFramePackager::workingBuffer(frame);
    const auto macro = KVTHIDFramePackager::package(f, KVTHIDDeviceType::hid8K).package.value();
    ASSERT_EQ(macro.writes.size(), 2U);
    const auto& a = macro.writes[0].bytes;
    const auto& b = macro.writes[1].bytes;
    ASSERT_EQ(a.size(), 64U);
    ASSERT_EQ(b.size(), 64U);
    // The check of F[3..108] replaced record bytes 106 and 107.
    const auto record = sampleMacro().encode();
    EXPECT_EQ(slice(f, 109, 2), be(sum(record, 0, 106)));
    EXPECT_EQ(slice(a, 0, 3), (Bytes{0x04, 0x40, 0x00}));
    EXPECT_EQ(slice(a, 3, 59), slice(f, 0, 59));
    EXPECT_EQ(slice(a, 62, 2), be(sum(a, 0, 62)));
    EXPECT_EQ(slice(b, 0, 3), (Bytes{0x04, 0x39, 0x01}));
    EXPECT_EQ(slice(b, 3, 52), slice(f, 59, 52));
    EXPECT_EQ(slice(b, 55, 2), be(sum(b, 0, 55)));
    EXPECT_EQ(slice(b, 57, 6), slice(f, 113, 6));
    EXPECT_EQ(b[63], 0);
    EXPECT_EQ(macro.writes[0].pauseAfter, milliseconds(500));
    EXPECT_EQ(macro.writes[1].pauseAfter, milliseconds(0));
}

TEST(KVTHIDFramePackagerTest, BluetoothWritesTheDeviceFrameAndRepeatsSensorFrames) {
    // A sensor frame goes out twice, 300 ms apart; a macro is one write of 131 bytes, its length
    // byte 0x83, not split as on the HID links.
    const auto sensor =
        packaged(KVTHIDFrameBuilder::sensorFrame({}, KVTHIDDeviceType::bluetooth, 1),
                 KVTHIDDeviceType::bluetooth);
    ASSERT_EQ(sensor.writes.size(), 2U);
    EXPECT_EQ(sensor.writes[0].bytes, sensor.writes[1].bytes);
    EXPECT_EQ(sensor.writes[0].bytes.size(), 52U);
    EXPECT_EQ(sensor.writes[0].pauseAfter, milliseconds(300));
    EXPECT_EQ(sensor.doneLog, "bluetooth send dpi data to firmware");

    const auto macro =
        packaged(KVTHIDFrameBuilder::macroFrame(sampleMacro(), KVTHIDDeviceType::bluetooth, 1),
                 KVTHIDDeviceType::bluetooth);
    ASSERT_EQ(macro.writes.size(), 1U);
    ASSERT_EQ(macro.writes[0].bytes.size(), 131U);
    EXPECT_EQ(slice(macro.writes[0].bytes, 129, 2), be(sum(sampleMacro().encode(), 0, 126)));
}

TEST(KVTHIDFramePackagerTest, OnlySettingsCommandsAreSent) {
    // The frame is otherwise well formed, with the seven bytes and length 5 of a profile frame, so
    // it is the command that gets it refused.
    for (const std::uint8_t command : {0x01, 0x03, 0x0A, 0x0B, 0x0D}) {
        Bytes frame{0x81, 0x05, command, 0x05, 0x01, 0x01, 0x01};
        auto f = KVTHIDFramePackager::workingBuffer(frame);
        const auto result = KVTHIDFramePackager::package(f, KVTHIDDeviceType::hid1K);
        EXPECT_FALSE(result.package) << int(command);
        EXPECT_EQ(result.error->code, KVTHIDErrorCode::invalidFrame);
    }
}

}  // namespace
}  // namespace quorvel

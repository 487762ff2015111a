/*
 * Checks that a device type survives the trip to its byte and to its text and back, and what
 * becomes of bytes and texts that match no type. The upper two bits of the byte select headset,
 * keyboard or mouse, and the rest number the line within that kind. Device metadata is checked for
 * an id of its own.
 */
#include "Utils/DeviceType.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(DeviceTypeTest, BytesAndTextForms) {
    struct Case {
        DeviceType type;
        std::uint8_t byte;
        const char* text;
    };
    // The same line can have different numbers in different kinds: pallix is 1 among headsets
    // (0x01) but 0 among keyboards (0x40).
    const std::vector<Case> cases{
        {DeviceType::headset(HeadsetSubtype::corvane), 0x00, "type_headset_corvane"},
        {DeviceType::headset(HeadsetSubtype::pallix), 0x01, "type_headset_pallix"},
        {DeviceType::headset(HeadsetSubtype::rondel3), 0x02, "type_headset_rondel3"},
        {DeviceType::headset(HeadsetSubtype::tamber), 0x03, "type_headset_tamber"},
        {DeviceType::keyboard(KeyboardSubtype::pallix), 0x40, "type_keyboard_pallix"},
        {DeviceType::keyboard(KeyboardSubtype::corvane), 0x41, "type_keyboard_corvane"},
        {DeviceType::keyboard(KeyboardSubtype::tamber), 0x42, "type_keyboard_tamber"},
        {DeviceType::mouse(MouseSubtype::corvane), 0x80, "type_mouse_corvane"},
        {DeviceType::mouse(MouseSubtype::tamber), 0x81, "type_mouse_tamber"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type.rawValue(), c.byte);
        EXPECT_EQ(c.type.description(), c.text);
        const auto back = deviceTypeByName(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(back->rawValue(), c.byte);
    }
}

TEST(DeviceTypeTest, UnknownLinesAndTexts) {
    // An unknown line number keeps its kind and falls back to one line of it: 0x7F is 0x40 plus
    // 63, so it stays a keyboard.
    EXPECT_EQ(DeviceType::fromByte(0x3F).description(), "type_headset_corvane");
    EXPECT_EQ(DeviceType::fromByte(0x7F).description(), "type_keyboard_tamber");
    EXPECT_EQ(DeviceType::fromByte(0xC3).description(), "type_mouse_tamber");
    EXPECT_FALSE(deviceTypeByName("type_headset_Corvane"));
    EXPECT_FALSE(deviceTypeByName(""));
    // Both have line number 0, so only the kind tells them apart.
    EXPECT_FALSE(DeviceType::headset(HeadsetSubtype::corvane) ==
                 DeviceType::mouse(MouseSubtype::corvane));
    EXPECT_EQ(lineFromRawValue<HeadsetSubtype>("rondel3"), HeadsetSubtype::rondel3);
    EXPECT_FALSE(lineFromRawValue<MouseSubtype>("pallix"));
}

TEST(DeviceMetadataTest, EachDeviceGetsItsOwnUpperCaseId) {
    const DeviceMetadata a{DeviceType::headset(HeadsetSubtype::rondel3)};
    const DeviceMetadata b{DeviceType::headset(HeadsetSubtype::rondel3)};
    EXPECT_NE(a.id(), b.id());
    EXPECT_EQ(a.id().size(), 36U);
    EXPECT_EQ(a.id().find_first_of("abcdef"), std::string::npos);
    EXPECT_EQ(a.model(), "");
    EXPECT_FALSE(a.customName());
}

}  // namespace
}  // namespace quorvel

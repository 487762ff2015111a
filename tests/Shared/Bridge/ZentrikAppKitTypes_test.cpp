/*
 * Checks the values that stand for Mac keyboard events on Linux: modifiers with their raw numbers,
 * texts and mask bits, the description of a key event, the snapshot of modifiers built from a flag
 * word, and the translation of Linux and XKB key codes to Mac ones. The tests are pure calls on
 * values and share no state, so they can run in any order.
 */
#include "Shared/Bridge/ZentrikAppKitTypes.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include "Shared/Bridge/MacKeyCodes.h"

namespace quorvel {
namespace {

// Each modifier's mask is the bit 16 places above its raw value: command is raw 4, so its mask is
// 1 << 20. The list allZentrikKeyModifiers must stay in raw order, since it is indexed by the raw
// value here.
TEST(ZentrikKeyModifier, RawValuesTextFormsAndMasks) {
    struct Case {
        int raw;
        ZentrikKeyModifier modifier;
        const char* text;
        ZentrikModifierFlags mask;
    };
    const Case cases[] = {
        {0, ZentrikKeyModifier::capslock, "capslock", 1u << 16},
        {1, ZentrikKeyModifier::shift, "shift", 1u << 17},
        {2, ZentrikKeyModifier::control, "control", 1u << 18},
        {3, ZentrikKeyModifier::alt, "alt", 1u << 19},
        {4, ZentrikKeyModifier::command, "command", 1u << 20},
        {5, ZentrikKeyModifier::numericPad, "numericPad", 1u << 21},
        {6, ZentrikKeyModifier::help, "help", 1u << 22},
        {7, ZentrikKeyModifier::function, "function", 1u << 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zentrikKeyModifierFromRaw(c.raw), c.modifier);
        EXPECT_EQ(rawValue(c.modifier), c.raw);
        EXPECT_EQ(textForm(c.modifier), c.text);
        EXPECT_EQ(modifierMask(c.modifier), c.mask);
        EXPECT_EQ(allZentrikKeyModifiers[static_cast<std::size_t>(c.raw)], c.modifier);
    }
    // The valid raw values are 0 to 7, so 8 and -1 are the nearest ones outside on either side.
    EXPECT_EQ(zentrikKeyModifierFromRaw(8), std::nullopt);
    EXPECT_EQ(zentrikKeyModifierFromRaw(-1), std::nullopt);
}

TEST(ZentrikKeyModifier, PressedOnlyWithItsWholeMask) {
    EXPECT_TRUE(isPressed(ZentrikKeyModifier::shift, 1u << 17));
    // Other modifiers and low bits set beside shift's own bit do not hide it.
    EXPECT_TRUE(isPressed(ZentrikKeyModifier::shift, (1u << 17) | (1u << 20) | 0x2));
    EXPECT_FALSE(isPressed(ZentrikKeyModifier::shift, 1u << 16));
    // Device-dependent low bits (left or right key) play no part.
    EXPECT_FALSE(isPressed(ZentrikKeyModifier::shift, 0x2 | 0x4));
}

TEST(ZentrikAppKitKeyInfo, DescriptionText) {
    ZentrikAppKitKeyInfo shiftedA;
    shiftedA.keyCode = 0;
    shiftedA.characters = "A";
    shiftedA.charactersIgnoringModifiers = "a";
    // Char1 shows the characters without modifiers and Char2 those with them, the reverse of the
    // order in which they are set above.
    EXPECT_EQ(shiftedA.description(), "KeyDown, Key:0, Char1:[a] Char2:[A]");

    ZentrikAppKitKeyInfo shiftRelease;
    shiftRelease.isKeyUp = true;
    shiftRelease.keyCode = 56;
    EXPECT_EQ(shiftRelease.description(), "KeyUp, Key:56, Char1:[] Char2:[]");

    const ZentrikAppKitKeyInfo defaults;
    EXPECT_EQ(defaults.description(), "KeyDown, Key:0, Char1:[] Char2:[]");
    ZentrikAppKitKeyInfo noKey;
    // A negative key code is printed as it stands, so the text does not hide an event without a
    // key.
    noKey.keyCode = -1;
    EXPECT_EQ(noKey.description(), "KeyDown, Key:-1, Char1:[] Char2:[]");
}

TEST(ZentrikAppKitModifiers, SnapshotListsAllEightInOrder) {
    // The snapshot has one entry for each modifier, pressed or not. Here two masks are joined,
    // bits 17 and 20, so exactly the shift and command entries are pressed and the other six are
    // listed as released.
    const auto snapshot = ZentrikAppKitModifiers::fromModifierFlags(
        modifierMask(ZentrikKeyModifier::shift) | modifierMask(ZentrikKeyModifier::command));
    ASSERT_EQ(snapshot.all.size(), 8u);
    for (std::size_t index = 0; index < snapshot.all.size(); ++index) {
        const auto& entry = snapshot.all[index];
        EXPECT_EQ(entry.modifier, allZentrikKeyModifiers[index]);
        const bool expected = entry.modifier == ZentrikKeyModifier::shift ||
                              entry.modifier == ZentrikKeyModifier::command;
        EXPECT_EQ(entry.isPressed, expected) << textForm(entry.modifier);
    }
    EXPECT_EQ(snapshot.all.front().modifier, ZentrikKeyModifier::capslock);
    EXPECT_EQ(snapshot.all.back().modifier, ZentrikKeyModifier::function);

    const auto released = ZentrikAppKitModifiers::fromModifierFlags(0);
    ASSERT_EQ(released.all.size(), 8u);
    for (const auto& entry : released.all) {
        EXPECT_FALSE(entry.isPressed);
    }
    // A snapshot without entries answers nothing for shift, which differs from an entry that says
    // it is released.
    EXPECT_EQ(ZentrikAppKitModifiers{{}}.entry(ZentrikKeyModifier::shift), std::nullopt);
    EXPECT_EQ(snapshot.entry(ZentrikKeyModifier::command),
              ZentrikAppKitModifierInfo(ZentrikKeyModifier::command, true));
}

TEST(MacKeyCode, LinuxKeysMapToTheMacKeyAtTheSamePlace) {
    struct Case {
        int linux;
        int mac;
    };
    // Some pairs are easy to swap: Backspace is the Mac's delete key while Delete is its forward
    // delete, Insert becomes help, left Alt becomes option and left Meta becomes command. Enter
    // and keypad Enter stay two different keys.
    const Case cases[] = {
        {KEY_A, MacKeyCode::a},
        {KEY_Z, MacKeyCode::z},
        {KEY_Q, MacKeyCode::q},
        {KEY_1, MacKeyCode::one},
        {KEY_0, MacKeyCode::zero},
        {KEY_ENTER, MacKeyCode::returnKey},
        {KEY_KPENTER, MacKeyCode::keypadEnter},
        {KEY_BACKSPACE, MacKeyCode::deleteKey},
        {KEY_DELETE, MacKeyCode::forwardDelete},
        {KEY_ESC, MacKeyCode::escape},
        {KEY_LEFTSHIFT, MacKeyCode::shift},
        {KEY_RIGHTSHIFT, MacKeyCode::rightShift},
        {KEY_LEFTCTRL, MacKeyCode::control},
        {KEY_LEFTALT, MacKeyCode::option},
        {KEY_RIGHTALT, MacKeyCode::rightOption},
        {KEY_LEFTMETA, MacKeyCode::command},
        {KEY_CAPSLOCK, MacKeyCode::capsLock},
        {KEY_F1, MacKeyCode::f1},
        {KEY_F12, MacKeyCode::f12},
        {KEY_F20, MacKeyCode::f20},
        {KEY_KP5, MacKeyCode::keypad5},
        {KEY_INSERT, MacKeyCode::help},
        {KEY_LEFT, MacKeyCode::leftArrow},
        {KEY_UP, MacKeyCode::upArrow},
        {KEY_GRAVE, MacKeyCode::grave},
        {KEY_SPACE, MacKeyCode::space},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MacKeyCode::fromLinuxKeyCode(c.linux), c.mac) << "Linux key " << c.linux;
        // X11 and Wayland report the same keys 8 higher.
        EXPECT_EQ(MacKeyCode::fromXkbKeyCode(c.linux + 8), c.mac) << "XKB key " << c.linux + 8;
    }
    // A key without a Mac counterpart, a negative code and one far too large all give no value, so
    // a caller must check before using the result. XKB code 3 lies below the offset: 3 - 8 is -5,
    // the negative case again.
    EXPECT_EQ(MacKeyCode::fromLinuxKeyCode(KEY_RESERVED), std::nullopt);
    EXPECT_EQ(MacKeyCode::fromLinuxKeyCode(KEY_POWER), std::nullopt);
    EXPECT_EQ(MacKeyCode::fromLinuxKeyCode(-5), std::nullopt);
    EXPECT_EQ(MacKeyCode::fromLinuxKeyCode(100000), std::nullopt);
    EXPECT_EQ(MacKeyCode::fromXkbKeyCode(3), std::nullopt);
}

}  // namespace
}  // namespace quorvel

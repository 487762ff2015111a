/*
 * Maps Linux input key codes to macOS virtual key codes through one constant table, by key
 * position and not by the character typed. An XKB code is first brought down to the Linux
 * numbering and then takes the same path, so both lookups share the table and its gaps. The search
 * halves the table, which works only while its rows ascend by Linux code; a new row must therefore
 * go at its numeric place.
 */
#include "Shared/Bridge/MacKeyCodes.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace quorvel::MacKeyCode {
namespace {

// Ordered by Linux key code for a binary search.
constexpr std::pair<int, int> linuxToMac[] = {
    {KEY_ESC, escape},
    {KEY_1, one},
    {KEY_2, two},
    {KEY_3, three},
    {KEY_4, four},
    {KEY_5, five},
    {KEY_6, six},
    {KEY_7, seven},
    {KEY_8, eight},
    {KEY_9, nine},
    {KEY_0, zero},
    {KEY_MINUS, minus},
    {KEY_EQUAL, equal},
    {KEY_BACKSPACE, deleteKey},
    {KEY_TAB, tab},
    {KEY_Q, q},
    {KEY_W, w},
    {KEY_E, e},
    {KEY_R, r},
    {KEY_T, t},
    {KEY_Y, y},
    {KEY_U, u},
    {KEY_I, i},
    {KEY_O, o},
    {KEY_P, p},
    {KEY_LEFTBRACE, leftBracket},
    {KEY_RIGHTBRACE, rightBracket},
    {KEY_ENTER, returnKey},
    {KEY_LEFTCTRL, control},
    {KEY_A, a},
    {KEY_S, s},
    {KEY_D, d},
    {KEY_F, f},
    {KEY_G, g},
    {KEY_H, h},
    {KEY_J, j},
    {KEY_K, k},
    {KEY_L, l},
    {KEY_SEMICOLON, semicolon},
    {KEY_APOSTROPHE, quote},
    {KEY_GRAVE, grave},
    {KEY_LEFTSHIFT, shift},
    {KEY_BACKSLASH, backslash},
    {KEY_Z, z},
    {KEY_X, x},
    {KEY_C, c},
    {KEY_V, v},
    {KEY_B, b},
    {KEY_N, n},
    {KEY_M, m},
    {KEY_COMMA, comma},
    {KEY_DOT, period},
    {KEY_SLASH, slash},
    {KEY_RIGHTSHIFT, rightShift},
    {KEY_KPASTERISK, keypadMultiply},
    {KEY_LEFTALT, option},
    {KEY_SPACE, space},
    {KEY_CAPSLOCK, capsLock},
    {KEY_F1, f1},
    {KEY_F2, f2},
    {KEY_F3, f3},
    {KEY_F4, f4},
    {KEY_F5, f5},
    {KEY_F6, f6},
    {KEY_F7, f7},
    {KEY_F8, f8},
    {KEY_F9, f9},
    {KEY_F10, f10},
    // The Mac keypad's Clear key sits where Num Lock is.
    {KEY_NUMLOCK, keypadClear},
    // A Mac extended keyboard has F14 and F15 where Scroll Lock and Pause are.
    {KEY_SCROLLLOCK, f14},
    {KEY_KP7, keypad7},
    {KEY_KP8, keypad8},
    {KEY_KP9, keypad9},
    {KEY_KPMINUS, keypadMinus},
    {KEY_KP4, keypad4},
    {KEY_KP5, keypad5},
    {KEY_KP6, keypad6},
    {KEY_KPPLUS, keypadPlus},
    {KEY_KP1, keypad1},
    {KEY_KP2, keypad2},
    {KEY_KP3, keypad3},
    {KEY_KP0, keypad0},
    {KEY_KPDOT, keypadDecimal},
    {KEY_102ND, isoSection},
    {KEY_F11, f11},
    {KEY_F12, f12},
    {KEY_RO, jisUnderscore},
    {KEY_HENKAN, jisKana},
    {KEY_MUHENKAN, jisEisu},
    {KEY_KPJPCOMMA, jisKeypadComma},
    {KEY_KPENTER, keypadEnter},
    {KEY_RIGHTCTRL, rightControl},
    {KEY_KPSLASH, keypadDivide},
    // Print Screen is F13 on a Mac extended keyboard.
    {KEY_SYSRQ, f13},
    {KEY_RIGHTALT, rightOption},
    {KEY_HOME, home},
    {KEY_UP, upArrow},
    {KEY_PAGEUP, pageUp},
    {KEY_LEFT, leftArrow},
    {KEY_RIGHT, rightArrow},
    {KEY_END, end},
    {KEY_DOWN, downArrow},
    {KEY_PAGEDOWN, pageDown},
    // Insert is Help on a Mac extended keyboard.
    {KEY_INSERT, help},
    {KEY_DELETE, forwardDelete},
    {KEY_MUTE, mute},
    {KEY_VOLUMEDOWN, volumeDown},
    {KEY_VOLUMEUP, volumeUp},
    {KEY_KPEQUAL, keypadEquals},
    {KEY_PAUSE, f15},
    {KEY_YEN, jisYen},
    {KEY_LEFTMETA, command},
    {KEY_RIGHTMETA, rightCommand},
    {KEY_COMPOSE, contextualMenu},
    {KEY_HELP, help},
    {KEY_F13, f13},
    {KEY_F14, f14},
    {KEY_F15, f15},
    {KEY_F16, f16},
    {KEY_F17, f17},
    {KEY_F18, f18},
    {KEY_F19, f19},
    {KEY_F20, f20},
};

// Equal neighbours fail as well as descending ones, so a Linux code can have only one row. The
// reverse is allowed: KEY_SYSRQ and KEY_F13 both give f13.
constexpr bool isSortedByLinuxCode() {
    for (std::size_t index = 1; index < std::size(linuxToMac); ++index) {
        if (linuxToMac[index - 1].first >= linuxToMac[index].first) {
            return false;
        }
    }
    return true;
}
static_assert(isSortedByLinuxCode(), "the key table must stay ordered by Linux key code");

// The offset between the kernel's key codes and the XKB key codes of X11 and Wayland.
constexpr int xkbKeyCodeOffset = 8;

}  // namespace

// Callers must test the optional itself and not its value, since 0 is the code of the A key.
std::optional<int> fromLinuxKeyCode(int linuxKeyCode) {
    const auto found = std::lower_bound(
        std::begin(linuxToMac), std::end(linuxToMac), linuxKeyCode,
        [](const std::pair<int, int>& entry, int code) { return entry.first < code; });
    // The search stops at the first row not below the code, which for a gap is the next key's row:
    // 84 lands on KEY_102ND (86) and must be rejected. A code above the last row gives the end,
    // which has to be ruled out before it is read.
    if (found == std::end(linuxToMac) || found->first != linuxKeyCode) {
        return std::nullopt;
    }
    return found->second;
}

// XKB code 38 becomes Linux code 30, KEY_A, and gives a. Codes below 8 have no Linux counterpart
// and stop here; 8 itself becomes 0, which has no row and gives none too.
std::optional<int> fromXkbKeyCode(int xkbKeyCode) {
    if (xkbKeyCode < xkbKeyCodeOffset) {
        return std::nullopt;
    }
    return fromLinuxKeyCode(xkbKeyCode - xkbKeyCodeOffset);
}

}  // namespace quorvel::MacKeyCode

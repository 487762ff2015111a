#pragma once

// The key and modifier values that the kit bridge hands to the application. The application and
// the bridge plug-in compile this one definition, so both sides always agree on the layout.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A modifier key. Each case owns one bit of the event modifier flags: bit 16 + raw value.
enum class ZentrikKeyModifier : int {
    capslock = 0,
    shift = 1,
    control = 2,
    alt = 3,
    command = 4,
    numericPad = 5,
    help = 6,
    function = 7,
};

// Every case in declaration (raw-value) order.
inline constexpr std::array<ZentrikKeyModifier, 8> allZentrikKeyModifiers{
    ZentrikKeyModifier::capslock, ZentrikKeyModifier::shift,    ZentrikKeyModifier::control,
    ZentrikKeyModifier::alt,      ZentrikKeyModifier::command,  ZentrikKeyModifier::numericPad,
    ZentrikKeyModifier::help,     ZentrikKeyModifier::function,
};

// The device-independent modifier flags of a keyboard event, as the stored macros know them.
using ZentrikModifierFlags = std::uint32_t;

// The case of a raw value; none outside 0...7.
std::optional<ZentrikKeyModifier> zentrikKeyModifierFromRaw(int raw);
int rawValue(ZentrikKeyModifier modifier);
// "capslock", "shift", "control", "alt", "command", "numericPad", "help", "function".
std::string_view textForm(ZentrikKeyModifier modifier);
// 1 << (16 + raw value).
ZentrikModifierFlags modifierMask(ZentrikKeyModifier modifier);
// Whether `flags` hold the modifier's whole mask.
bool isPressed(ZentrikKeyModifier modifier, ZentrikModifierFlags flags);

// One key press or release.
struct ZentrikAppKitKeyInfo {
    bool isKeyUp = false;
    // The hardware virtual key code of the event, in the macOS numbering the macros store.
    int keyCode = 0;
    // What the event typed with its modifiers applied.
    std::optional<std::string> characters;
    // What the event typed without modifiers.
    std::optional<std::string> charactersIgnoringModifiers;

    // "KeyDown, Key:0, Char1:[a] Char2:[A]": Char1 is the text without modifiers, Char2 with.
    std::string description() const;

    friend bool operator==(const ZentrikAppKitKeyInfo&, const ZentrikAppKitKeyInfo&) = default;
};

// The state of one modifier key. There is no default state: both values are always given.
struct ZentrikAppKitModifierInfo {
    ZentrikAppKitModifierInfo(ZentrikKeyModifier modifierValue, bool pressed)
        : modifier(modifierValue), isPressed(pressed) {}

    ZentrikKeyModifier modifier;
    bool isPressed;

    friend bool operator==(const ZentrikAppKitModifierInfo&,
                           const ZentrikAppKitModifierInfo&) = default;
};

// A snapshot of the modifier keys. The bridge always lists all eight, in raw-value order.
struct ZentrikAppKitModifiers {
    explicit ZentrikAppKitModifiers(std::vector<ZentrikAppKitModifierInfo> entries)
        : all(std::move(entries)) {}

    // One entry per modifier, pressed when `flags` hold its mask.
    static ZentrikAppKitModifiers fromModifierFlags(ZentrikModifierFlags flags);

    // The entry of `modifier`, when the snapshot has one.
    std::optional<ZentrikAppKitModifierInfo> entry(ZentrikKeyModifier modifier) const;

    std::vector<ZentrikAppKitModifierInfo> all;

    friend bool operator==(const ZentrikAppKitModifiers&, const ZentrikAppKitModifiers&) = default;
};

}  // namespace quorvel

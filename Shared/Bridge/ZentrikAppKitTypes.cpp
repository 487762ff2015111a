/*
 * Maps modifier keys to raw numbers, names and event flag bits, and builds modifier snapshots from
 * those flags. The raw value ties it together: it is the index into the table of modifiers and,
 * plus 16, the bit position in the flags. A snapshot tests the flags once per table entry, so its
 * order follows the table; looking up an entry is a linear search that returns a copy.
 */
#include "Shared/Bridge/ZentrikAppKitTypes.h"

#include <algorithm>

namespace quorvel {

std::optional<ZentrikKeyModifier> zentrikKeyModifierFromRaw(int raw) {
    // The table is in raw-value order, so a checked raw value serves directly as its index: 7
    // gives function, while -1 and 8 give none.
    if (raw < 0 || raw >= static_cast<int>(allZentrikKeyModifiers.size())) {
        return std::nullopt;
    }
    return allZentrikKeyModifiers[static_cast<std::size_t>(raw)];
}

int rawValue(ZentrikKeyModifier modifier) {
    return static_cast<int>(modifier);
}

std::string_view textForm(ZentrikKeyModifier modifier) {
    switch (modifier) {
        case ZentrikKeyModifier::capslock:
            return "capslock";
        case ZentrikKeyModifier::shift:
            return "shift";
        case ZentrikKeyModifier::control:
            return "control";
        case ZentrikKeyModifier::alt:
            return "alt";
        case ZentrikKeyModifier::command:
            return "command";
        case ZentrikKeyModifier::numericPad:
            return "numericPad";
        case ZentrikKeyModifier::help:
            return "help";
        case ZentrikKeyModifier::function:
            return "function";
    }
    return "";
}

ZentrikModifierFlags modifierMask(ZentrikKeyModifier modifier) {
    // For example, shift (raw 1) gives 1 << 17 = 0x20000 and function (raw 7) gives 1 << 23 =
    // 0x800000.
    return ZentrikModifierFlags{1} << (16 + rawValue(modifier));
}

bool isPressed(ZentrikKeyModifier modifier, ZentrikModifierFlags flags) {
    const ZentrikModifierFlags mask = modifierMask(modifier);
    return (flags & mask) == mask;
}

std::string ZentrikAppKitKeyInfo::description() const {
    std::string text = isKeyUp ? "KeyUp" : "KeyDown";
    text += ", Key:";
    text += std::to_string(keyCode);
    text += ", Char1:[";
    text += charactersIgnoringModifiers.value_or("");
    text += "] Char2:[";
    text += characters.value_or("");
    text += "]";
    return text;
}

ZentrikAppKitModifiers ZentrikAppKitModifiers::fromModifierFlags(ZentrikModifierFlags flags) {
    std::vector<ZentrikAppKitModifierInfo> entries;
    entries.reserve(allZentrikKeyModifiers.size());
    for (const ZentrikKeyModifier modifier : allZentrikKeyModifiers) {
        entries.emplace_back(modifier, isPressed(modifier, flags));
    }
    return ZentrikAppKitModifiers{std::move(entries)};
}

std::optional<ZentrikAppKitModifierInfo> ZentrikAppKitModifiers::entry(
    ZentrikKeyModifier modifier) const {
    const auto found = std::find_if(
        all.begin(), all.end(), [modifier](const auto& info) { return info.modifier == modifier; });
    if (found == all.end()) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace quorvel

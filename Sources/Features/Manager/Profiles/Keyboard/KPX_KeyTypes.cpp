/*
 * Turns key codes and extra keys into names, captions and log text, builds the fixed key lists,
 * and tells whether a macro was edited or still lacks something. The code names are expanded from
 * the same list that declares the enumeration, so the two cannot drift apart. A caption looks in
 * the exception table first and falls back to the shortened system name. An identity read from a
 * record is tried as a key code, then as an extra key. The key lists are built on first use and
 * handed out by reference afterwards.
 */
#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorvel {
namespace {

struct NamedCode {
    KeyCode code;
    std::string_view name;
};

constexpr std::array kNamedCodes{
#define QUORVEL_KPX_KEY_CODE_NAME(name, value) NamedCode{KeyCode::name, #name},
    QUORVEL_KPX_KEY_CODES(QUORVEL_KPX_KEY_CODE_NAME)
#undef QUORVEL_KPX_KEY_CODE_NAME
};

// The keys whose text is a sign or a word of its own rather than the name without its prefix.
constexpr std::array<std::pair<KeyCode, std::string_view>, 35> kDisplayNameExceptions{{
    {KeyCode::kVK_ANSI_Equal, "="},
    {KeyCode::kVK_ANSI_Minus, "-"},
    {KeyCode::kVK_ANSI_RightBracket, "]"},
    {KeyCode::kVK_ANSI_LeftBracket, "["},
    {KeyCode::kVK_ANSI_Quote, "'"},
    {KeyCode::kVK_ANSI_Semicolon, ";"},
    {KeyCode::kVK_ANSI_Backslash, "\\"},
    {KeyCode::kVK_ANSI_Comma, ","},
    {KeyCode::kVK_ANSI_Slash, "/"},
    {KeyCode::kVK_ANSI_Period, "."},
    {KeyCode::kVK_ANSI_Grave, "`"},
    {KeyCode::kVK_ANSI_KeypadDecimal, "."},
    {KeyCode::kVK_ANSI_KeypadMultiply, "*"},
    {KeyCode::kVK_ANSI_KeypadPlus, "+"},
    {KeyCode::kVK_ANSI_KeypadClear, ""},
    {KeyCode::kVK_ANSI_KeypadDivide, "/"},
    {KeyCode::kVK_ANSI_KeypadEnter, "Return"},
    {KeyCode::kVK_ANSI_KeypadMinus, "-"},
    {KeyCode::kVK_ANSI_KeypadEquals, "="},
    {KeyCode::kVK_Escape, "Esc"},
    {KeyCode::kVK_CapsLock, "Caps Lock"},
    {KeyCode::kVK_Control, "Ctrl"},
    {KeyCode::kVK_RightCommand, "Command"},
    {KeyCode::kVK_RightShift, "Shift"},
    {KeyCode::kVK_RightOption, "Option"},
    {KeyCode::kVK_RightControl, "Control"},
    {KeyCode::kVK_Function, "Fn"},
    {KeyCode::kVK_ContextualMenu, "Menu"},
    {KeyCode::kVK_PageUp, "PgUp"},
    {KeyCode::kVK_ForwardDelete, "Del"},
    {KeyCode::kVK_PageDown, "PgDn"},
    {KeyCode::kVK_LeftArrow, "Left Arrow"},
    {KeyCode::kVK_RightArrow, "Right Arrow"},
    {KeyCode::kVK_DownArrow, "Down Arrow"},
    {KeyCode::kVK_UpArrow, "Up Arrow"},
}};

// The codes a named case stands for that the Pallix keyboard does not have.
constexpr std::array kKeysNotOnTheKeyboard{
    KeyCode::kVK_ANSI_KeypadDecimal,
    KeyCode::kVK_ANSI_KeypadMultiply,
    KeyCode::kVK_ANSI_KeypadPlus,
    KeyCode::kVK_ANSI_KeypadClear,
    KeyCode::kVK_ANSI_KeypadDivide,
    KeyCode::kVK_ANSI_KeypadEnter,
    KeyCode::kVK_ANSI_KeypadMinus,
    KeyCode::kVK_ANSI_KeypadEquals,
    KeyCode::kVK_ANSI_Keypad0,
    KeyCode::kVK_ANSI_Keypad1,
    KeyCode::kVK_ANSI_Keypad2,
    KeyCode::kVK_ANSI_Keypad3,
    KeyCode::kVK_ANSI_Keypad4,
    KeyCode::kVK_ANSI_Keypad5,
    KeyCode::kVK_ANSI_Keypad6,
    KeyCode::kVK_ANSI_Keypad7,
    KeyCode::kVK_ANSI_Keypad8,
    KeyCode::kVK_ANSI_Keypad9,
    KeyCode::kVK_RightCommand,
    KeyCode::kVK_F17,
    KeyCode::kVK_VolumeUp,
    KeyCode::kVK_VolumeDown,
    KeyCode::kVK_Mute,
    KeyCode::kVK_F18,
    KeyCode::kVK_F19,
    KeyCode::kVK_F20,
    KeyCode::kVK_F16,
    KeyCode::kVK_ISO_Section,
    KeyCode::kVK_JIS_Yen,
    KeyCode::kVK_JIS_Underscore,
    KeyCode::kVK_JIS_KeypadComma,
    KeyCode::kVK_JIS_Eisu,
    KeyCode::kVK_JIS_Kana,
};

// A named code counts as present unless it is listed as missing. A code added to the header's list
// therefore joins standardKeys() and shifts the keys after it until it is listed here too. Today
// 120 named codes less 33 listed ones leave 87.
bool isOnTheKeyboard(KeyCode code) {
    return std::find(kKeysNotOnTheKeyboard.begin(), kKeysNotOnTheKeyboard.end(), code) ==
           kKeysNotOnTheKeyboard.end();
}

std::string_view extraKeyName(KPX_ExtraKeyPos key) {
    // Indexed by the distance from m0, so the order must follow the enumeration, and a value
    // outside the six would read past the array.
    constexpr std::array<std::string_view, 6> names{"m0", "m1", "m2", "m3", "m4", "m5"};
    return names[static_cast<std::size_t>(extraKeyIndex(key))];
}

}  // namespace

std::optional<KeyCode> keyCodeFromRawValue(std::int64_t raw) {
    return enumFromRawValue<KeyCode>(raw);
}

std::optional<std::string_view> keyCodeName(KeyCode code) {
    for (const NamedCode& named : kNamedCodes) {
        if (named.code == code) {
            return named.name;
        }
    }
    return std::nullopt;
}

std::string displayName(KeyCode code) {
    // The exceptions must come first: kVK_ANSI_KeypadEnter is to read "Return", while the prefix
    // rules below would make "Enter" of it.
    for (const auto& [exception, text] : kDisplayNameExceptions) {
        if (exception == code) {
            return std::string(text);
        }
    }
    const std::optional<std::string_view> name = keyCodeName(code);
    if (!name) {
        return {};
    }
    std::string_view text = *name;
    constexpr std::string_view keypad = "kVK_ANSI_Keypad";
    // Tested before the general prefixes, because "kVK_ANSI_" matches these names as well and
    // would turn kVK_ANSI_Keypad7 into "Keypad7" instead of "7".
    if (text.starts_with(keypad)) {
        // Only the digits are left here: the other keypad keys are exceptions.
        return std::string(text.substr(keypad.size()));
    }
    // "kVK_" has to stay last, since the other three begin with it: tried first, it would leave
    // "ANSI_A" of kVK_ANSI_A. The break keeps a second prefix from being cut.
    for (const std::string_view prefix : {"kVK_ANSI_", "kVK_JIS_", "kVK_ISO_", "kVK_"}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            break;
        }
    }
    return std::string(text);
}

std::optional<KPX_KeyPos> KPX_KeyPos::fromKeyId(std::int64_t keyId) {
    // The named codes end at 126 and the extra keys start at 15794310, so the order of the two
    // attempts does not affect the result. 15794312 fails here and becomes m2 below; 127 fails
    // both.
    if (const std::optional<KeyCode> code = keyCodeFromRawValue(keyId)) {
        return standard(*code);
    }
    if (const std::optional<KPX_ExtraKeyPos> key = enumFromRawValue<KPX_ExtraKeyPos>(keyId)) {
        return extra(*key);
    }
    return std::nullopt;
}

const std::vector<KPX_KeyPos>& KPX_KeyPos::standardKeys() {
    // A local static is initialised once, even with several threads calling, so the returned
    // reference stays valid and its order fixed for the rest of the run.
    static const std::vector<KPX_KeyPos> keys = [] {
        std::vector<KPX_KeyPos> list;
        for (const KeyCode code : allCasesOf(KeyCode{})) {
            if (isOnTheKeyboard(code)) {
                list.push_back(standard(code));
            }
        }
        return list;
    }();
    return keys;
}

const std::vector<KPX_KeyPos>& KPX_KeyPos::extraKeys() {
    static const std::vector<KPX_KeyPos> keys = [] {
        std::vector<KPX_KeyPos> list;
        for (const KPX_ExtraKeyPos key : allCasesOf(KPX_ExtraKeyPos{})) {
            list.push_back(extra(key));
        }
        return list;
    }();
    return keys;
}

const std::vector<KPX_KeyPos>& KPX_KeyPos::allKeys() {
    static const std::vector<KPX_KeyPos> keys = [] {
        // Starts from a copy of the standard list, which puts the standard keys at positions 0 to
        // 86 and M0 to M5 at 87 to 92.
        std::vector<KPX_KeyPos> list = standardKeys();
        list.insert(list.end(), extraKeys().begin(), extraKeys().end());
        return list;
    }();
    return keys;
}

// The variant holds one of two kinds, so exactly one of keyCode() and extraKey() has a value for a
// given key.
std::optional<KeyCode> KPX_KeyPos::keyCode() const {
    if (const auto* code = std::get_if<KeyCode>(&key_)) {
        return *code;
    }
    return std::nullopt;
}

std::optional<KPX_ExtraKeyPos> KPX_KeyPos::extraKey() const {
    if (const auto* key = std::get_if<KPX_ExtraKeyPos>(&key_)) {
        return *key;
    }
    return std::nullopt;
}

std::string KPX_KeyPos::description() const {
    if (const std::optional<KPX_ExtraKeyPos> key = extraKey()) {
        return "额外按键，Type:" + std::string(extraKeyName(*key));
    }
    // The extra keys have returned above, so the variant holds a key code here and the optional
    // can be dereferenced.
    const KeyCode code = *keyCode();
    // KeyCode can carry a number without a name, such as 52; the log then shows the number itself.
    const std::optional<std::string_view> name = keyCodeName(code);
    return "标准按键，Code:" +
           (name ? std::string(*name) : std::to_string(static_cast<std::int64_t>(code)));
}

std::string KPX_KeyPos::caption() const {
    if (const std::optional<KPX_ExtraKeyPos> key = extraKey()) {
        return "M" + std::to_string(extraKeyIndex(*key));
    }
    return displayName(*keyCode());
}

std::string describeKeys(const std::vector<KPX_KeyPos>& keys) {
    std::string text = "[";
    // The separator goes before each element but the first, so an empty list gives "[]".
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += keys[i].description();
    }
    return text + "]";
}

// With a single scene the argument does not matter. The text must stay equal to the one
// usageSceneFromRawValue() accepts, or a written scene could not be read back.
std::string_view rawValue(KPX_UsageScene /*scene*/) {
    return "default";
}

std::optional<KPX_UsageScene> usageSceneFromRawValue(std::string_view raw) {
    if (raw == "default") {
        return KPX_UsageScene::defaultScene;
    }
    return std::nullopt;
}

// The id is not compared. The step counts are compared before the loop, which is what allows it to
// index both lists with the same i.
bool KPX_Macro::hasChanges(const KPX_Macro& original) const {
    if (name != original.name || type != original.type || delay != original.delay ||
        keys.size() != original.keys.size()) {
        return true;
    }
    // Steps are compared by position, so swapping two different steps counts as a change.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].isKeyUp != original.keys[i].isKeyUp ||
            keys[i].keyCode != original.keys[i].keyCode) {
            return true;
        }
    }
    return false;
}

// Type and delay are tested for presence, not for value: type 0 (noRepeat) and a delay of 0 both
// count as given.
bool KPX_Macro::isIncomplete() const {
    return name.empty() || !type || !delay || keys.empty();
}

}  // namespace quorvel

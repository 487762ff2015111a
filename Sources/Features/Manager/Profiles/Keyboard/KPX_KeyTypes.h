#pragma once

// The keyboard vocabulary that the keyboard profile records store: key identities, the key
// functions bound to keys, the macros, and the small enumerations the keyboard screens share.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Device/Common/EnumCases.h"
#include "Shared/Bridge/ZentrikAppKitTypes.h"

namespace quorvel {

// The macOS virtual key codes under their system names, in the order the system declares them
// (not the numeric order: the keyboard's key list follows this order).
// clang-format off
#define QUORVEL_KPX_KEY_CODES(X)                                                               \
    X(kVK_ANSI_A, 0) X(kVK_ANSI_S, 1) X(kVK_ANSI_D, 2) X(kVK_ANSI_F, 3) X(kVK_ANSI_H, 4)       \
    X(kVK_ANSI_G, 5) X(kVK_ANSI_Z, 6) X(kVK_ANSI_X, 7) X(kVK_ANSI_C, 8) X(kVK_ANSI_V, 9)       \
    X(kVK_ANSI_B, 11) X(kVK_ANSI_Q, 12) X(kVK_ANSI_W, 13) X(kVK_ANSI_E, 14)                    \
    X(kVK_ANSI_R, 15) X(kVK_ANSI_Y, 16) X(kVK_ANSI_T, 17) X(kVK_ANSI_1, 18)                    \
    X(kVK_ANSI_2, 19) X(kVK_ANSI_3, 20) X(kVK_ANSI_4, 21) X(kVK_ANSI_6, 22)                    \
    X(kVK_ANSI_5, 23) X(kVK_ANSI_Equal, 24) X(kVK_ANSI_9, 25) X(kVK_ANSI_7, 26)                \
    X(kVK_ANSI_Minus, 27) X(kVK_ANSI_8, 28) X(kVK_ANSI_0, 29) X(kVK_ANSI_RightBracket, 30)     \
    X(kVK_ANSI_O, 31) X(kVK_ANSI_U, 32) X(kVK_ANSI_LeftBracket, 33) X(kVK_ANSI_I, 34)          \
    X(kVK_ANSI_P, 35) X(kVK_ANSI_L, 37) X(kVK_ANSI_J, 38) X(kVK_ANSI_Quote, 39)                \
    X(kVK_ANSI_K, 40) X(kVK_ANSI_Semicolon, 41) X(kVK_ANSI_Backslash, 42)                      \
    X(kVK_ANSI_Comma, 43) X(kVK_ANSI_Slash, 44) X(kVK_ANSI_N, 45) X(kVK_ANSI_M, 46)            \
    X(kVK_ANSI_Period, 47) X(kVK_ANSI_Grave, 50) X(kVK_ANSI_KeypadDecimal, 65)                 \
    X(kVK_ANSI_KeypadMultiply, 67) X(kVK_ANSI_KeypadPlus, 69) X(kVK_ANSI_KeypadClear, 71)      \
    X(kVK_ANSI_KeypadDivide, 75) X(kVK_ANSI_KeypadEnter, 76) X(kVK_ANSI_KeypadMinus, 78)       \
    X(kVK_ANSI_KeypadEquals, 81) X(kVK_ANSI_Keypad0, 82) X(kVK_ANSI_Keypad1, 83)               \
    X(kVK_ANSI_Keypad2, 84) X(kVK_ANSI_Keypad3, 85) X(kVK_ANSI_Keypad4, 86)                    \
    X(kVK_ANSI_Keypad5, 87) X(kVK_ANSI_Keypad6, 88) X(kVK_ANSI_Keypad7, 89)                    \
    X(kVK_ANSI_Keypad8, 91) X(kVK_ANSI_Keypad9, 92) X(kVK_Return, 36) X(kVK_Tab, 48)           \
    X(kVK_Space, 49) X(kVK_Delete, 51) X(kVK_Escape, 53) X(kVK_Command, 55) X(kVK_Shift, 56)   \
    X(kVK_CapsLock, 57) X(kVK_Option, 58) X(kVK_Control, 59) X(kVK_RightCommand, 54)           \
    X(kVK_RightShift, 60) X(kVK_RightOption, 61) X(kVK_RightControl, 62) X(kVK_Function, 63)   \
    X(kVK_F17, 64) X(kVK_VolumeUp, 72) X(kVK_VolumeDown, 73) X(kVK_Mute, 74) X(kVK_F18, 79)    \
    X(kVK_F19, 80) X(kVK_F20, 90) X(kVK_F5, 96) X(kVK_F6, 97) X(kVK_F7, 98) X(kVK_F3, 99)      \
    X(kVK_F8, 100) X(kVK_F9, 101) X(kVK_F11, 103) X(kVK_F13, 105) X(kVK_F16, 106)              \
    X(kVK_F14, 107) X(kVK_F10, 109) X(kVK_ContextualMenu, 110) X(kVK_F12, 111)                 \
    X(kVK_F15, 113) X(kVK_Help, 114) X(kVK_Home, 115) X(kVK_PageUp, 116)                       \
    X(kVK_ForwardDelete, 117) X(kVK_F4, 118) X(kVK_End, 119) X(kVK_F2, 120)                    \
    X(kVK_PageDown, 121) X(kVK_F1, 122) X(kVK_LeftArrow, 123) X(kVK_RightArrow, 124)           \
    X(kVK_DownArrow, 125) X(kVK_UpArrow, 126) X(kVK_ISO_Section, 10) X(kVK_JIS_Yen, 93)        \
    X(kVK_JIS_Underscore, 94) X(kVK_JIS_KeypadComma, 95) X(kVK_JIS_Eisu, 102)                  \
    X(kVK_JIS_Kana, 104)
// clang-format on

// A macOS virtual key code (the key's position on an ANSI keyboard); the raw value is the code.
// Every code is a value of the type; the named cases are the codes the system names.
enum class KeyCode : std::int64_t {
#define QUORVEL_KPX_KEY_CODE_CASE(name, value) name = (value),
    QUORVEL_KPX_KEY_CODES(QUORVEL_KPX_KEY_CODE_CASE)
#undef QUORVEL_KPX_KEY_CODE_CASE
};

// The named codes in declaration order.
constexpr auto allCasesOf(KeyCode) {
    return std::array{
#define QUORVEL_KPX_KEY_CODE_VALUE(name, value) KeyCode::name,
        QUORVEL_KPX_KEY_CODES(QUORVEL_KPX_KEY_CODE_VALUE)
#undef QUORVEL_KPX_KEY_CODE_VALUE
    };
}
// The named code of a raw value; none for a code the system does not name.
std::optional<KeyCode> keyCodeFromRawValue(std::int64_t raw);
// The system's name of a code ("kVK_ANSI_A"); none for a code without a name.
std::optional<std::string_view> keyCodeName(KeyCode code);
// The English text shown for a key: the name without its "kVK_ANSI_", "kVK_JIS_", "kVK_ISO_" or
// "kVK_" prefix, only the digit of a keypad digit, and signs or short words for the rest ("=",
// "Esc", "PgUp"). Left and right twins are not told apart. Empty for a code without a name.
std::string displayName(KeyCode code);

// The six extra keys M0 to M5; the raw value is the key's id.
enum class KPX_ExtraKeyPos : std::int64_t {
    m0 = 15794310,
    m1 = 15794311,
    m2 = 15794312,
    m3 = 15794313,
    m4 = 15794314,
    m5 = 15794315,
};
constexpr auto allCasesOf(KPX_ExtraKeyPos) {
    using K = KPX_ExtraKeyPos;
    return std::array{K::m0, K::m1, K::m2, K::m3, K::m4, K::m5};
}
// 0 for m0 ... 5 for m5.
inline int extraKeyIndex(KPX_ExtraKeyPos key) {
    return static_cast<int>(enumRawValue(key) - enumRawValue(KPX_ExtraKeyPos::m0));
}

// One key of the keyboard: a standard key or an extra key.
class KPX_KeyPos {
  public:
    static KPX_KeyPos standard(KeyCode code) { return KPX_KeyPos(code); }
    static KPX_KeyPos extra(KPX_ExtraKeyPos key) { return KPX_KeyPos(key); }
    // The key of an identity: a named key code, else an extra key; none for anything else.
    static std::optional<KPX_KeyPos> fromKeyId(std::int64_t keyId);

    // The keyboard's 93 keys in their fixed order: the 87 standard keys (the named codes in
    // declaration order, without the keypad, the right Command key, F16 to F20, the volume keys
    // and the ISO and JIS keys), then M0 to M5.
    static const std::vector<KPX_KeyPos>& allKeys();
    static const std::vector<KPX_KeyPos>& standardKeys();
    static const std::vector<KPX_KeyPos>& extraKeys();

    // The identity the profile records store: the key code for a standard key, the extra key's
    // raw value (15794310 + its index) for an extra key. The two ranges never overlap.
    std::int64_t keyId() const {
        return std::visit([](auto key) { return static_cast<std::int64_t>(key); }, key_);
    }
    bool isExtra() const { return std::holds_alternative<KPX_ExtraKeyPos>(key_); }
    std::optional<KeyCode> keyCode() const;
    std::optional<KPX_ExtraKeyPos> extraKey() const;

    // For log lines: "标准按键，Code:kVK_ANSI_A" or "额外按键，Type:m0".
    std::string description() const;
    // What the screens write for the key: "M0" to "M5" for an extra key, else its display name.
    std::string caption() const;

    friend bool operator==(const KPX_KeyPos&, const KPX_KeyPos&) = default;

  private:
    explicit KPX_KeyPos(std::variant<KeyCode, KPX_ExtraKeyPos> key) : key_(key) {}
    std::variant<KeyCode, KPX_ExtraKeyPos> key_;
};

// "[description, description]", for log lines.
std::string describeKeys(const std::vector<KPX_KeyPos>& keys);

// Anything a key or a dynamic-keystroke phase can be given: a fixed function or a macro. Its code
// is what a profile stores.
class KPX_KeyFunc {
  public:
    virtual ~KPX_KeyFunc() = default;
    virtual std::int64_t code() const = 0;
    // Macros are stored under their own field (macroId) rather than as a function code.
    virtual bool isMacro() const { return false; }
};

// The dynamic-keystroke phases; the raw value is what KPX_DKSPhaseProfile.phaseValue stores.
enum class KPX_DKSPhase : std::int64_t {
    partialPress = 0,
    fullPress = 1,
    partialRelease = 2,
    fullRelease = 3,
};
constexpr auto allCasesOf(KPX_DKSPhase) {
    using P = KPX_DKSPhase;
    return std::array{P::partialPress, P::fullPress, P::partialRelease, P::fullRelease};
}

// How a macro repeats; the raw value is what the macro record stores.
enum class KPX_MacroType : std::int64_t {
    noRepeat = 0,
    repeatWhilePressed = 1,
    repeatUntilPressedAgain = 2,
};
constexpr auto allCasesOf(KPX_MacroType) {
    using T = KPX_MacroType;
    return std::array{T::noRepeat, T::repeatWhilePressed, T::repeatUntilPressedAgain};
}

// The only scene a mapping is made for; its raw value is the text "default".
enum class KPX_UsageScene { defaultScene };
std::string_view rawValue(KPX_UsageScene scene);
std::optional<KPX_UsageScene> usageSceneFromRawValue(std::string_view raw);

// The only key action a mapping binds.
enum class KPX_KeyAction : std::int64_t { tap1x = 0 };
constexpr auto allCasesOf(KPX_KeyAction) {
    return std::array{KPX_KeyAction::tap1x};
}

// The switch features, in the order the switch page lists them.
enum class KPX_SwitchFeature {
    actuationPoint,
    rapidTrigger,
    dynamicKeystroke,
    multikeyInteractions
};
constexpr auto allCasesOf(KPX_SwitchFeature) {
    using F = KPX_SwitchFeature;
    return std::array{F::actuationPoint, F::rapidTrigger, F::dynamicKeystroke,
                      F::multikeyInteractions};
}

// A keyboard macro: a named sequence of key presses and releases with a repeat type and a delay,
// kept in the application's macro list (KPX_MacroStore). Its id is also its function code.
class KPX_Macro : public KPX_KeyFunc {
  public:
    // The id of the list's add entry, which is never stored.
    static constexpr std::int64_t addEntryId = -1;

    explicit KPX_Macro(std::int64_t macroId = addEntryId) : id(macroId) {}

    std::int64_t id;
    std::string name;
    // A raw value of KPX_MacroType.
    std::optional<std::int64_t> type;
    std::optional<std::int64_t> delay;
    // The recorded steps, in order.
    std::vector<ZentrikAppKitKeyInfo> keys;

    std::int64_t code() const override { return id; }
    bool isMacro() const override { return true; }
    bool isAddEntry() const { return id == addEntryId; }

    // Whether a working copy differs from the macro it was copied from: name, type, delay, or the
    // press state or key code of a step. What a step typed does not count.
    bool hasChanges(const KPX_Macro& original) const;
    // Whether the macro may not be saved yet: no name, no type, no delay or no step.
    bool isIncomplete() const;
};

}  // namespace quorvel

template <>
struct std::hash<quorvel::KPX_KeyPos> {
    std::size_t operator()(const quorvel::KPX_KeyPos& key) const noexcept {
        const std::size_t kind = key.isExtra() ? 1 : 0;
        return std::hash<std::int64_t>{}(key.keyId()) * 31 + kind;
    }
};

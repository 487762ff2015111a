#pragma once

// The keyboard vocabulary that the keyboard profile records store: key identities, the key
// functions bound to keys, and the dynamic-keystroke phases. The keyboard screens build their
// catalogue and key tables on these.

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "Device/Common/EnumCases.h"

namespace quorvel {

// A macOS virtual key code (the key's position on an ANSI keyboard); the raw value is the code.
// Every code is a value of the type; the keyboard screens name the keys they draw.
enum class KeyCode : std::int64_t {};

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

// One key of the keyboard: a standard key or an extra key.
class KPX_KeyPos {
  public:
    static KPX_KeyPos standard(KeyCode code) { return KPX_KeyPos(code); }
    static KPX_KeyPos extra(KPX_ExtraKeyPos key) { return KPX_KeyPos(key); }

    // The identity the profile records store: the key code for a standard key, the extra key's
    // raw value (15794310 + its index) for an extra key. The two ranges never overlap.
    std::int64_t keyId() const {
        return std::visit([](auto key) { return static_cast<std::int64_t>(key); }, key_);
    }
    bool isExtra() const { return std::holds_alternative<KPX_ExtraKeyPos>(key_); }

    friend bool operator==(const KPX_KeyPos&, const KPX_KeyPos&) = default;

  private:
    explicit KPX_KeyPos(std::variant<KeyCode, KPX_ExtraKeyPos> key) : key_(key) {}
    std::variant<KeyCode, KPX_ExtraKeyPos> key_;
};

// Anything a key or a dynamic-keystroke phase can be given: a fixed function or a macro. Its code
// is what a profile stores.
class KPX_KeyFunc {
  public:
    virtual ~KPX_KeyFunc() = default;
    virtual std::int64_t code() const = 0;
    // Macros are stored under their own field (macroId) rather than as a function code.
    virtual bool isMacro() const { return false; }
};

// A keyboard macro; its id is also its code.
class KPX_Macro : public KPX_KeyFunc {
  public:
    explicit KPX_Macro(std::int64_t macroId = -1) : id(macroId) {}
    std::int64_t id;

    std::int64_t code() const override { return id; }
    bool isMacro() const override { return true; }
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

}  // namespace quorvel

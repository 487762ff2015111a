#pragma once

// Everything a keyboard key or a dynamic-keystroke phase can be given: 52 fixed functions in seven
// groups and, as an eighth group, the user's macros. A function's code is what the profiles
// store; the fixed codes run from 0xF000 to 0xF609 (high byte the group, low byte the index in
// the group), macro ids from 0xFF0000, and the macros' add entry is -1, so a code names at most
// one function.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"

namespace quorvel {

// A text of the screens: its translation id and its English text.
struct KPX_Text {
    std::string_view key;
    std::string_view english;
    friend bool operator==(const KPX_Text&, const KPX_Text&) = default;
};

enum class KPX_KeyFuncGroup : std::int64_t {
    input = 0,
    media = 1,
    browser = 2,
    system = 3,
    shortcuts = 4,
    quickLaunch = 5,
    lighting = 6,
    macros = 7,
};
constexpr auto allCasesOf(KPX_KeyFuncGroup) {
    using G = KPX_KeyFuncGroup;
    return std::array{G::input,     G::media,       G::browser,  G::system,
                      G::shortcuts, G::quickLaunch, G::lighting, G::macros};
}
KPX_Text groupTitle(KPX_KeyFuncGroup group);

using KPX_KeyFuncPtr = std::shared_ptr<const KPX_KeyFunc>;

// One fixed function of the catalogue.
class KPX_FixedKeyFunc final : public KPX_KeyFunc {
  public:
    struct Entry {
        std::string_view caseName;
        KPX_Text title;
    };

    KPX_FixedKeyFunc(KPX_KeyFuncGroup group, std::int64_t code, const Entry& entry)
        : group_(group), code_(code), entry_(&entry) {}

    std::int64_t code() const override { return code_; }
    KPX_KeyFuncGroup group() const { return group_; }
    std::string_view caseName() const { return entry_->caseName; }
    const KPX_Text& title() const { return entry_->title; }

    friend bool operator==(const KPX_FixedKeyFunc& a, const KPX_FixedKeyFunc& b) {
        return a.code_ == b.code_;
    }

  private:
    KPX_KeyFuncGroup group_;
    std::int64_t code_;
    const Entry* entry_;
};

// The functions of one group: the catalogue's fixed entries of that group.
using KPX_KeyFuncsInput = KPX_FixedKeyFunc;
using KPX_KeyFuncsMedia = KPX_FixedKeyFunc;
using KPX_KeyFuncsBrowser = KPX_FixedKeyFunc;
using KPX_KeyFuncsSystem = KPX_FixedKeyFunc;
using KPX_KeyFuncsShortcuts = KPX_FixedKeyFunc;
using KPX_KeyFuncsQuickLaunch = KPX_FixedKeyFunc;
using KPX_KeyFuncsLighting = KPX_FixedKeyFunc;

// The first code of a fixed group (0xF000 for input ... 0xF600 for lighting); none for macros.
std::optional<std::int64_t> groupBase(KPX_KeyFuncGroup group);
// The fixed function of a group with that code (its raw value); none outside the group's range
// and for the macros group.
std::shared_ptr<const KPX_FixedKeyFunc> fixedKeyFunc(KPX_KeyFuncGroup group, std::int64_t code);
// The group's functions in order; for the macros group `macros` followed by the add entry.
std::vector<KPX_KeyFuncPtr> groupFuncs(KPX_KeyFuncGroup group,
                                       const std::vector<KPX_Macro>& macros);
// The function a stored code names, searched through every group in order (the macros being
// `macros` and the add entry); none when no function has that code.
KPX_KeyFuncPtr keyFuncForCode(std::int64_t code, const std::vector<KPX_Macro>& macros);

// The macros list's last entry, which opens the editor for a new macro; its title is the text
// kMacroAddEntryTitle.
const std::shared_ptr<const KPX_Macro>& addMacroEntry();
inline constexpr KPX_Text kMacroAddEntryTitle{"kpx_macro_add", "+"};

// For log lines: a fixed function's English title, a macro's id.
std::string describeKeyFunc(const KPX_KeyFunc& func);

}  // namespace quorvel

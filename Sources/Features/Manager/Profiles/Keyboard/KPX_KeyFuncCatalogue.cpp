/*
 * Translates between numeric key-function codes and the function objects that carry their titles.
 * Fixed functions live in constant tables, one per group, and a code is worked out from the
 * group's base and the table position instead of being stored. Macros have no table: they come
 * from the caller's list and are matched by id, with one shared extra entry for adding a macro.
 * Listing a group and looking up a code use the same tables and bases, so a code produced by one
 * is understood by the other.
 */
#include "Features/Manager/Profiles/Keyboard/KPX_KeyFuncCatalogue.h"

#include <span>

namespace quorvel {
namespace {

using Entry = KPX_FixedKeyFunc::Entry;

// The functions of each fixed group, in order: code = group base + index. The English texts are
// spelled as the device's documentation spells them.
constexpr std::array<Entry, 6> kInput{{
    {"winLock", {"kpx_key_func_win_lock", "Win Lock"}},
    {"leftClick", {"kpx_key_func_left_click", "Left Click"}},
    {"rightClick", {"kpx_key_func_right_click", "Right Click"}},
    {"middleClick", {"kpx_key_func_middle_click", "Middle Click"}},
    {"repidClick", {"kpx_key_func_repid_click", "Repid Click"}},
    {"disableBtn", {"kpx_key_func_disable_button", "Disable Button"}},
}};
// Position decides the code: "mute" at index 5 is the group base + 5. Inserting or reordering rows
// shifts the codes after them, so codes already stored would turn into other functions. New rows
// belong at the end.
constexpr std::array<Entry, 6> kMedia{{
    {"play", {"kpx_key_func_media_play", "Play"}},
    {"previousTrack", {"kpx_key_func_media_previous_track", "Previous Track"}},
    {"nextTrack", {"kpx_key_func_media_next_track", "Next Track"}},
    {"volUp", {"kpx_key_func_media_vol_up", "Volume Up"}},
    {"volDown", {"kpx_key_func_media_vol_down", "Volume Down"}},
    {"mute", {"kpx_key_func_media_mute", "Mute"}},
}};
constexpr std::array<Entry, 6> kBrowser{{
    {"home", {"kpx_key_func_browser_home", "Browser Home"}},
    {"forward", {"kpx_key_func_browser_forward", "Browser Forward"}},
    {"back", {"kpx_key_func_browser_back", "Browser Back"}},
    {"stop", {"kpx_key_func_browser_stop", "Browser Stop"}},
    {"refresh", {"kpx_key_func_browser_refresh", "Browser Refresh"}},
    {"search", {"kpx_key_func_browser_search", "Browser Search"}},
}};
constexpr std::array<Entry, 9> kSystem{{
    {"taskManager", {"kpx_key_func_task_manager", "Task Manager"}},
    {"showDesktop", {"kpx_key_func_show_desktop", "Show Desktop"}},
    {"taskView", {"kpx_key_func_task_view", "Task View"}},
    {"switchWindows", {"kpx_key_func_switch_windows", "Switch Windows"}},
    {"closeWindow", {"kpx_key_func_close_window", "Close Window"}},
    {"screenshot", {"kpx_key_func_screenshot", "Screenshot"}},
    {"snipTool", {"kpx_key_func_snip_tool", "Snip Tool"}},
    {"runCommand", {"kpx_key_func_run_command", "Run Command"}},
    {"lockPC", {"kpx_key_func_lock_pc", "Lock PC"}},
}};
constexpr std::array<Entry, 9> kShortcuts{{
    {"cut", {"kpx_key_func_cut", "Cut"}},
    {"copy", {"kpx_key_func_copy", "Copy"}},
    {"paste", {"kpx_key_func_paste", "Paste"}},
    {"undo", {"kpx_key_func_undo", "Undo"}},
    {"redo", {"kpx_key_func_redo", "Redo"}},
    {"save", {"kpx_key_func_save", "Save"}},
    {"print", {"kpx_key_func_print", "Print"}},
    {"selectAll", {"kpx_key_func_select_all", "Select All"}},
    {"find", {"kpx_key_func_find", "Find"}},
}};
// The longest table, with offsets 0 to 9. Bases lie 0x100 apart, so a table can grow to 256 rows
// before its codes run into the next group's.
constexpr std::array<Entry, 10> kQuickLaunch{{
    {"pc", {"kpx_key_func_pc", "PC"}},
    {"calculator", {"kpx_key_func_calculator", "Calculator"}},
    {"email", {"kpx_key_func_email", "Email"}},
    {"settings", {"kpx_key_func_settings", "Settings"}},
    {"startMenu", {"kpx_key_func_start_menu", "Start Menu"}},
    {"gameBar", {"kpx_key_func_game_bar", "Game Bar"}},
    {"screenRecord", {"kpx_key_func_screen_record", "Screen Record"}},
    {"castMenu", {"kpx_key_func_cast_menu", "Cast Menu"}},
    {"magnifier", {"kpx_key_func_magnifier", "Magnifier"}},
    {"startLinks", {"kpx_key_func_start_links", "Start Links"}},
}};
constexpr std::array<Entry, 6> kLighting{{
    {"nextLightingMode", {"kpx_key_func_nextLighting_mode", "Next Lighting Mode"}},
    {"previousLightingMode", {"kpx_key_func_previous_lighting_mode", "Previous Lighting Mode"}},
    {"brightnessUp", {"kpx_key_func_brightness_up", "Brightness Up"}},
    {"brightnessDown", {"kpx_key_func_brightness_down", "Brightness Down"}},
    {"speedUp", {"kpx_key_func_speed_up", "Speed Up"}},
    {"speedDown", {"kpx_key_func_speed_down", "Speed Down"}},
}};

// The returned span points into the constant tables above, so it stays valid for the whole run.
std::span<const Entry> entries(KPX_KeyFuncGroup group) {
    switch (group) {
        case KPX_KeyFuncGroup::input:
            return kInput;
        case KPX_KeyFuncGroup::media:
            return kMedia;
        case KPX_KeyFuncGroup::browser:
            return kBrowser;
        case KPX_KeyFuncGroup::system:
            return kSystem;
        case KPX_KeyFuncGroup::shortcuts:
            return kShortcuts;
        case KPX_KeyFuncGroup::quickLaunch:
            return kQuickLaunch;
        case KPX_KeyFuncGroup::lighting:
            return kLighting;
        // Macros are the caller's data, so there is no table to view.
        case KPX_KeyFuncGroup::macros:
            return {};
    }
    return {};
}

}  // namespace

KPX_Text groupTitle(KPX_KeyFuncGroup group) {
    switch (group) {
        case KPX_KeyFuncGroup::input:
            return {"kpx_key_func_group_input", "Input"};
        case KPX_KeyFuncGroup::media:
            return {"kpx_key_func_group_media", "Media"};
        case KPX_KeyFuncGroup::browser:
            return {"kpx_key_func_group_browser", "Browser"};
        case KPX_KeyFuncGroup::system:
            return {"kpx_key_func_group_system", "System"};
        case KPX_KeyFuncGroup::shortcuts:
            return {"kpx_key_func_group_shortcuts", "Shortcuts"};
        case KPX_KeyFuncGroup::quickLaunch:
            return {"kpx_key_func_group_quickLaunch", "Quick Launch"};
        case KPX_KeyFuncGroup::lighting:
            return {"kpx_key_func_group_lighting", "Lighting"};
        case KPX_KeyFuncGroup::macros:
            return {"kpx_key_func_group_macros", "Macros"};
    }
    // Reached just for a value outside the enumerators, which gets an empty text.
    return {};
}

// Macros get no base because their codes are their own ids, so callers must check the result or
// rule that group out first.
std::optional<std::int64_t> groupBase(KPX_KeyFuncGroup group) {
    if (group == KPX_KeyFuncGroup::macros) {
        return std::nullopt;
    }
    // A group with raw value 2, for example, starts at 0xF200. The bases follow the enum's raw
    // values, so renumbering the enum changes the codes.
    return 0xF000 + 0x100 * enumRawValue(group);
}

std::shared_ptr<const KPX_FixedKeyFunc> fixedKeyFunc(KPX_KeyFuncGroup group, std::int64_t code) {
    const std::optional<std::int64_t> base = groupBase(group);
    const std::span<const Entry> list = entries(group);
    // The upper bound is exclusive: base 0xF200 with 9 rows accepts 0xF200 to 0xF208. Testing the
    // base first keeps the macros group from dereferencing an empty optional.
    if (!base || code < *base || code >= *base + static_cast<std::int64_t>(list.size())) {
        return nullptr;
    }
    // The range check above guarantees that the difference is a valid, non-negative index.
    return std::make_shared<KPX_FixedKeyFunc>(group, code,
                                              list[static_cast<std::size_t>(code - *base)]);
}

std::vector<KPX_KeyFuncPtr> groupFuncs(KPX_KeyFuncGroup group,
                                       const std::vector<KPX_Macro>& macros) {
    std::vector<KPX_KeyFuncPtr> funcs;
    if (group == KPX_KeyFuncGroup::macros) {
        for (const KPX_Macro& macro : macros) {
            // Each macro is copied, so the result does not depend on the caller's list staying
            // alive or unchanged.
            funcs.push_back(std::make_shared<KPX_Macro>(macro));
        }
        // Added even when there are no macros, so this group's list is never empty; it comes last.
        funcs.push_back(addMacroEntry());
        return funcs;
    }
    // Dereferencing is fine here because macros, the one group without a base, has already
    // returned.
    const std::int64_t base = *groupBase(group);
    const std::span<const Entry> list = entries(group);
    for (std::size_t index = 0; index < list.size(); ++index) {
        funcs.push_back(std::make_shared<KPX_FixedKeyFunc>(
            group, base + static_cast<std::int64_t>(index), list[index]));
    }
    return funcs;
}

KPX_KeyFuncPtr keyFuncForCode(std::int64_t code, const std::vector<KPX_Macro>& macros) {
    // Lookups only happen when stored codes are turned back into functions, so a plain search
    // through every group in order does.
    for (const KPX_KeyFuncGroup group : allCasesOf(KPX_KeyFuncGroup{})) {
        // A null from fixedKeyFunc just means that the code lies outside this group, so the search
        // moves on.
        if (group != KPX_KeyFuncGroup::macros) {
            if (auto fixed = fixedKeyFunc(group, code)) {
                return fixed;
            }
            continue;
        }
        for (const KPX_Macro& macro : macros) {
            // The first match wins if two macros share an id.
            if (macro.id == code) {
                return std::make_shared<KPX_Macro>(macro);
            }
        }
        // Checked after the caller's macros, so a macro holding this id would be returned instead
        // of the add entry.
        if (code == KPX_Macro::addEntryId) {
            return addMacroEntry();
        }
    }
    // An unknown code, such as the id of a macro no longer in the list, gives null, which callers
    // must handle.
    return nullptr;
}

// Built once, on the first call, and shared from then on. The name is set while the object is
// still mutable; afterwards it is reachable only as const.
const std::shared_ptr<const KPX_Macro>& addMacroEntry() {
    static const std::shared_ptr<const KPX_Macro> entry = [] {
        auto macro = std::make_shared<KPX_Macro>(KPX_Macro::addEntryId);
        macro->name = std::string(kMacroAddEntryTitle.english);
        return macro;
    }();
    return entry;
}

std::string describeKeyFunc(const KPX_KeyFunc& func) {
    // The pointer form of dynamic_cast gives null for another type instead of throwing.
    if (const auto* fixed = dynamic_cast<const KPX_FixedKeyFunc*>(&func)) {
        return std::string(fixed->title().english);
    }
    // Whatever is not a fixed function is described as a macro, the add entry included, with its
    // code in decimal: code 12 gives "Macro, ID: 12".
    return "Macro, ID: " + std::to_string(func.code());
}

}  // namespace quorvel

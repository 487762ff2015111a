/*
 * Keeps the fixed catalogue of button functions and looks entries up by group or by stored value.
 * The spans handed out point into static arrays, so callers may keep them. A profile's number
 * becomes an entry through buttonFunc, and the entry or its group then gets its title from the
 * line's text lookup. These lookups rest on the table's layout: a group's entries stand together,
 * values do not repeat, and value 0 exists.
 */
#include "Features/DeviceDetail/Mouse/Common/MouseButtonFunctions.h"

#include <algorithm>
#include <array>
#include <string>

#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"

namespace quorvel {
namespace {

using G = MouseButtonFuncGroup;

// The catalogue, group after group, each group's functions in list order. The mouse group keeps
// "Disable Button" (value 0) last; every other group counts up from its base.
// clang-format off
constexpr std::array<MouseButtonFunc, 45> kFunctions{{
    {G::mouse, 1, "leftClick", "func_left_click", "Left Click"},
    {G::mouse, 2, "rightClick", "func_right_click", "Right Click"},
    {G::mouse, 3, "middleClick", "func_mid_click", "Middle Click"},
    {G::mouse, 4, "forward", "func_forward", "Forward"},
    {G::mouse, 5, "backward", "func_backward", "Backward"},
    {G::mouse, 6, "doubleClick", "func_double_click", "Double Click"},
    {G::mouse, 7, "scrollUp", "func_scroll_up", "Scroll Up"},
    {G::mouse, 8, "scrollDown", "func_scroll_down", "Scroll Down"},
    {G::mouse, 9, "rapidClicker", "func_rapid_clicker", "Rapid Click"},
    {G::mouse, 0, "disabled", "func_disabled_button", "Disable Button"},
    {G::dpi, 100, "cycle", "func_dpi_cycle", "DPI Cycle"},
    {G::dpi, 101, "up", "func_dpi_up", "DPI Up"},
    {G::dpi, 102, "down", "func_dpi_down", "DPI Down"},
    {G::dpi, 103, "shift", "func_dpi_shift", "DPI Shift"},
    {G::media, 200, "playPause", "func_media_playpause", "Play / Pause"},
    {G::media, 201, "previousTrack", "func_media_previoustrack", "Previous Track"},
    {G::media, 202, "nextTrack", "func_media_next_track", "Next Track"},
    {G::media, 203, "volumeUp", "func_media_volumeup", "Volume Up"},
    {G::media, 204, "volumeDown", "func_media_volumedown", "Volume Down"},
    {G::media, 205, "mute", "func_media_mute", "Mute"},
    {G::browser, 300, "home", "func_browser_home", "Home"},
    {G::browser, 301, "forward", "func_browser_forward", "Forward"},
    {G::browser, 302, "back", "func_browser_back", "Back"},
    {G::browser, 303, "stop", "func_browser_stop", "Stop"},
    {G::browser, 304, "refresh", "func_browser_refresh", "Refresh"},
    {G::browser, 305, "search", "func_browser_search", "Search"},
    {G::system, 400, "showDesktop", "func_sys_show_desktop", "Show Desktop"},
    {G::system, 401, "taskView", "func_sys_taskView", "Task View"},
    {G::system, 402, "switchWindows", "func_sys_switchWindows", "Switch Windows"},
    {G::system, 403, "closeWindow", "func_sys_closeWindow", "Close Window"},
    {G::system, 404, "screenshot", "func_sys_screenshot", "Screenshot"},
    {G::system, 405, "snipTool", "func_sys_snipTool", "Snip Tool"},
    {G::system, 406, "runCommand", "func_sys_runCommand", "Run Command"},
    {G::system, 407, "lockPC", "func_sys_lockPC", "Lock PC"},
    {G::system, 408, "gameBar", "func_sys_gameBar", "Game Bar"},
    {G::system, 409, "screenRecord", "func_sys_screenRecord", "Screen Record"},
    {G::system, 410, "castMenu", "func_sys_castMenu", "Cast Menu"},
    {G::system, 411, "magnifier", "func_sys_magnifier", "Magnifier"},
    {G::system, 412, "accessibilitySettings", "func_sys_accessibilitySettings", "Accessibility Settings"},
    {G::system, 413, "startLinks", "func_sys_startLinks", "Start Links"},
    {G::quickLaunch, 500, "fileExplorer", "func_quick_launch_file_explorer", "File Explorer"},
    {G::quickLaunch, 501, "calculator", "func_quick_launch_calculator", "Calculator"},
    {G::quickLaunch, 502, "email", "func_quick_launch_email", "Email"},
    {G::quickLaunch, 503, "settings", "func_quick_launch_settings", "Settings"},
    {G::custom, 600, "custom", "func_custom", "Custom"},
}};

struct GroupInfo {
    std::string_view titleKey;
    std::string_view englishTitle;
};

// Indexed by the enum's numeric value, so the rows must follow MouseButtonFuncGroup: browser is 3
// and reads the fourth row. Swapped rows would still compile and show wrong titles.
constexpr std::array<GroupInfo, 7> kGroups{{
    {"func_category_mouse", "Mouse"},
    {"func_category_dpi", "DPI"},
    {"func_category_media", "Media"},
    {"func_category_browser", "Browser"},
    {"func_category_system", "System"},
    {"func_category_quick_launch", "Quick Launch"},
    {"func_category_custom", "Custom"},
}};
// clang-format on

constexpr std::array kAllGroups{G::mouse,  G::dpi,         G::media, G::browser,
                                G::system, G::quickLaunch, G::custom};

// A string_view need not end in a null character, so the English title is copied into a string
// first. That temporary lives until the full expression ends, which keeps the pointer valid during
// text().
QString lineText(const MouseLineTraits& line, std::string_view key, std::string_view english) {
    return line.text(key, std::string(english).c_str());
}

}  // namespace

QString MouseButtonFunc::title(const MouseLineTraits& line) const {
    return lineText(line, titleKey, englishTitle);
}

std::span<const MouseButtonFuncGroup> MouseButtonFunctions::allGroups() {
    return kAllGroups;
}

// Returns one unbroken run of the table: for dpi, the four entries 100 to 103. An entry placed
// apart from its group would be left out. A group with no entries gives an empty span, as both
// searches then stop at the table's end.
std::span<const MouseButtonFunc> MouseButtonFunctions::funcs(MouseButtonFuncGroup group) {
    const auto first = std::find_if(kFunctions.begin(), kFunctions.end(),
                                    [group](const MouseButtonFunc& f) { return f.group == group; });
    // Starts at `first`, not at the table's beginning, where a mouse entry would end the search
    // for another group at once and put `last` before `first`.
    const auto last = std::find_if(first, kFunctions.end(),
                                   [group](const MouseButtonFunc& f) { return f.group != group; });
    return {first, last};
}

std::span<const MouseButtonFunc> MouseButtonFunctions::all() {
    return kFunctions;
}

QString MouseButtonFunctions::groupTitle(MouseButtonFuncGroup group, const MouseLineTraits& line) {
    // at() throws std::out_of_range for a number beyond the last group, where operator[] would
    // read past the array.
    const GroupInfo& info = kGroups.at(static_cast<std::size_t>(group));
    return lineText(line, info.titleKey, info.englishTitle);
}

// 401 finds Task View; 206 finds nothing, as media ends at 205 and browser starts at 300. The
// result is a copy whose text views still refer to string literals.
std::optional<MouseButtonFunc> MouseButtonFunctions::buttonFunc(std::int64_t value) {
    const auto found = std::find_if(kFunctions.begin(), kFunctions.end(),
                                    [value](const MouseButtonFunc& f) { return f.value == value; });
    if (found == kFunctions.end()) {
        return std::nullopt;
    }
    return *found;
}

MouseButtonFunc MouseButtonFunctions::buttonFuncOrDisabled(std::int64_t value) {
    // value_or takes an evaluated argument, so disabled() runs for known values too.
    return buttonFunc(value).value_or(disabled());
}

const MouseButtonFunc& MouseButtonFunctions::disabled() {
    // Looked up once, on the first call. The optional is dereferenced unchecked, so the table must
    // keep its value 0 entry. Using buttonFuncOrDisabled here would re-enter this function while
    // its static is still being initialised.
    static const MouseButtonFunc function = *buttonFunc(0);
    return function;
}

}  // namespace quorvel

#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quorvel {

struct MouseLineTraits;

// The groups of button functions, in the order the function list shows them.
enum class MouseButtonFuncGroup : std::uint8_t {
    mouse = 0,
    dpi = 1,
    media = 2,
    browser = 3,
    system = 4,
    quickLaunch = 5,
    custom = 6,
};
using MTB_ButtonFuncGroup = MouseButtonFuncGroup;
using MCV_ButtonFuncGroup = MouseButtonFuncGroup;

// One function a mouse button can be given. `value` is what a profile stores for it (unique over
// every group); its title is looked up under the line's key each time it is read.
struct MouseButtonFunc {
    MouseButtonFuncGroup group = MouseButtonFuncGroup::mouse;
    std::int64_t value = 0;
    // The case name, for log lines ("leftClick").
    std::string_view caseName;
    // The title key after the line's prefix ("func_left_click" makes "mtb_func_left_click").
    std::string_view titleKey;
    std::string_view englishTitle;

    QString title(const MouseLineTraits& line) const;

    friend bool operator==(const MouseButtonFunc& a, const MouseButtonFunc& b) {
        return a.value == b.value;
    }
};
using MTB_ButtonFunc = MouseButtonFunc;
using MCV_ButtonFunc = MouseButtonFunc;
// The functions of one group: the catalogue's entries whose `group` is that group.
using MTB_ButtonFuncsBrowser = MouseButtonFunc;
using MCV_ButtonFuncsBrowser = MouseButtonFunc;
using MTB_ButtonFuncsCustom = MouseButtonFunc;
using MCV_ButtonFuncsCustom = MouseButtonFunc;
using MTB_ButtonFuncsMedia = MouseButtonFunc;
using MCV_ButtonFuncsMedia = MouseButtonFunc;
using MTB_ButtonFuncsQuickLaunch = MouseButtonFunc;
using MCV_ButtonFuncsQuickLaunch = MouseButtonFunc;
using MTB_ButtonFuncsSystem = MouseButtonFunc;
using MCV_ButtonFuncsSystem = MouseButtonFunc;

// The catalogue of the mouse lines' button functions: seven groups, 45 functions. Both lines
// offer the same functions under their own text keys; every function fits every button.
class MouseButtonFunctions {
  public:
    MouseButtonFunctions() = delete;

    static std::span<const MouseButtonFuncGroup> allGroups();
    // The group's functions in list order.
    static std::span<const MouseButtonFunc> funcs(MouseButtonFuncGroup group);
    // Every function: group after group.
    static std::span<const MouseButtonFunc> all();
    static QString groupTitle(MouseButtonFuncGroup group, const MouseLineTraits& line);

    // The function a stored value stands for; none for a value no function has.
    static std::optional<MouseButtonFunc> buttonFunc(std::int64_t value);
    // The function a stored value stands for, or "Disable Button" for a value no function has.
    static MouseButtonFunc buttonFuncOrDisabled(std::int64_t value);
    // "Disable Button", value 0: the button does nothing and shows no title.
    static const MouseButtonFunc& disabled();
    static bool isKnown(std::int64_t value) { return buttonFunc(value).has_value(); }
};

}  // namespace quorvel

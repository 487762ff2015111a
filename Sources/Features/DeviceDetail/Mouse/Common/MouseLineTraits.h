#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Common/UIKit/FunctionDrag.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// The buttons of a mouse, in the order of every list of them (the drop targets, the stored
// record's fields, the outlines). The Corvane mouse has the first six.
enum class MouseButtonPos : std::uint8_t {
    left = 0,
    right = 1,
    wheel = 2,
    dpi = 3,
    lf = 4,
    lr = 5,
    forward = 6,
    backward = 7,
};
using MTB_ButtonPos = MouseButtonPos;
using MCV_ButtonPos = MouseButtonPos;

// How a button is pressed in an assignment; the mice know one way.
enum class MouseButtonAction : std::uint8_t { tap1x = 0 };
using MTB_ButtonAction = MouseButtonAction;
using MCV_ButtonAction = MouseButtonAction;

// The case name of a button, as log lines name it ("left", "lf" ...).
std::string_view caseName(MouseButtonPos button);
// The id of a button's outline in the line's outline file ("left", "scroll", "side1" ...).
std::string_view outlineId(MouseButtonPos button);
// The button's name as the screens show it ("Left Button").
QString buttonName(MouseButtonPos button);

// What sets one mouse line's screens apart from the other's, as data: its buttons, its
// resources and the prefixes of its texts, colours and notifications.
struct MouseLineTraits {
    MouseSubtype line;
    // Text keys, colour names and drag notifications: "mtb_func_left_click", "c_mtb_card_text_n",
    // "mtb_touchControlsDragWillBegin".
    std::string_view prefix;
    // Screen names and the log tag: "MTB_ViewController", "MTB".
    std::string_view classPrefix;
    std::size_t buttonCount;
    std::string_view pictureName;
    std::string_view outlinesName;
    // Written after a polling rate: "125hz" on the Tamber mouse, "125Hz" on the Corvane mouse.
    std::string_view rateUnit;
    // The line's accent in the light and the dark appearance: selections, glows, thumbs.
    QRgb accentLight;
    QRgb accentDark;
    // The accent of the line's chosen texts (a chosen option, the current stage's value): the
    // accent itself where it reads at 4.5:1 on the card, the accent's hue darker where it does not.
    QRgb accentTextLight;
    QRgb accentTextDark;

    // The buttons of the line, in order.
    std::array<MouseButtonPos, 8> allButtons() const;
    // The button of a raw value; none beyond the line's buttons.
    std::optional<MouseButtonPos> button(std::int64_t rawValue) const;

    // "<prefix>_<suffix>": a text key of the line.
    std::string key(std::string_view suffix) const;
    // The line's text of `suffix` in the interface language, `english` when it has none.
    QString text(std::string_view suffix, const char* english) const;
    // "c_<prefix>_<suffix>": a colour name of the line, and its colour in the appearance in force.
    std::string colorName(std::string_view suffix) const;
    QColor color(std::string_view suffix) const;
    // The line's screen names: "<classPrefix>_<suffix>".
    QString screenName(std::string_view suffix) const;
    std::string logTag() const { return std::string(classPrefix); }
    // The drag notifications and dragged data of the line's function list.
    FunctionDragChannel dragChannel() const;
};

// The text of a name or key of ours (plain ASCII).
QString latin1Text(std::string_view text);

const MouseLineTraits& tamberMouseTraits();
const MouseLineTraits& corvaneMouseTraits();

}  // namespace quorvel

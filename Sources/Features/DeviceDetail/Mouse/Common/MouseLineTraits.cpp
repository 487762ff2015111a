/*
 * Answers what differs between the two mouse lines from constant data: a table of names per button
 * and one traits record per line. Free functions look a button up in the table, while the traits'
 * methods join the line's prefix to a suffix and pass the result to the text and colour lookups.
 * The traits are function statics made on the first call, so references to them may be kept while
 * the program runs.
 */
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"

#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Mouse/Common/MouseColors.h"

namespace quorvel {
namespace {

// One row per button, in the order of MouseButtonPos, whose value is the row's index. The outline
// id is not always the case name: wheel, lf and lr are "scroll", "side1" and "side2".
struct ButtonNames {
    std::string_view caseName;
    std::string_view outlineId;
    const char* nameKey;
    const char* englishName;
};

// clang-format off
constexpr std::array<ButtonNames, 8> kButtonNames{{
    {"left", "left", "mouse_button_left", "Left Button"},
    {"right", "right", "mouse_button_right", "Right Button"},
    {"wheel", "scroll", "mouse_button_wheel", "Wheel Button"},
    {"dpi", "dpi", "mouse_button_dpi", "DPI Button"},
    {"lf", "side1", "mouse_button_lf", "Side Button 1"},
    {"lr", "side2", "mouse_button_lr", "Side Button 2"},
    {"forward", "forward", "mouse_button_forward", "Forward Button"},
    {"backward", "backward", "mouse_button_backward", "Back Button"},
}};
// clang-format on

const ButtonNames& namesOf(MouseButtonPos button) {
    // A value past the last row makes at() throw instead of reading beyond the table.
    return kButtonNames.at(static_cast<std::size_t>(button));
}

}  // namespace

std::string_view caseName(MouseButtonPos button) {
    return namesOf(button).caseName;
}

std::string_view outlineId(MouseButtonPos button) {
    return namesOf(button).outlineId;
}

QString buttonName(MouseButtonPos button) {
    return L(namesOf(button).nameKey, namesOf(button).englishName);
}

// The array has eight entries whichever line asks, and the first buttonCount of them are the
// line's own. With a count of 6, forward and backward at the end are not.
std::array<MouseButtonPos, 8> MouseLineTraits::allButtons() const {
    return {MouseButtonPos::left,    MouseButtonPos::right,   MouseButtonPos::wheel,
            MouseButtonPos::dpi,     MouseButtonPos::lf,      MouseButtonPos::lr,
            MouseButtonPos::forward, MouseButtonPos::backward};
}

std::optional<MouseButtonPos> MouseLineTraits::button(std::int64_t rawValue) const {
    // Negative values are refused before the cast to unsigned, so the cast keeps the number as it
    // is. With six buttons, 5 gives lr and 6 gives none.
    if (rawValue < 0 || static_cast<std::uint64_t>(rawValue) >= buttonCount) {
        return std::nullopt;
    }
    return static_cast<MouseButtonPos>(rawValue);
}

std::string MouseLineTraits::key(std::string_view suffix) const {
    return std::string(prefix) + "_" + std::string(suffix);
}

QString MouseLineTraits::text(std::string_view suffix, const char* english) const {
    // The temporary key lives until the end of this statement, so its characters stay valid
    // throughout the call to L.
    return L(key(suffix).c_str(), english);
}

std::string MouseLineTraits::colorName(std::string_view suffix) const {
    return "c_" + key(suffix);
}

QColor MouseLineTraits::color(std::string_view suffix) const {
    // Registration comes before the lookup on every call, so no separate setup step has to run
    // before a colour is asked for.
    registerMouseColors(*this);
    return namedColor(colorName(suffix));
}

QString latin1Text(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString MouseLineTraits::screenName(std::string_view suffix) const {
    return latin1Text(classPrefix) + QStringLiteral("_") + latin1Text(suffix);
}

FunctionDragChannel MouseLineTraits::dragChannel() const {
    return FunctionDragChannel::forLine(prefix);
}

// Designated initializers must keep the order in which the struct declares its fields. Colours are
// written as alpha, red, green, blue, all of them opaque here.
const MouseLineTraits& tamberMouseTraits() {
    static const MouseLineTraits traits{.line = MouseSubtype::tamber,
                                        .prefix = "mtb",
                                        .classPrefix = "MTB",
                                        .buttonCount = 8,
                                        .pictureName = "img_mtb",
                                        .outlinesName = "mouse_tamber",
                                        .rateUnit = "hz",
                                        .accentLight = 0xFFE5383B,
                                        .accentDark = 0xFFFF5C5F,
                                        .accentTextLight = 0xFFE32B2F,
                                        .accentTextDark = 0xFFFF5C5F};
    return traits;
}

const MouseLineTraits& corvaneMouseTraits() {
    // The count of 6 is what makes button() refuse 6 and 7 on this line. The text accent is darker
    // than the accent in the light appearance and equal to it in the dark one.
    static const MouseLineTraits traits{.line = MouseSubtype::corvane,
                                        .prefix = "mcv",
                                        .classPrefix = "MCV",
                                        .buttonCount = 6,
                                        .pictureName = "img_mcv",
                                        .outlinesName = "mouse_corvane",
                                        .rateUnit = "Hz",
                                        .accentLight = 0xFF12A194,
                                        .accentDark = 0xFF2CC9BB,
                                        .accentTextLight = 0xFF0F857B,
                                        .accentTextDark = 0xFF2CC9BB};
    return traits;
}

}  // namespace quorvel

/*
 * Resolves colour names to light or dark values and puts the chosen appearance on the whole
 * application. Lookups go through findEntry, which searches the built-in table first and then the
 * tables other parts registered; the shared Appearance decides between light and dark when the
 * caller does not. Appearance::apply settles that choice, install then builds the palette from the
 * same lookups and sets the style sheet, and the changed signal goes out last. Registered tables
 * are held as spans, so their storage must outlive the lookups.
 */
#include "Common/UIKit/NamedColors.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cassert>
#include <string>
#include <vector>

#include "Common/UIKit/Theme.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// The alpha goes into the top byte and the colour is ORed in below it, so rgba(0x101216, 0x59)
// gives 0x59101216, about 35% opaque. The value must fit in 24 bits, since higher bits would mix
// into the alpha.
constexpr QRgb rgba(unsigned value, unsigned alpha) {
    return (alpha << 24U) | value;
}

// clang-format off
constexpr std::array kNamedColors{
    NamedColorEntry{"c_window_background",           rgb(0xF3F4F6),        rgb(0x16171A)},
    NamedColorEntry{"c_card_background",             rgb(0xFFFFFF),        rgb(0x212328)},
    NamedColorEntry{"c_device_card_border",          rgb(0xDCDFE4),        rgb(0x363941)},
    NamedColorEntry{"c_device_card_image_background",rgb(0xF3F5F8),        rgb(0x2A2D34)},
    NamedColorEntry{"c_text_primary",                rgb(0x1B1C20),        rgb(0xF1F2F4)},
    NamedColorEntry{"c_text_secondary",              rgb(0x5B6069),        rgb(0xA3A8B1)},
    NamedColorEntry{"c_text_tertiary",               rgb(0x656A73),        rgb(0x9398A1)},
    // A list row's title: gray while the row is folded, normal when it is open.
    NamedColorEntry{"c_text_gray",                   rgb(0x5B6069),        rgb(0xA3A8B1)},
    NamedColorEntry{"c_text_normal",                 rgb(0x1B1C20),        rgb(0xF1F2F4)},
    NamedColorEntry{"c_accent",                      rgb(0x1F5BD0),        rgb(0x7FA8FF)},
    NamedColorEntry{"c_accent_fill",                 rgb(0x1F5BD0),        rgb(0x3566D0)},
    NamedColorEntry{"c_accent_pressed",              rgb(0x184BB0),        rgb(0x2B56B4)},
    NamedColorEntry{"c_on_accent",                   rgb(0xFFFFFF),        rgb(0xFFFFFF)},
    NamedColorEntry{"c_destructive",                 rgb(0xBF2E2E),        rgb(0xFF8585)},
    NamedColorEntry{"c_control_background",          rgb(0xEDEFF2),        rgb(0x2B2E34)},
    NamedColorEntry{"c_control_background_hover",    rgb(0xE2E5EA),        rgb(0x343840)},
    NamedColorEntry{"c_control_border",              rgb(0xD5D9DF),        rgb(0x3B3F47)},
    NamedColorEntry{"c_control_selected_background", rgb(0x1B1C20),        rgb(0xF1F2F4)},
    NamedColorEntry{"c_control_selected_text",       rgb(0xFFFFFF),        rgb(0x16171A)},
    NamedColorEntry{"c_profile_list_background",     rgb(0xFFFFFF),        rgb(0x2A2D33)},
    NamedColorEntry{"c_profile_list_border",         rgb(0xD9DDE3),        rgb(0x3D414A)},
    NamedColorEntry{"c_profile_row_hover",           rgb(0xF0F2F5),        rgb(0x343840)},
    NamedColorEntry{"c_text_field_underline",        rgb(0x1F5BD0),        rgb(0x7FA8FF)},
    NamedColorEntry{"c_focus_ring",                  rgb(0x1F5BD0),        rgb(0x7FA8FF)},
    // The ring of a chosen segment, between its fill and the card: it stands out from both.
    NamedColorEntry{"c_focus_ring_selected",         rgb(0x4573DB),        rgb(0x527FE0)},
    // The ring inside a switch that is on: it stands out from the accent and the white knob.
    NamedColorEntry{"c_focus_ring_on_accent",        rgb(0x000000),        rgb(0x16171A)},
    NamedColorEntry{"c_hamburger_menu_background",   rgb(0xFFFFFF),        rgb(0x24262B)},
    NamedColorEntry{"c_hamburger_menu_list_border",  rgb(0xDCDFE4),        rgb(0x3D414A)},
    NamedColorEntry{"c_separator",                   rgb(0xE6E8EC),        rgb(0x32353C)},
    NamedColorEntry{"c_dim_overlay",                 rgba(0x101216, 0x59), rgba(0x000000, 0x8C)},
    NamedColorEntry{"c_alert_background",            rgb(0xFFFFFF),        rgb(0x2A2D33)},
    // An alert's answer that is not filled with the accent: a shade off the alert, so that it
    // reads as a button in either appearance.
    NamedColorEntry{"c_alert_button_background",     rgb(0xEDEFF2),        rgb(0x383B42)},
    NamedColorEntry{"c_alert_button_background_hover", rgb(0xE2E5EA),      rgb(0x3A3E46)},
    NamedColorEntry{"c_hud_background",              rgba(0x1B1C20, 0xE6), rgba(0x3A3D44, 0xF0)},
    NamedColorEntry{"c_hud_text",                    rgb(0xFFFFFF),        rgb(0xFFFFFF)},
    NamedColorEntry{"c_feature_card_title",          rgb(0x1B1C20),        rgb(0xF1F2F4)},
    NamedColorEntry{"c_feature_card_title_gray",     rgb(0x707580),        rgb(0x8B9099)},
    // Device detail screens: feature cards, sliders, comments, pop-ups and navigation.
    NamedColorEntry{"c_feature_card_icon",           rgb(0x676C75),        rgb(0x9DA2AB)},
    NamedColorEntry{"c_feature_button_selected",     rgb(0xE6EEFC),        rgb(0x263349)},
    NamedColorEntry{"c_card_comments_border",        rgb(0xD5D9DF),        rgb(0x444953)},
    NamedColorEntry{"c_feature_comments_hud",        rgb(0xF7F8FA),        rgb(0x2A2D33)},
    NamedColorEntry{"c_vertical_slider_value",       rgb(0x5F646D),        rgb(0xA3A8B1)},
    // The EQ levels card's reset button's border: the value's colour, faint.
    NamedColorEntry{"c_eq_reset_border",             rgba(0x5F646D, 0x99), rgba(0xA3A8B1, 0x99)},
    NamedColorEntry{"c_vertical_slider_minimum_track", rgb(0x2D6BE4),      rgb(0x5C8FF6)},
    NamedColorEntry{"c_vertical_slider_maximum_track", rgb(0xE3E6EB),      rgb(0x363A42)},
    // An inert slider still shows its value (a preset's EQ curve, the last volume known).
    NamedColorEntry{"c_vertical_slider_disable_track", rgb(0x7B8390),      rgb(0x80868F)},
    NamedColorEntry{"c_system_background",           rgb(0xFFFFFF),        rgb(0x000000)},
    NamedColorEntry{"c_pop_background_dim",          rgba(0x000000, 0x80), rgba(0x000000, 0x80)},
    NamedColorEntry{"c_navigation_title",            rgb(0x000000),        rgb(0xFFFFFF)},
    NamedColorEntry{"c_navigation_bar_button",       rgb(0x3A6AB5),        rgb(0x82A9E8)},
    NamedColorEntry{"c_wheel_picker_selection",      rgb(0xEDEFF2),        rgb(0x2B2E34)},
    // Firmware cards.
    NamedColorEntry{"c_firmware_up_to_date",         rgb(0x1E8E4E),        rgb(0x4CC77F)},
    NamedColorEntry{"c_firmware_check_failed",       rgb(0xB25E00),        rgb(0xF0A54A)},
    NamedColorEntry{"c_firmware_up_to_date_background", rgb(0xEAF6EF),     rgb(0x1D2E25)},
    NamedColorEntry{"c_firmware_new_version_background", rgb(0xEAF0FC),    rgb(0x212C40)},
    NamedColorEntry{"c_firmware_notes_background",   rgb(0xF5F6F8),        rgb(0x282B31)},
    NamedColorEntry{"c_firmware_progress_track",     rgb(0xE3E6EB),        rgb(0x363A42)},
};

// Where each text colour is drawn, as the style sheet and the widgets pair them.
constexpr double kText = 4.5;
// The firmware rows use this limit too, so c_text_secondary needs 3:1 on
// c_firmware_notes_background but 4.5:1 on the other backgrounds it is paired with below.
constexpr double kGraphic = 3.0;
// Leaves little room in the light table: by the WCAG formula, c_alert_button_background (0xEDEFF2)
// on the white alert comes to about 1.15:1, so a lighter fill there would fall below the limit.
constexpr double kShape = shapeContrast;
// Each row is a claim about two entries of kNamedColors, so changing one colour there touches
// every row that names it, as foreground or as background. The names are plain strings: a misspelt
// one still compiles and shows up only when it is looked up. Rows that leave out the opacity take
// 1.0, content drawn undimmed.
constexpr std::array kPairings{
    NamedColorPairing{"c_text_primary",          "c_window_background",           kText},
    NamedColorPairing{"c_text_primary",          "c_card_background",             kText},
    NamedColorPairing{"c_text_primary",          "c_control_background",          kText},
    NamedColorPairing{"c_text_primary",          "c_control_background_hover",    kText},
    NamedColorPairing{"c_text_primary",          "c_profile_list_background",     kText},
    NamedColorPairing{"c_text_primary",          "c_profile_row_hover",           kText},
    NamedColorPairing{"c_text_primary",          "c_alert_background",            kText},
    NamedColorPairing{"c_text_primary",          "c_hamburger_menu_background",   kText},
    NamedColorPairing{"c_text_secondary",        "c_window_background",           kText},
    NamedColorPairing{"c_text_secondary",        "c_card_background",             kText},
    NamedColorPairing{"c_text_secondary",        "c_control_background",          kText},
    NamedColorPairing{"c_text_secondary",        "c_control_background_hover",    kText},
    NamedColorPairing{"c_text_secondary",        "c_profile_list_background",     kText},
    NamedColorPairing{"c_text_secondary",        "c_alert_background",            kText},
    NamedColorPairing{"c_text_secondary",        "c_hamburger_menu_background",   kText},
    NamedColorPairing{"c_text_tertiary",         "c_card_background",             kText},
    NamedColorPairing{"c_text_gray",             "c_card_background",             kText},
    NamedColorPairing{"c_text_normal",           "c_card_background",             kText},
    NamedColorPairing{"c_text_tertiary",         "c_control_background",          kText},
    NamedColorPairing{"c_accent",                "c_card_background",             kText},
    NamedColorPairing{"c_accent",                "c_control_background",          kText},
    NamedColorPairing{"c_accent",                "c_control_background_hover",    kText},
    NamedColorPairing{"c_accent",                "c_profile_list_background",     kText},
    NamedColorPairing{"c_accent",                "c_profile_row_hover",           kText},
    NamedColorPairing{"c_on_accent",             "c_accent_fill",                 kText},
    NamedColorPairing{"c_on_accent",             "c_accent_pressed",              kText},
    NamedColorPairing{"c_destructive",           "c_alert_background",            kText},
    NamedColorPairing{"c_text_primary",          "c_alert_button_background",     kText},
    NamedColorPairing{"c_text_primary",          "c_alert_button_background_hover", kText},
    NamedColorPairing{"c_destructive",           "c_alert_button_background",     kText},
    NamedColorPairing{"c_destructive",           "c_alert_button_background_hover", kText},
    NamedColorPairing{"c_focus_ring",            "c_alert_button_background",     kGraphic},
    NamedColorPairing{"c_alert_button_background", "c_alert_background",          kShape},
    NamedColorPairing{"c_alert_button_background_hover", "c_alert_background",    kShape},
    NamedColorPairing{"c_destructive",           "c_control_background",          kText},
    NamedColorPairing{"c_destructive",           "c_control_background_hover",    kText},
    NamedColorPairing{"c_destructive",           "c_profile_list_background",     kText},
    NamedColorPairing{"c_destructive",           "c_profile_row_hover",           kText},
    NamedColorPairing{"c_control_selected_text", "c_control_selected_background", kText},
    NamedColorPairing{"c_hud_text",              "c_hud_background",              kText},
    NamedColorPairing{"c_feature_card_title",    "c_card_background",             kText},
    NamedColorPairing{"c_focus_ring",            "c_window_background",           kGraphic},
    NamedColorPairing{"c_focus_ring",            "c_card_background",             kGraphic},
    NamedColorPairing{"c_focus_ring",            "c_control_background",          kGraphic},
    NamedColorPairing{"c_focus_ring",            "c_device_card_image_background", kGraphic},
    NamedColorPairing{"c_focus_ring",            "c_alert_background",            kGraphic},
    NamedColorPairing{"c_focus_ring",            "c_control_background_hover",    kGraphic},
    NamedColorPairing{"c_focus_ring",            "c_profile_list_background",     kGraphic},
    NamedColorPairing{"c_focus_ring",            "c_hamburger_menu_background",   kGraphic},
    NamedColorPairing{"c_focus_ring_selected",   "c_card_background",             kGraphic},
    NamedColorPairing{"c_focus_ring_selected",   "c_control_selected_background", kGraphic},
    NamedColorPairing{"c_focus_ring_on_accent",  "c_accent",                      kGraphic},
    NamedColorPairing{"c_focus_ring_on_accent",  "c_on_accent",                   kGraphic},
    NamedColorPairing{"c_firmware_up_to_date",   "c_firmware_up_to_date_background", kGraphic},
    NamedColorPairing{"c_firmware_check_failed", "c_firmware_notes_background",   kGraphic},
    NamedColorPairing{"c_text_secondary",        "c_firmware_notes_background",   kGraphic},
    // The part of an inert slider's track below its value, beside the card and the rest of the
    // track: the value stays readable.
    NamedColorPairing{"c_vertical_slider_disable_track", "c_card_background",     kGraphic},
    NamedColorPairing{"c_vertical_slider_disable_track", "c_vertical_slider_maximum_track", kGraphic},
};
// clang-format on

std::vector<std::span<const NamedColorPairing>>& registeredPairings() {
    // Created at the first call, so a registration made while other static objects are being
    // initialised still finds a list to add to.
    static std::vector<std::span<const NamedColorPairing>> tables;
    return tables;
}

// Holds views of the registrants' arrays, not copies. findEntry hands out pointers into those
// arrays, so a table has to stay in place after it is registered; an array with static storage
// does, a local one does not.
std::vector<std::span<const NamedColorEntry>>& registeredTables() {
    static std::vector<std::span<const NamedColorEntry>> tables;
    return tables;
}

// Compares names one by one and returns the first match, or null when no table has the name. The
// pointer leads into the table itself, not into the list of spans, so it stays valid when a later
// registration makes that list grow.
const NamedColorEntry* findEntry(std::string_view name) {
    for (const auto& entry : kNamedColors) {
        if (entry.name == name) {
            return &entry;
        }
    }
    for (const auto& table : registeredTables()) {
        for (const auto& entry : table) {
            if (entry.name == name) {
                return &entry;
            }
        }
    }
    return nullptr;
}

}  // namespace

// Gives the built-in colours alone. Names added through registerNamedColors are found by
// isNamedColor and namedColor but do not appear in this span.
std::span<const NamedColorEntry> namedColorTable() {
    return kNamedColors;
}

std::vector<NamedColorPairing> namedColorPairings() {
    // The built-in rows come first, then the registered tables in the order they were added. The
    // result is a snapshot: pairings registered later are missing from it, though its names still
    // point at the registrants' text.
    std::vector<NamedColorPairing> all(kPairings.begin(), kPairings.end());
    for (const auto& table : registeredPairings()) {
        all.insert(all.end(), table.begin(), table.end());
    }
    return all;
}

void registerNamedColorPairings(std::span<const NamedColorPairing> pairings) {
    auto& tables = registeredPairings();
    // A table is recognised by the address of its first row, not by its contents. Passing the same
    // array again is ignored, while a second array with equal rows would be added and its pairings
    // listed twice.
    if (std::none_of(tables.begin(), tables.end(),
                     [&pairings](const auto& known) { return known.data() == pairings.data(); })) {
        tables.push_back(pairings);
    }
}

void registerNamedColors(std::span<const NamedColorEntry> table) {
    auto& tables = registeredTables();
    // This must come before the check of the names: a table registered a second time would
    // otherwise find its own names already known and be reported as a clash.
    if (std::any_of(tables.begin(), tables.end(),
                    [&table](const auto& known) { return known.data() == table.data(); })) {
        return;
    }
    // All names are checked before the table is added, so it goes in whole or not at all. In a
    // release build one clashing name keeps out the table's other colours as well, and looking
    // those up then gives magenta.
    for (const auto& entry : table) {
        if (findEntry(entry.name) != nullptr) {
            logError("Colour name registered twice: " + std::string(entry.name));
            assert(false && "colour name registered twice");
            return;
        }
    }
    tables.push_back(table);
}

// Asks without consequences: an unknown name simply gives false here, where namedColor would log
// it and assert.
bool isNamedColor(std::string_view name) {
    return findEntry(name) != nullptr;
}

QColor namedColor(std::string_view name, bool dark) {
    const NamedColorEntry* entry = findEntry(name);
    if (entry == nullptr) {
        logError("Unknown colour name: " + std::string(name));
        assert(false && "unknown colour name");
        return QColor(Qt::magenta);
    }
    // fromRgba keeps the alpha byte. Building the QColor directly from the QRgb would ignore it
    // and turn translucent entries such as c_dim_overlay opaque.
    return QColor::fromRgba(dark ? entry->dark : entry->light);
}

QColor namedColor(std::string_view name) {
    // The appearance is read at the moment of the call, so a colour that a caller keeps does not
    // follow a later switch and has to be fetched again after the changed signal. Until the first
    // apply this gives the light value.
    return namedColor(name, Appearance::shared().isDark());
}

QString namedColorCss(std::string_view name) {
    const QColor color = namedColor(name);
    // Opaque colours take the short form, which has no place for an alpha. For the others the
    // alpha is written as an integer from 0 to 255, as Qt style sheets accept it, not as the
    // fraction web CSS uses: c_hud_background in light becomes rgba(27,28,32,230).
    if (color.alpha() == 255) {
        return color.name(QColor::HexRgb);
    }
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

Appearance& Appearance::shared() {
    static Appearance* appearance = new Appearance;  // lives for the process, like qApp's style
    return *appearance;
}

bool Appearance::desktopPrefersDark() {
    // Worked out once, at the first call, and kept for the process. That call has to come before
    // install replaces the application palette, or the answer would describe our own colours
    // instead of the desktop's. A change of the desktop's scheme while the application runs is not
    // noticed.
    static const bool prefersDark = [] {
        const QByteArray gtkTheme = qgetenv("GTK_THEME");
        // The variable only settles the matter when it ends in ":dark". With Adwaita:dark the
        // answer is dark at once; with plain Adwaita, or with nothing set, the palette below
        // decides.
        if (gtkTheme.endsWith(":dark")) {
            return true;
        }
        // The palette the platform theme gave before we set ours.
        const QPalette palette = QGuiApplication::palette();
        // Lightness runs from 0 to 255, so the limit is the middle: a window colour of #303030 has
        // 48 and counts as dark, #F0F0F0 has 240 and counts as light.
        return palette.color(QPalette::Window).lightness() < 128;
    }();
    return prefersDark;
}

// The stored number is compared with the known values instead of being cast, so style_ can hold
// nothing but a named style even if the setting contains something else: 0 gives system, 2 gives
// dark, and 1 or 7 gives light.
void Appearance::apply(int uiMode) {
    if (uiMode == static_cast<int>(UIStyle::system)) {
        apply(UIStyle::system);
    } else if (uiMode == static_cast<int>(UIStyle::dark)) {
        apply(UIStyle::dark);
    } else {
        apply(UIStyle::light);
    }
}

void Appearance::apply(UIStyle style) {
    // Read the desktop's preference before our palette replaces the platform's.
    const bool systemDark = desktopPrefersDark();
    // The desktop's preference matters for the system style alone; an explicit light or dark
    // overrides it. On a dark desktop, system gives dark_ true while style_ remains system, so
    // style() still reports what the user chose.
    const bool dark = style == UIStyle::dark || (style == UIStyle::system && systemDark);
    // Setting the style sheet again restyles every widget: the same look applied twice (the
    // scene applies it before and after it builds the window) costs that for nothing.
    if (installed_ && style == style_ && dark == dark_) {
        return;
    }
    // Both members are set before install, because the colours it looks up ask the shared
    // Appearance whether it is dark. Receivers of changed run after install, so they find the new
    // palette and style sheet in place.
    style_ = style;
    dark_ = dark;
    install();
    emit changed(dark_);
}

void Appearance::install() {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Without a QApplication there is no widget palette or style sheet to set. The style is
    // remembered and changed is still emitted, but installed_ stays false, so the next apply
    // installs even if it asks for the same style.
    if (application == nullptr) {
        return;
    }
    QPalette palette;
    // setColor without a colour group sets the active, inactive and disabled groups alike, so the
    // palette itself does not make disabled widgets look fainter.
    palette.setColor(QPalette::Window, namedColor("c_window_background"));
    palette.setColor(QPalette::WindowText, namedColor("c_text_primary"));
    palette.setColor(QPalette::Base, namedColor("c_card_background"));
    palette.setColor(QPalette::AlternateBase, namedColor("c_control_background"));
    palette.setColor(QPalette::Text, namedColor("c_text_primary"));
    palette.setColor(QPalette::PlaceholderText, namedColor("c_text_tertiary"));
    palette.setColor(QPalette::Button, namedColor("c_control_background"));
    palette.setColor(QPalette::ButtonText, namedColor("c_text_primary"));
    palette.setColor(QPalette::Highlight, namedColor("c_accent"));
    palette.setColor(QPalette::HighlightedText, namedColor("c_on_accent"));
    palette.setColor(QPalette::ToolTipBase, namedColor("c_alert_background"));
    palette.setColor(QPalette::ToolTipText, namedColor("c_text_primary"));
    palette.setColor(QPalette::Link, namedColor("c_accent"));
    QApplication::setPalette(palette);
    application->setStyleSheet(applicationStyleSheet());
    installKeyboardFocusRings();
    installed_ = true;
}

void setStyleProperty(QWidget* widget, const char* name, const QVariant& value) {
    // An unchanged value ends here, which lets callers set the property on every refresh without
    // paying for a new polish each time. A null widget is accepted and ignored.
    if (widget == nullptr || widget->property(name) == value) {
        return;
    }
    widget->setProperty(name, value);
    // A widget not polished yet is polished, with the property, before it is first shown or
    // measured: polishing it now as well would only do the style sheet's work twice.
    if (!widget->testAttribute(Qt::WA_WState_Polished)) {
        return;
    }
    // Qt does not match property selectors again when a dynamic property changes. Unpolishing
    // drops what the style set up for the old value, and polishing matches the rules against the
    // new one, so the order matters. Only this widget is redone here, not its children.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    // Requests the repaint explicitly, so that the new look shows even when the rules change
    // nothing but colours.
    widget->update();
}

}  // namespace quorvel

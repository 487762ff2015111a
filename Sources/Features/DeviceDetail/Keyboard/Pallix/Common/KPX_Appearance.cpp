/*
 * Supplies the look and the shown texts of the keyboard screens: a colour table with contrast
 * pairings, a style sheet, and the wording of catalogue entries and key functions. The colours
 * have to be registered before a style is applied, because the sheet holds colour names in braces
 * that are looked up in that table. A widget opts into most rules by its kpxRole property, so the
 * strings set on widgets and those in the selectors must agree. The text functions keep no state
 * and work out their string on each call.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"

#include <QWidget>
#include <array>

#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"

namespace quorvel {
namespace {

// Light and dark, as 0xAARRGGBB.
// clang-format off
constexpr std::array kKeyboardColors{
    // The glow around lit keys on the keyboard picture.
    NamedColorEntry{"c_kpx_button_border_shadow",              0xFF6C4EE3U,        0xFF9D86FFU},
    NamedColorEntry{"c_kpx_accent",                            0xFF6C4EE3U,        0xFF9D86FFU},
    // The accent as a fill under white text: the keyboard's chosen chips and its primary
    // buttons, so that one dialog shows one accent.
    NamedColorEntry{"c_kpx_accent_fill",                       0xFF6C4EE3U,        0xFF6548D6U},
    NamedColorEntry{"c_kpx_accent_pressed",                    0xFF5A3DD0U,        0xFF5539C2U},
    NamedColorEntry{"c_kpx_card_text_n",                       0xFF3C4048U,        0xFFD5D8DEU},
    NamedColorEntry{"c_kpx_card_text_h",                       0xFF6C4EE3U,        0xFF9D86FFU},
    NamedColorEntry{"c_kpx_touch_controls_title",              0xFF1B1C20U,        0xFFF1F2F4U},
    NamedColorEntry{"c_kpx_touch_controls_title_gray",         0xFF868B94U,        0xFF767B84U},
    NamedColorEntry{"c_kpx_touch_controls_shadow",             0xFF1B1C20U,        0xFF000000U},
    NamedColorEntry{"c_kpx_touch_controls_background",         0xFFF3F4F7U,        0xFF2B2E35U},
    NamedColorEntry{"c_kpx_touch_actions_title_normal",        0xFF1B1C20U,        0xFFF1F2F4U},
    NamedColorEntry{"c_kpx_touch_actions_title_disabled",      0xFF868B94U,        0xFF767B84U},
    NamedColorEntry{"c_kpx_touch_actions_target_border",       0xFFD5D9DFU,        0xFF3E424BU},
    NamedColorEntry{"c_kpx_touch_actions_target_border_highlight", 0xFFA795F2U,    0xFF7563CCU},
    NamedColorEntry{"c_kpx_touch_actions_target_border_selected", 0xFF6C4EE3U,     0xFF9D86FFU},
    NamedColorEntry{"c_kpx_kds_target_title_n",                0xFF1B1C20U,        0xFFF1F2F4U},
    NamedColorEntry{"c_kpx_kds_target_title_disabled",         0xFF868B94U,        0xFF767B84U},
    NamedColorEntry{"c_kpx_kds_target_border_n",               0xFFD5D9DFU,        0xFF3E424BU},
    NamedColorEntry{"c_kpx_kds_target_border_h",               0xFFA795F2U,        0xFF7563CCU},
    NamedColorEntry{"c_kpx_kds_target_border_selected",        0xFF6C4EE3U,        0xFF9D86FFU},
    NamedColorEntry{"c_kpx_macro_editor_key_unit_bg",          0xFFF3F4F7U,        0xFF2B2E35U},
    NamedColorEntry{"c_kpx_macro_editor_key_unit_border",      0xFFD5D9DFU,        0xFF3E424BU},
    NamedColorEntry{"c_kpx_macro_editor_key_text",             0xFF1B1C20U,        0xFFF1F2F4U},
    NamedColorEntry{"c_kpx_key_multi_select_rect_bg",          0x246C4EE3U,        0x2E9D86FFU},
    NamedColorEntry{"c_kpx_key_multi_select_rect_border",      0xFF6C4EE3U,        0xFF9D86FFU},
    NamedColorEntry{"c_kpx_switch_slider_track_min",           0xFF6C4EE3U,        0xFF9D86FFU},
    NamedColorEntry{"c_kpx_switch_slider_track_max",           0xFFE3E6EBU,        0xFF3A3E46U},
    NamedColorEntry{"c_kpx_switch_off_track",                  0xFFD5D9DFU,        0xFF474B54U},
    NamedColorEntry{"c_kpx_switch_knob",                       0xFFFFFFFFU,        0xFFF1F2F4U},
    // The Mixed word over a switch's light knob and its track.
    NamedColorEntry{"c_kpx_switch_mixed_text",                 0xFF000000U,        0xFF000000U},
};
// clang-format on

// Colours are written as {c_name} and filled in from the table.
QString styleTemplate() {
    // The order of the pieces matters: of two rules with equal specificity the later wins, so a
    // pill both chosen and disabled takes its text colour from the :disabled rule, which stands
    // below the :checked one. The sizes given beside a ring that replaces a border make up for the
    // ring's width. With a ring 2 px wide, an unchosen pill keeps 15 + 2 = 16 + 1 px at each side
    // and 30 + 4 = 32 + 2 px in height, and the field 7 + 2 = 8 + 1 and 32 + 4 = 34 + 2. Change
    // such sizes in pairs, or the control jumps on focus.
    return QStringLiteral(R"QSS(
QLabel[kpxRole="heading"] { font-size: 21px; font-weight: 700; color: {c_text_primary}; }
QLabel[kpxRole="caption"] { font-size: 14px; color: {c_text_secondary}; }
QLabel[kpxRole="body"] { font-size: 14px; color: {c_text_secondary}; }
QLabel[kpxRole="count"] { font-size: 16px; font-weight: 600; color: {c_text_primary}; }
QPushButton[kpxRole="group"] { text-align: left; padding: 2px 6px; font-size: 21px; font-weight: 500;
                               color: {c_kpx_card_text_n}; border-radius: 6px; }
)QSS") + focusRingRule(u"QPushButton[kpxRole=\"group\"]") +
           QStringLiteral(R"QSS(
QPushButton[kpxRole="group"]:hover, QPushButton[kpxRole="group"]:pressed {
    color: {c_kpx_card_text_h}; }
QPushButton[kpxRole="listTitle"] { border: none; border-bottom: 1px solid {c_separator};
                                   border-radius: 0; }
)QSS") +
           focusRingRule(
               u"QPushButton[kpxRole=\"listTitle\"]",
               {.replacesBorder = true, .besides = QStringLiteral("border-radius: 6px;")}) +
           QStringLiteral(R"QSS(
QWidget[kpxRole="row"] { border-radius: 8px; }
)QSS") + focusRingRule(u"QWidget[kpxRole=\"row\"]") +
           QStringLiteral(R"QSS(
QLabel[kpxRole="listTitle"] { font-size: 18px; font-weight: 600; color: {c_text_primary}; }
QPushButton[kpxRole="pill"] { background: {c_control_background}; color: {c_text_primary};
                              border: 1px solid {c_control_border}; border-radius: 16px;
                              padding: 0 16px; font-size: 14px; min-height: 32px; }
QPushButton[kpxRole="pill"]:hover { background: {c_control_background_hover}; }
QPushButton[kpxRole="pill"]:checked { background: {c_kpx_accent_fill}; color: {c_on_accent};
                                      margin: 3px; background-clip: margin; border-radius: 13px;
                                      padding: 0 12px; min-height: 24px; }
/* The keyboard's ring: an unfilled pill's takes the place of its outline; a chosen one's runs
   inside its fill, as on every filled button (see the application's style sheet), which has the
   same shape with the ring and without. The minimum height is of the content, which the wider
   border and the margin narrow. */
)QSS") +
           focusRingRule(u"QPushButton[kpxRole=\"pill\"]",
                         {.replacesBorder = true,
                          .besides = QStringLiteral("padding: 0 15px; min-height: 30px;")}) +
           focusRingRule(u"QPushButton[kpxRole=\"pill\"]:checked",
                         {.color = "c_on_accent",
                          .besides = QStringLiteral("margin: 3px; background-clip: margin; "
                                                    "border-radius: 13px; padding: 0 12px; "
                                                    "min-height: 24px;")}) +
           QStringLiteral(R"QSS(
QPushButton[role="primary"] { background: {c_kpx_accent_fill}; }
QPushButton[role="primary"]:pressed { background: {c_kpx_accent_pressed}; }
QPushButton[kpxRole="pill"]:disabled { color: {c_text_tertiary}; }
QLineEdit[kpxRole="field"] { background: {c_control_background}; color: {c_text_primary};
                             border: 1px solid {c_control_border}; border-radius: 8px;
                             padding: 0 8px; font-size: 15px; min-height: 34px; }
/* A field with the focus, clicked or not, shows the ring in place of its outline (see
   KPX_DistanceTextField); its text stays where it was. */
)QSS") +
           focusRingRule(u"QLineEdit[kpxRole=\"field\"]",
                         {.replacesBorder = true,
                          .besides = QStringLiteral("padding: 0 7px; min-height: 32px;")}) +
           QStringLiteral(R"QSS(
QLineEdit[kpxRole="field"]:disabled { color: {c_text_primary}; background: transparent;
                                      border: 1px solid transparent; }
QWidget[kpxRole="sheet"] { background: {c_card_background}; border: 1px solid {c_device_card_border};
                           border-radius: 16px; }
QWidget[kpxRole="recorder"] { background: {c_control_background}; border-radius: 12px; }
)QSS") + focusRingRule(u"QWidget[kpxRole=\"recorder\"]") +
           QStringLiteral(R"QSS(
QScrollArea[kpxRole="plain"], QScrollArea[kpxRole="plain"] > QWidget > QWidget {
    background: transparent; border: none; }
)QSS");
}

}  // namespace

// Where the keyboard's texts stand; a feature without its keys shows its texts dimmed.
constexpr std::array kKeyboardPairings{
    NamedColorPairing{"c_on_accent", "c_kpx_accent_fill", textContrast},
    NamedColorPairing{"c_on_accent", "c_kpx_accent_pressed", textContrast},
    NamedColorPairing{"c_kpx_card_text_n", "c_card_background", textContrast},
    NamedColorPairing{"c_kpx_card_text_h", "c_card_background", textContrast},
    NamedColorPairing{"c_kpx_touch_controls_title_gray", "c_kpx_touch_controls_background",
                      dimmedContrast},
    NamedColorPairing{"c_kpx_touch_actions_title_disabled", "c_card_background", dimmedContrast},
    NamedColorPairing{"c_kpx_kds_target_title_disabled", "c_card_background", dimmedContrast},
    NamedColorPairing{"c_text_secondary", "c_card_background", dimmedContrast,
                      dimmedContentOpacity},
    NamedColorPairing{"c_text_primary", "c_card_background", dimmedContrast, dimmedContentOpacity},
};

// Colours are tied together by name in the colour table, the pairings and the style template. One
// that is renamed, such as c_kpx_accent_fill, has to change in all of them, and the compiler does
// not notice a name left behind.
void registerKeyboardColors() {
    // The accent and its fill share the light value 0xFF6C4EE3 but not the dark one: white text
    // stands out less on 0xFF9D86FF than on 0xFF6548D6, so the two entries must stay separate.
    registerNamedColors(kKeyboardColors);
    // Each pairing names a text colour, its ground and the contrast asked of them; the last two
    // add an opacity. Some names, such as c_card_background, are not in the keyboard's own table
    // and have to be registered elsewhere.
    registerNamedColorPairings(kKeyboardPairings);
}

// L gets bare character pointers and so no lengths. A KPX_Text whose view covers only part of a
// longer string would be read on to the next zero.
QString kpxText(const KPX_Text& text) {
    // The catalogue's texts are literals, so their views end in a terminating zero.
    return L(text.key.data(), text.english.data());
}

// The kind of function is found by its run-time type; the pointer form of dynamic_cast gives null
// instead of throwing when the type does not match. Catalogue titles go through kpxText and follow
// the interface language, while a macro's name is only converted from UTF-8.
QString keyFuncTitle(const KPX_KeyFunc& func) {
    if (const auto* fixed = dynamic_cast<const KPX_FixedKeyFunc*>(&func)) {
        return kpxText(fixed->title());
    }
    if (const auto* macro = dynamic_cast<const KPX_Macro*>(&func)) {
        return macro->isAddEntry() ? kpxText(kMacroAddEntryTitle)
                                   : QString::fromStdString(macro->name);
    }
    // A function of another kind gets a null QString. KPX_SwitchDKSViewModel::title passes that on
    // as a present but empty title, unlike the nullopt it gives when there is no function, so a
    // new kind of function needs a branch here.
    return {};
}

// Qt applies the sheet to `root` and the widgets below it and ranks it above the application's
// sheet, so the role="primary" rules here can replace a button's background alone. Qt matches
// properties when it polishes a widget; one whose kpxRole changes later has to be polished again.
// In the plain scroll area's rule the two child steps reach the viewport and then the content
// widget, each of which can paint a background of its own.
void applyKeyboardStyle(QWidget* root) {
    setNamedColorStyleSheet(root, styleTemplate());
}

}  // namespace quorvel

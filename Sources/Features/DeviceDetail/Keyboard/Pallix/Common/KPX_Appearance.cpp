#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"

#include <QWidget>
#include <array>

#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/Theme.h"

namespace quorvel {
namespace {

constexpr QRgb rgb(unsigned value) {
    return 0xFF000000U | value;
}
constexpr QRgb rgba(unsigned value, unsigned alpha) {
    return (alpha << 24U) | value;
}

// clang-format off
constexpr std::array kKeyboardColors{
    // The glow around lit keys on the keyboard picture.
    NamedColorEntry{"c_kpx_button_border_shadow",              rgb(0x6C4EE3),        rgb(0x9D86FF)},
    NamedColorEntry{"c_kpx_accent",                            rgb(0x6C4EE3),        rgb(0x9D86FF)},
    NamedColorEntry{"c_kpx_card_text_n",                       rgb(0x3C4048),        rgb(0xD5D8DE)},
    NamedColorEntry{"c_kpx_card_text_h",                       rgb(0x6C4EE3),        rgb(0x9D86FF)},
    NamedColorEntry{"c_kpx_touch_controls_title",              rgb(0x1B1C20),        rgb(0xF1F2F4)},
    NamedColorEntry{"c_kpx_touch_controls_title_gray",         rgb(0xA3A8B1),        rgb(0x6A6F78)},
    NamedColorEntry{"c_kpx_touch_controls_shadow",             rgb(0x1B1C20),        rgb(0x000000)},
    NamedColorEntry{"c_kpx_touch_controls_background",         rgb(0xF3F4F7),        rgb(0x2B2E35)},
    NamedColorEntry{"c_kpx_touch_actions_title_normal",        rgb(0x1B1C20),        rgb(0xF1F2F4)},
    NamedColorEntry{"c_kpx_touch_actions_title_disabled",      rgb(0xA3A8B1),        rgb(0x5F646D)},
    NamedColorEntry{"c_kpx_touch_actions_target_border",       rgb(0xD5D9DF),        rgb(0x3E424B)},
    NamedColorEntry{"c_kpx_touch_actions_target_border_highlight", rgb(0xA795F2),    rgb(0x7563CC)},
    NamedColorEntry{"c_kpx_touch_actions_target_border_selected", rgb(0x6C4EE3),     rgb(0x9D86FF)},
    NamedColorEntry{"c_kpx_kds_target_title_n",                rgb(0x1B1C20),        rgb(0xF1F2F4)},
    NamedColorEntry{"c_kpx_kds_target_title_disabled",         rgb(0xA3A8B1),        rgb(0x5F646D)},
    NamedColorEntry{"c_kpx_kds_target_border_n",               rgb(0xD5D9DF),        rgb(0x3E424B)},
    NamedColorEntry{"c_kpx_kds_target_border_h",               rgb(0xA795F2),        rgb(0x7563CC)},
    NamedColorEntry{"c_kpx_kds_target_border_selected",        rgb(0x6C4EE3),        rgb(0x9D86FF)},
    NamedColorEntry{"c_kpx_macro_editor_key_unit_bg",          rgb(0xF3F4F7),        rgb(0x2B2E35)},
    NamedColorEntry{"c_kpx_macro_editor_key_unit_border",      rgb(0xD5D9DF),        rgb(0x3E424B)},
    NamedColorEntry{"c_kpx_macro_editor_key_text",             rgb(0x1B1C20),        rgb(0xF1F2F4)},
    NamedColorEntry{"c_kpx_key_multi_select_rect_bg",          rgba(0x6C4EE3, 0x24), rgba(0x9D86FF, 0x2E)},
    NamedColorEntry{"c_kpx_key_multi_select_rect_border",      rgb(0x6C4EE3),        rgb(0x9D86FF)},
    NamedColorEntry{"c_kpx_switch_slider_track_min",           rgb(0x6C4EE3),        rgb(0x9D86FF)},
    NamedColorEntry{"c_kpx_switch_slider_track_max",           rgb(0xE3E6EB),        rgb(0x3A3E46)},
    NamedColorEntry{"c_kpx_switch_off_track",                  rgb(0xD5D9DF),        rgb(0x474B54)},
    NamedColorEntry{"c_kpx_switch_knob",                       rgb(0xFFFFFF),        rgb(0xF1F2F4)},
};
// clang-format on

// Colours are written as {c_name} and filled in from the table.
constexpr const char* kStyleTemplate = R"QSS(
QLabel[kpxRole="heading"] { font-size: 21px; font-weight: 700; color: {c_text_primary}; }
QLabel[kpxRole="caption"] { font-size: 14px; color: {c_text_secondary}; }
QLabel[kpxRole="body"] { font-size: 14px; color: {c_text_secondary}; }
QLabel[kpxRole="count"] { font-size: 16px; font-weight: 600; color: {c_text_primary}; }
QPushButton[kpxRole="group"] { text-align: left; padding: 4px 0; font-size: 21px; font-weight: 500;
                               color: {c_kpx_card_text_n}; border: none; }
QPushButton[kpxRole="group"]:hover, QPushButton[kpxRole="group"]:pressed {
    color: {c_kpx_card_text_h}; }
QWidget[kpxRole="listTitle"] { border-bottom: 1px solid {c_separator}; }
QLabel[kpxRole="listTitle"] { font-size: 18px; font-weight: 600; color: {c_text_primary}; }
QPushButton[kpxRole="pill"] { background: {c_control_background}; color: {c_text_primary};
                              border: 1px solid {c_control_border}; border-radius: 16px;
                              padding: 0 16px; font-size: 14px; min-height: 32px; }
QPushButton[kpxRole="pill"]:hover { background: {c_control_background_hover}; }
QPushButton[kpxRole="pill"]:checked { background: {c_kpx_accent}; color: #FFFFFF;
                                      border: 1px solid {c_kpx_accent}; }
QPushButton[kpxRole="pill"]:disabled { color: {c_text_tertiary}; }
QLineEdit[kpxRole="field"] { background: {c_control_background}; color: {c_text_primary};
                             border: 1px solid {c_control_border}; border-radius: 8px;
                             padding: 0 8px; font-size: 15px; min-height: 34px; }
QLineEdit[kpxRole="field"]:focus { border: 1px solid {c_kpx_accent}; }
QLineEdit[kpxRole="field"]:disabled { color: {c_text_tertiary}; }
QWidget[kpxRole="sheet"] { background: {c_card_background}; border: 1px solid {c_device_card_border};
                           border-radius: 16px; }
QWidget[kpxRole="recorder"] { background: {c_control_background}; border-radius: 12px; }
QScrollArea[kpxRole="plain"], QScrollArea[kpxRole="plain"] > QWidget > QWidget {
    background: transparent; border: none; }
)QSS";

}  // namespace

void registerKeyboardColors() {
    registerNamedColors(kKeyboardColors);
}

QString kpxText(const KPX_Text& text) {
    // The catalogue's texts are literals, so their views end in a terminating zero.
    return L(text.key.data(), text.english.data());
}

QString keyFuncTitle(const KPX_KeyFunc& func) {
    if (const auto* fixed = dynamic_cast<const KPX_FixedKeyFunc*>(&func)) {
        return kpxText(fixed->title());
    }
    if (const auto* macro = dynamic_cast<const KPX_Macro*>(&func)) {
        return macro->isAddEntry() ? kpxText(kMacroAddEntryTitle)
                                   : QString::fromStdString(macro->name);
    }
    return {};
}

void applyKeyboardStyle(QWidget* root) {
    if (root == nullptr) {
        return;
    }
    root->setStyleSheet(fillNamedColors(QString::fromUtf8(kStyleTemplate)));
    QObject::connect(&Appearance::shared(), &Appearance::changed, root, [root] {
        root->setStyleSheet(fillNamedColors(QString::fromUtf8(kStyleTemplate)));
    });
}

}  // namespace quorvel

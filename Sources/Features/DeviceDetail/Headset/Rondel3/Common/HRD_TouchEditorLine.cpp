/*
 * Supplies the Rondel 3 screens' named colours and contrast pairings, the drag channel its two
 * touch cards share, and the test for a valid dragged code. The colour tables are constants that
 * registerHRDColors hands to the shared registry, colours first and then the pairings that refer
 * to them by name. The channel is made on first request and lives until the program ends.
 */
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"

#include <array>

#include "Common/UIKit/NamedColors.h"
#include "Device/Common/EnumCases.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDEnums.h"

namespace quorvel {
namespace {

// clang-format off
constexpr std::array kHRDColors{
    NamedColorEntry{"c_hrd_sound_eq_mode_title_normal",           0xFF676C75, 0xFF9DA2AB},
    NamedColorEntry{"c_hrd_sound_eq_mode_title_highlight",        0xFF1B1C20, 0xFFF1F2F4},
    NamedColorEntry{"c_hrd_physical_button_border_shadow",        0xFFF07B2E, 0xFFFF9A52},
    NamedColorEntry{"c_hrd_touch_actions_title_normal",           0xFF1B1C20, 0xFFF1F2F4},
    NamedColorEntry{"c_hrd_touch_actions_title_disabled",         0xFF868B94, 0xFF767B84},
    NamedColorEntry{"c_hrd_touch_actions_target_border",          0xFFD5D9DF, 0xFF41454E},
    NamedColorEntry{"c_hrd_touch_actions_target_border_highlight",0xFFF4B184, 0xFFB8693A},
    NamedColorEntry{"c_hrd_touch_actions_target_border_selected", 0xFFF07B2E, 0xFFFF9A52},
    NamedColorEntry{"c_hrd_touch_actions_target_background",      0xFFFFFFFF, 0xFF26282E},
    NamedColorEntry{"c_hrd_touch_actions_label",                  0xFF707580, 0xFF8B9099},
    NamedColorEntry{"c_hrd_touch_controls_title",                 0xFF1B1C20, 0xFFF1F2F4},
    NamedColorEntry{"c_hrd_touch_controls_title_gray",            0xFF868B94, 0xFF767B84},
    NamedColorEntry{"c_hrd_touch_controls_shadow",                0xFF000000, 0xFF000000},
    NamedColorEntry{"c_hrd_touch_controls_cell_background",       0xFFF6F7F9, 0xFF2B2E34},
    NamedColorEntry{"c_hrd_touch_controls_alert_btn_border",      0xFFC9CDD4, 0xFF4A4F58},
    // Fainter than the other lines' border of the EQ reset button.
    NamedColorEntry{"c_hrd_eq_reset_border",                      0x4D5F646D, 0x4DA3A8B1},
};
// clang-format on

// Where the line's texts stand.
constexpr std::array kHRDPairings{
    NamedColorPairing{"c_hrd_sound_eq_mode_title_normal", "c_card_background", textContrast},
    NamedColorPairing{"c_hrd_touch_actions_label", "c_card_background", textContrast},
    NamedColorPairing{"c_hrd_touch_actions_title_disabled", "c_hrd_touch_actions_target_background",
                      dimmedContrast},
    NamedColorPairing{"c_hrd_touch_controls_title_gray", "c_hrd_touch_controls_cell_background",
                      dimmedContrast},
};

}  // namespace

// Callers get a reference to the same object, so the side that drags and the side that receives
// work on one channel. Its initialisation runs once, even with concurrent first calls.
const FunctionDragChannel& hrdTouchControlsChannel() {
    static const FunctionDragChannel channel = FunctionDragChannel::forLine("hrd");
    return channel;
}

// Unlike touchControlKey, which turns an unknown code into none, this tells an unknown code apart
// from a genuine none, which counts as valid.
bool isHRDTouchControlKey(std::int64_t code) {
    return enumFromRawValue<HRD_CMDTouchControlKeyEnum>(code).has_value();
}

// The pairings also name c_card_background, which is not in this table and has to be registered
// elsewhere. Repeated calls pass the same constant tables, so they bring in no differing values.
void registerHRDColors() {
    registerNamedColors(kHRDColors);
    registerNamedColorPairings(kHRDPairings);
}

}  // namespace quorvel

#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"

#include <array>

#include "Common/UIKit/NamedColors.h"
#include "Device/Common/EnumCases.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDEnums.h"

namespace quorvel {
namespace {

constexpr QRgb rgb(unsigned value) {
    return 0xFF000000U | value;
}

// clang-format off
constexpr std::array kHRDColors{
    NamedColorEntry{"c_hrd_physical_button_border_shadow",        rgb(0xF07B2E), rgb(0xFF9A52)},
    NamedColorEntry{"c_hrd_touch_actions_title_normal",           rgb(0x1B1C20), rgb(0xF1F2F4)},
    NamedColorEntry{"c_hrd_touch_actions_title_disabled",         rgb(0xA3A8B0), rgb(0x666B74)},
    NamedColorEntry{"c_hrd_touch_actions_target_border",          rgb(0xD5D9DF), rgb(0x41454E)},
    NamedColorEntry{"c_hrd_touch_actions_target_border_highlight",rgb(0xF4B184), rgb(0xB8693A)},
    NamedColorEntry{"c_hrd_touch_actions_target_border_selected", rgb(0xF07B2E), rgb(0xFF9A52)},
    NamedColorEntry{"c_hrd_touch_actions_target_background",      rgb(0xFFFFFF), rgb(0x26282E)},
    NamedColorEntry{"c_hrd_touch_actions_label",                  rgb(0x707580), rgb(0x8B9099)},
    NamedColorEntry{"c_hrd_touch_controls_title",                 rgb(0x1B1C20), rgb(0xF1F2F4)},
    NamedColorEntry{"c_hrd_touch_controls_title_gray",            rgb(0xA3A8B0), rgb(0x666B74)},
    NamedColorEntry{"c_hrd_touch_controls_shadow",                rgb(0x000000), rgb(0x000000)},
    NamedColorEntry{"c_hrd_touch_controls_cell_background",       rgb(0xF6F7F9), rgb(0x2B2E34)},
    NamedColorEntry{"c_hrd_touch_controls_alert_btn_border",      rgb(0xC9CDD4), rgb(0x4A4F58)},
};
// clang-format on

}  // namespace

const FunctionDragChannel& hrdTouchControlsChannel() {
    static const FunctionDragChannel channel = FunctionDragChannel::forLine("hrd");
    return channel;
}

bool isHRDTouchControlKey(std::int64_t code) {
    return enumFromRawValue<HRD_CMDTouchControlKeyEnum>(code).has_value();
}

void registerHRDColors() {
    registerNamedColors(kHRDColors);
}

}  // namespace quorvel

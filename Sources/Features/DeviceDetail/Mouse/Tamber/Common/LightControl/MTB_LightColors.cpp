/*
 * Registers the light cards' colours, then the text and background pairs with their contrast
 * requirement. Both tables are static, so they are built once and stay alive after the call.
 */
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightColors.h"

#include <array>

#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"

namespace quorvel {

void registerMTBLightColors() {
    // The accent rows are filled from the Tamber traits when the table is first built. As those
    // rows show, each entry lists its light value before its dark one.
    static const MouseLineTraits& line = tamberMouseTraits();
    // clang-format off
    static const std::array kColors{
        NamedColorEntry{"c_mtb_light_mode_title_n",      0xFF676C75,           0xFF9DA2AB},
        NamedColorEntry{"c_mtb_light_mode_title_h",      line.accentTextLight, line.accentTextDark},
        NamedColorEntry{"c_mtb_light_reset_btn",         0xFF8E939C,           0xFF8A8F98},
        NamedColorEntry{"c_mtb_light_speed_dot_n",       0xFFE9EBEF,           0xFF2E3139},
        NamedColorEntry{"c_mtb_light_speed_dot_h",       line.accentLight,     line.accentDark},
        NamedColorEntry{"c_mtb_light_speed_dot_border",  0xFFC4C8CF,           0xFF5D626B},
        NamedColorEntry{"c_mtb_light_dpi_dot_border",    0xFF1B1C20,           0xFFF1F2F4},
        NamedColorEntry{"c_mtb_light_dpi_label",         0xFF717781,           0xFF9DA2AB},
        NamedColorEntry{"c_mtb_light_track_back",        0xFFE3E6EA,           0xFF3B3F47},
    };
    // clang-format on
    // The light effects' texts, on their card.
    static constexpr std::array kPairings{
        NamedColorPairing{"c_mtb_light_mode_title_n", "c_card_background", textContrast},
        NamedColorPairing{"c_mtb_light_mode_title_h", "c_card_background", textContrast},
        NamedColorPairing{"c_mtb_light_dpi_label", "c_card_background", textContrast},
    };
    // The pairings refer to colours by name, so renaming an entry here means renaming it there
    // too. The background they use is not in this table and has to be registered elsewhere.
    registerNamedColors(kColors);
    registerNamedColorPairings(kPairings);
}

}  // namespace quorvel

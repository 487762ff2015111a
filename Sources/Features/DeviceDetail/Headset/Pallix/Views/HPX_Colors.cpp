/*
 * Adds the Pallix line's own colours for the physical buttons, the touch actions and the
 * spatial-audio options to the named colour table.
 */
#include "Features/DeviceDetail/Headset/Pallix/Views/HPX_Colors.h"

#include <array>

#include "Common/UIKit/NamedColors.h"

namespace quorvel {

// Each value carries its alpha in the top byte: 0xFF8B6CFF is alpha FF with colour 8B6CFF. The
// array is built on the first call, and later calls register the same entries again.
void registerPallixColors() {
    // Light, then dark; opaque colours.
    static const std::array colors{
        NamedColorEntry{"c_hpx_physical_button_border_shadow", 0xFF8B6CFF, 0xFFA48BFF},
        NamedColorEntry{"c_hpx_touch_actions_title_normal", 0xFF1B1C20, 0xFFF1F2F4},
        NamedColorEntry{"c_hpx_touch_actions_title_disabled", 0xFFA2A6AE, 0xFF5D616A},
        NamedColorEntry{"c_hpx_touch_actions_target_border", 0xFFD3D6DC, 0xFF3E424B},
        NamedColorEntry{"c_hpx_touch_actions_target_border_highlight", 0xFFA593F5, 0xFF8C78F0},
        NamedColorEntry{"c_hpx_touch_actions_target_border_selected", 0xFF7B5CF0, 0xFF9C84FF},
        NamedColorEntry{"c_hpx_spatial_audio_option_normal", 0xFF676C75, 0xFF9DA2AB},
        NamedColorEntry{"c_hpx_spatial_audio_option_highlight", 0xFF6A4BE3, 0xFFA48BFF},
    };
    registerNamedColors(colors);
}

}  // namespace quorvel

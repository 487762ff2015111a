/*
 * Hands a fixed table of colours, each a name with a light and a dark value, to the shared
 * registry, so that views can refer to them by name.
 */
#include "Features/DeviceDetail/Headset/Tamber/Views/HTB_Colors.h"

#include <array>

#include "Common/UIKit/NamedColors.h"

namespace quorvel {

void registerTamberColors() {
    // Light, then dark; opaque colours.
    static const std::array colors{
        NamedColorEntry{"c_htb_physical_button_border_shadow", 0xFFFF4D50, 0xFFFF6467},
        NamedColorEntry{"c_htb_touch_actions_title_normal", 0xFF1B1C20, 0xFFF1F2F4},
        NamedColorEntry{"c_htb_touch_actions_title_disabled", 0xFFA2A6AE, 0xFF5D616A},
        NamedColorEntry{"c_htb_touch_actions_target_border", 0xFFD3D6DC, 0xFF3E424B},
        NamedColorEntry{"c_htb_touch_actions_target_border_highlight", 0xFFF08A8C, 0xFFC9595B},
        NamedColorEntry{"c_htb_touch_actions_target_border_selected", 0xFFE5383B, 0xFFFF5558},
    };
    // The table is static, so it is built once and outlives the call, however often a view
    // registers it.
    registerNamedColors(colors);
}

}  // namespace quorvel

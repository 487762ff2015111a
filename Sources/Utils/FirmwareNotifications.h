#pragma once

#include <string_view>

namespace quorvel {

// Posted by the Tamber mouse firmware page around an upgrade; the main window does not observe
// them (it listens to the headset lines' twins).
inline constexpr std::string_view mtb_firmwareUpgradeWillBegin = "mtb_firmwareUpgradeWillBegin";
inline constexpr std::string_view mtb_firmwareUpgradeDidEnd = "mtb_firmwareUpgradeDidEnd";

}  // namespace quorvel

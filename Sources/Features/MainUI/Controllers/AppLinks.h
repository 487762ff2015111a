#pragma once

#include <optional>
#include <string>

namespace quorvel {

// The application's fixed links, by kind.
enum class AppLinkKind : int {
    apiBase = 0,
    website = 1,
    helpSite = 2,
    microphonePrivacy = 3,
    appcast = 4,
};

// The address of a kind; none when this desktop has no address for it (the microphone privacy
// settings have no address on Linux desktops).
std::optional<std::string> appLinkAddress(AppLinkKind kind);

// Opens a link in the default browser through the kit bridge; nothing happens when the address
// cannot be formed or the bridge is missing. Returns whether the link was handed over.
bool openAppLink(AppLinkKind kind, bool inApp = false);

class BaseViewController;
class AlertController;

// Opens a link like openAppLink; when no browser takes it, an alert over `presenter` (else over
// the key window's top screen) says so and shows the address, selected, to copy: at once when the
// link could not be handed over, else once the desktop's opener has ended without opening it (no
// browser found). Returns the alert shown at once, or none when the link was handed over.
AlertController* openAppLinkOrSayWhy(AppLinkKind kind, BaseViewController* presenter);

}  // namespace quorvel

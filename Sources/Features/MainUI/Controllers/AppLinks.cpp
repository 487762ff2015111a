#include "Features/MainUI/Controllers/AppLinks.h"

#include "Features/MainUI/Services/AppEnvironment.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Utils/Log.h"

namespace quorvel {

std::optional<std::string> appLinkAddress(AppLinkKind kind) {
    switch (kind) {
        case AppLinkKind::apiBase:
            return "http://ota.zentrik.com:8080/zk/Ota";
        case AppLinkKind::website:
            return "https://www.zentrik.com/quorvel";
        case AppLinkKind::helpSite:
            return "https://support.zentrik.com/quorvel";
        case AppLinkKind::microphonePrivacy:
            return std::nullopt;
        case AppLinkKind::appcast:
            return "https://updates.zentrik.com/quorvel/appcast.xml";
    }
    return std::nullopt;
}

bool openAppLink(AppLinkKind kind, bool /*inApp*/) {
    // There is no in-application browser: every link goes to the default browser.
    const std::optional<std::string> address = appLinkAddress(kind);
    if (!address) {
        return false;
    }
    const bool opened = mainUIServices().environment->openURL(*address);
    if (!opened) {
        logDebug("Link not opened (no bridge): " + *address);
    }
    return opened;
}

}  // namespace quorvel

#pragma once

#include <string_view>

namespace quorvel {

// The base through which the application knows a firmware update context without knowing its
// line: above all the object of the firmware-upgrade notifications, posted as a
// `FirmwareUpdateContext*` so that observers can read `isUpgrading()` at delivery.
class FirmwareUpdateContext {
  public:
    FirmwareUpdateContext() = default;
    FirmwareUpdateContext(const FirmwareUpdateContext&) = delete;
    FirmwareUpdateContext& operator=(const FirmwareUpdateContext&) = delete;
    virtual ~FirmwareUpdateContext() = default;

    virtual bool isUpgrading() const { return false; }
};

// The names of the firmware-upgrade notifications, one pair per line; the object is the
// posting context. A context sets its state before it posts.
namespace FirmwareUpgradeNotification {
inline constexpr std::string_view hcvWillBegin = "hcv_firmwareUpgradeWillBegin";
inline constexpr std::string_view hcvDidEnd = "hcv_firmwareUpgradeDidEnd";
inline constexpr std::string_view hrdWillBegin = "hrd_firmwareUpgradeWillBegin";
inline constexpr std::string_view hrdDidEnd = "hrd_firmwareUpgradeDidEnd";
inline constexpr std::string_view htbWillBegin = "htb_firmwareUpgradeWillBegin";
inline constexpr std::string_view htbDidEnd = "htb_firmwareUpgradeDidEnd";
inline constexpr std::string_view hpxWillBegin = "hpx_firmwareUpgradeWillBegin";
inline constexpr std::string_view hpxDidEnd = "hpx_firmwareUpgradeDidEnd";
inline constexpr std::string_view mtbWillBegin = "mtb_firmwareUpgradeWillBegin";
inline constexpr std::string_view mtbDidEnd = "mtb_firmwareUpgradeDidEnd";
inline constexpr std::string_view mcvWillBegin = "mcv_firmwareUpgradeWillBegin";
inline constexpr std::string_view mcvDidEnd = "mcv_firmwareUpgradeDidEnd";
}  // namespace FirmwareUpgradeNotification

}  // namespace quorvel

#pragma once

#include <memory>
#include <string_view>

#include "Device/Headset/Pallix/HPX_DataModel.h"
#include "Firmware/HeadsetTamberPallixFWUpgradeManagers.h"
#include "Firmware/LineFirmwareUpdateContext.h"

namespace quorvel {

class HPX_FirmwareUpdateContext;

template <>
struct FirmwareContextLine<HPX_FirmwareUpdateContext> {
    static constexpr std::string_view logTag = "hpx_Firmware";
    static constexpr std::string_view willBeginNotification =
        FirmwareUpgradeNotification::hpxWillBegin;
    static constexpr std::string_view didEndNotification = FirmwareUpgradeNotification::hpxDidEnd;
    static constexpr FirmwareAnnouncementStyle announcement =
        FirmwareAnnouncementStyle::standardOutput;
    static constexpr FirmwareServerCheck serverCheck = FirmwareServerCheck::defaultParams;
    using UpgradeStatus = HeadsetPallixUpgradeStatusEnum;
    using UpgradeManager = NoFirmwareUpgradeManager;
    using DataModel = HPX_DataModel;
    // The data model of the shared HeadsetPallixDeviceManager.
    static std::shared_ptr<const HPX_DataModel> sharedDataModel();
};

// The Pallix headset's firmware update context: asks the server with the default parameters and
// reads the version from the Pallix device manager. The Pallix dongle has no update mode, so every
// upgrade is refused with a clear error rather than sent to another line's device.
class HPX_FirmwareUpdateContext final
    : public LineFirmwareUpdateContext<HPX_FirmwareUpdateContext> {
  public:
    using LineFirmwareUpdateContext::LineFirmwareUpdateContext;
};

extern template class LineFirmwareUpdateContext<HPX_FirmwareUpdateContext>;

}  // namespace quorvel

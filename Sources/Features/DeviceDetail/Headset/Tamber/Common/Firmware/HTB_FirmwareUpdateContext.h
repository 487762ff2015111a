#pragma once

#include <memory>
#include <string_view>

#include "Device/Headset/Tamber/HTB_DataModel.h"
#include "Firmware/FWUpgradeStatus.h"
#include "Firmware/HeadsetTamberPallixFWUpgradeManagers.h"
#include "Firmware/LineFirmwareUpdateContext.h"

namespace quorvel {

class HTB_FirmwareUpdateContext;

template <>
struct FirmwareContextLine<HTB_FirmwareUpdateContext> {
    static constexpr std::string_view logTag = "htb_Firmware";
    static constexpr std::string_view willBeginNotification =
        FirmwareUpgradeNotification::htbWillBegin;
    static constexpr std::string_view didEndNotification = FirmwareUpgradeNotification::htbDidEnd;
    static constexpr FirmwareAnnouncementStyle announcement =
        FirmwareAnnouncementStyle::standardOutput;
    static constexpr FirmwareServerCheck serverCheck = FirmwareServerCheck::defaultParams;
    using UpgradeStatus = HeadsetTamberUpgradeStatusEnum;
    using UpgradeManager = HeadsetTamberFWUpgradeManager;
    using DataModel = HTB_DataModel;
    // The data model of the shared HeadsetTamberDeviceManager.
    static std::shared_ptr<const HTB_DataModel> sharedDataModel();
};

// The Tamber headset's firmware update context: asks the server with the default parameters, reads
// the version from the Tamber device manager and upgrades through the Tamber upgrade manager, on
// the Tamber dongle's own update-mode device.
class HTB_FirmwareUpdateContext final
    : public LineFirmwareUpdateContext<HTB_FirmwareUpdateContext> {
  public:
    using LineFirmwareUpdateContext::LineFirmwareUpdateContext;
};

extern template class LineFirmwareUpdateContext<HTB_FirmwareUpdateContext>;

}  // namespace quorvel

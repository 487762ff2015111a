#pragma once

#include <memory>
#include <string_view>

#include "Device/Headset/Rondel3/HRD_DataModel.h"
#include "Firmware/FWUpgradeStatus.h"
#include "Firmware/HeadsetRondel3FWUpgradeManager.h"
#include "Firmware/LineFirmwareUpdateContext.h"

namespace quorvel {

class HRD_FirmwareUpdateContext;

template <>
struct FirmwareContextLine<HRD_FirmwareUpdateContext> {
    static constexpr std::string_view logTag = "hrd_Firmware";
    static constexpr std::string_view willBeginNotification =
        FirmwareUpgradeNotification::hrdWillBegin;
    static constexpr std::string_view didEndNotification = FirmwareUpgradeNotification::hrdDidEnd;
    static constexpr FirmwareAnnouncementStyle announcement =
        FirmwareAnnouncementStyle::standardOutput;
    static constexpr FirmwareServerCheck serverCheck = FirmwareServerCheck::editionByVersion;
    using UpgradeStatus = HeadsetRondel3UpgradeStatusEnum;
    using UpgradeManager = HeadsetRondel3FWUpgradeManager;
    using DataModel = HRD_DataModel;
    // The data model of the shared HeadsetRondel3DeviceManager.
    static std::shared_ptr<const HRD_DataModel> sharedDataModel();
};

// The Rondel 3 headset's firmware update context: the edition it asks the server for follows the
// device's version; it upgrades through the Rondel 3 upgrade manager and announces the begin and
// end of an upgrade on standard output.
class HRD_FirmwareUpdateContext final
    : public LineFirmwareUpdateContext<HRD_FirmwareUpdateContext> {
  public:
    using LineFirmwareUpdateContext::LineFirmwareUpdateContext;
};

extern template class LineFirmwareUpdateContext<HRD_FirmwareUpdateContext>;

}  // namespace quorvel

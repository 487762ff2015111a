#pragma once

#include <memory>
#include <string_view>

#include "Device/Headset/Corvane/HCV_DataModel.h"
#include "Firmware/FWUpgradeStatus.h"
#include "Firmware/HeadsetCorvaneFWUpgradeManager.h"
#include "Firmware/LineFirmwareUpdateContext.h"

namespace quorvel {

class HCV_FirmwareUpdateContext;

template <>
struct FirmwareContextLine<HCV_FirmwareUpdateContext> {
    static constexpr std::string_view logTag = "hcv_Firmware";
    static constexpr std::string_view willBeginNotification =
        FirmwareUpgradeNotification::hcvWillBegin;
    static constexpr std::string_view didEndNotification = FirmwareUpgradeNotification::hcvDidEnd;
    static constexpr FirmwareAnnouncementStyle announcement = FirmwareAnnouncementStyle::warningLog;
    static constexpr FirmwareServerCheck serverCheck = FirmwareServerCheck::usEdition;
    using UpgradeStatus = HeadsetCorvaneUpgradeStatusEnum;
    using UpgradeManager = HeadsetCorvaneFWUpgradeManager;
    using DataModel = HCV_DataModel;
    // The data model of the shared HeadsetCorvaneDeviceManager.
    static std::shared_ptr<const HCV_DataModel> sharedDataModel();
};

// The Corvane headset's firmware update context: asks the server with the US edition, upgrades
// through the Corvane upgrade manager (which judges an image by its type byte) and announces the
// begin and end of an upgrade with a warning log line.
class HCV_FirmwareUpdateContext final
    : public LineFirmwareUpdateContext<HCV_FirmwareUpdateContext> {
  public:
    using LineFirmwareUpdateContext::LineFirmwareUpdateContext;
};

extern template class LineFirmwareUpdateContext<HCV_FirmwareUpdateContext>;

}  // namespace quorvel

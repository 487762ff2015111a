#pragma once

#include <memory>
#include <string_view>

#include "Firmware/HeadsetRondel3FWUpgradeManager.h"
#include "Firmware/LineFirmwareUpdateContext.h"

namespace quorvel {

class MTB_FirmwareUpdateContext;

template <>
struct FirmwareContextLine<MTB_FirmwareUpdateContext> {
    static constexpr std::string_view logTag = "mtb_firmware";
    static constexpr std::string_view willBeginNotification =
        FirmwareUpgradeNotification::mtbWillBegin;
    static constexpr std::string_view didEndNotification = FirmwareUpgradeNotification::mtbDidEnd;
    static constexpr FirmwareAnnouncementStyle announcement =
        FirmwareAnnouncementStyle::standardOutput;
    static constexpr FirmwareServerCheck serverCheck = FirmwareServerCheck::none;
    using UpgradeStatus = HeadsetRondel3UpgradeStatusEnum;
    using UpgradeManager = NoFirmwareUpgradeManager;
    using DataModel = NoFirmwareDeviceDataModel;
};

// The Tamber mouse's firmware update context: it never asks the server and reads no version; the
// mouse line has no update mode of its own, so every upgrade is refused with a clear error.
class MTB_FirmwareUpdateContext final
    : public LineFirmwareUpdateContext<MTB_FirmwareUpdateContext> {
  public:
    using LineFirmwareUpdateContext::LineFirmwareUpdateContext;
};

extern template class LineFirmwareUpdateContext<MTB_FirmwareUpdateContext>;

}  // namespace quorvel

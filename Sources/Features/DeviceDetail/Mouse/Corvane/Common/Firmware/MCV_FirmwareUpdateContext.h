#pragma once

#include <memory>
#include <string_view>

#include "Firmware/HeadsetRondel3FWUpgradeManager.h"
#include "Firmware/LineFirmwareUpdateContext.h"

namespace quorvel {

class MCV_FirmwareUpdateContext;

template <>
struct FirmwareContextLine<MCV_FirmwareUpdateContext> {
    static constexpr std::string_view logTag = "mcv_firmware";
    static constexpr std::string_view willBeginNotification =
        FirmwareUpgradeNotification::mcvWillBegin;
    static constexpr std::string_view didEndNotification = FirmwareUpgradeNotification::mcvDidEnd;
    static constexpr FirmwareAnnouncementStyle announcement =
        FirmwareAnnouncementStyle::standardOutput;
    static constexpr FirmwareServerCheck serverCheck = FirmwareServerCheck::none;
    using UpgradeStatus = HeadsetRondel3UpgradeStatusEnum;
    using UpgradeManager = NoFirmwareUpgradeManager;
    using DataModel = NoFirmwareDeviceDataModel;
};

// The Corvane mouse's firmware update context: it never asks the server and reads no version; the
// mouse line has no update mode of its own, so every upgrade is refused with a clear error.
class MCV_FirmwareUpdateContext final
    : public LineFirmwareUpdateContext<MCV_FirmwareUpdateContext> {
  public:
    using LineFirmwareUpdateContext::LineFirmwareUpdateContext;
};

extern template class LineFirmwareUpdateContext<MCV_FirmwareUpdateContext>;

}  // namespace quorvel

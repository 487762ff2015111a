#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Firmware/FWUpgradeManager.h"

namespace quorvel {

using HeadsetCorvaneUpgradeStatusEnum = LineUpgradeStatus<HeadsetSubtype::corvane>::Enum;

// Writes firmware into the Corvane dongle and, through it, into the headset. Accepts an image by
// the type byte at offset 32800 inside it; its software-version packets carry no size.
class HeadsetCorvaneFWUpgradeManager final
    : public FWUpgradeManagerOf<HeadsetCorvaneUpgradeStatusEnum> {
  public:
    static constexpr std::string_view TAG =
        headsetLineRecord(HeadsetSubtype::corvane).upgradeManagerTag;
    static constexpr std::int32_t VID = headsetLineRecord(HeadsetSubtype::corvane).vendorId;
    static constexpr std::int32_t PID_DFU =
        headsetLineRecord(HeadsetSubtype::corvane).updateModeProductId;
    static constexpr std::int32_t PID_HID = headsetLineRecord(HeadsetSubtype::corvane).hidProductId;
    static constexpr std::uint8_t BIN_FILE_TYPE_DONGLE = 0;
    static constexpr std::uint8_t BIN_FILE_TYPE_HEADSET = 1;

    static FWUpgradeLineParameters defaultParameters();
    // The process's manager, made on first use with the Corvane device manager's hooks, the
    // installed USB provider and the system clock.
    static HeadsetCorvaneFWUpgradeManager& shared();

    HeadsetCorvaneFWUpgradeManager(FirmwareDeviceManagerHooks& hooks, USBDFUProvider& usb,
                                   Clock& clock,
                                   FWUpgradeLineParameters parameters = defaultParameters());

    // The image's four header bytes (its type, then three version numbers), or none.
    std::optional<Bytes> readFirmwareTypeBytes(const std::string& path) const;
};

}  // namespace quorvel

#pragma once

#include <optional>
#include <string_view>

#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Firmware/FWUpgradeManager.h"
#include "Firmware/FirmwareFile.h"

namespace quorvel {

using HeadsetRondel3UpgradeStatusEnum = LineUpgradeStatus<HeadsetSubtype::rondel3>::Enum;

// Writes firmware into the Rondel 3 dongle and, through it, into the headset; also drives the
// upgrades that the Tamber, Pallix and mouse firmware pages start. Accepts a local file by its
// name (model code "QW5283", type "Dongle" or "Headphone", version).
class HeadsetRondel3FWUpgradeManager final
    : public FWUpgradeManagerOf<HeadsetRondel3UpgradeStatusEnum> {
  public:
    using FWFilenameModel = quorvel::FWFilenameModel;

    static constexpr std::string_view TAG =
        headsetLineRecord(HeadsetSubtype::rondel3).upgradeManagerTag;
    static constexpr std::string_view FW_MODEL_NAME =
        headsetLineRecord(HeadsetSubtype::rondel3).firmwareModelName;
    static constexpr std::string_view FW_TYPE_NAME_DONGLE = "Dongle";
    static constexpr std::string_view FW_TYPE_NAME_HEADSET = "Headphone";
    static constexpr std::int32_t VID = headsetLineRecord(HeadsetSubtype::rondel3).vendorId;
    static constexpr std::int32_t PID_DFU =
        headsetLineRecord(HeadsetSubtype::rondel3).updateModeProductId;
    static constexpr std::int32_t PID_HID = headsetLineRecord(HeadsetSubtype::rondel3).hidProductId;

    static FWUpgradeLineParameters defaultParameters();
    // The process's manager, made on first use with the Rondel 3 device manager's hooks, the
    // installed USB provider and the system clock.
    static HeadsetRondel3FWUpgradeManager& shared();

    HeadsetRondel3FWUpgradeManager(FirmwareDeviceManagerHooks& hooks, USBDFUProvider& usb,
                                   Clock& clock,
                                   FWUpgradeLineParameters parameters = defaultParameters());

    std::optional<FWFilenameModel> parseFirmwareFilename(std::string_view path) const;
};

}  // namespace quorvel

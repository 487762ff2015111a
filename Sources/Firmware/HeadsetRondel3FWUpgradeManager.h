#pragma once

#include <optional>
#include <string_view>

#include "Firmware/FWUpgradeManager.h"
#include "Firmware/FirmwareFile.h"

namespace quorvel {

// Writes firmware into the Rondel 3 dongle and, through it, into the headset; also drives the
// upgrades that the Tamber, Pallix and mouse firmware pages start. Accepts a local file by its
// name (model code "QW5283", type "Dongle" or "Headphone", version).
class HeadsetRondel3FWUpgradeManager final
    : public FWUpgradeManagerOf<HeadsetRondel3UpgradeStatusEnum> {
  public:
    using FWFilenameModel = quorvel::FWFilenameModel;

    static constexpr std::string_view TAG = "HeadsetRondel3FWUpgradeManager";
    static constexpr std::string_view FW_MODEL_NAME = "QW5283";
    static constexpr std::string_view FW_TYPE_NAME_DONGLE = "Dongle";
    static constexpr std::string_view FW_TYPE_NAME_HEADSET = "Headphone";
    static constexpr std::int32_t VID = 0x38C2;
    static constexpr std::int32_t PID_DFU = 0x1005;
    static constexpr std::int32_t PID_HID = 0x1003;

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

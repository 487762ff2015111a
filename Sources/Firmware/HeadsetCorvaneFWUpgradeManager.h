#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Firmware/FWUpgradeManager.h"

namespace quorvel {

// Writes firmware into the Corvane dongle and, through it, into the headset. Accepts an image by
// the type byte at offset 32800 inside it; its software-version packets carry no size.
class HeadsetCorvaneFWUpgradeManager final
    : public FWUpgradeManagerOf<HeadsetCorvaneUpgradeStatusEnum> {
  public:
    static constexpr std::string_view TAG = "HeadsetCorvaneFWUpgradeManager";
    static constexpr std::int32_t VID = 0x248A;
    static constexpr std::int32_t PID_DFU = 0x90DB;
    static constexpr std::int32_t PID_HID = 0x9268;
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

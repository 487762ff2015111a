#pragma once

#include <string_view>

#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Firmware/FWUpgradeManager.h"

namespace quorvel {

using HeadsetTamberUpgradeStatusEnum = LineUpgradeStatus<HeadsetSubtype::tamber>::Enum;
using HeadsetPallixUpgradeStatusEnum = LineUpgradeStatus<HeadsetSubtype::pallix>::Enum;

// The Tamber line's upgrade: the Rondel 3 procedure on the Tamber dongle's update-mode device
// (0x38C2, 0x1007) and the Tamber device manager. The line's file-name model code is not known,
// so it accepts no local file; it takes images verified against the server's record.
class HeadsetTamberFWUpgradeManager final
    : public FWUpgradeManagerOf<HeadsetTamberUpgradeStatusEnum> {
  public:
    static constexpr std::string_view TAG =
        headsetLineRecord(HeadsetSubtype::tamber).upgradeManagerTag;
    static constexpr std::int32_t VID = headsetLineRecord(HeadsetSubtype::tamber).vendorId;
    static constexpr std::int32_t PID_DFU =
        headsetLineRecord(HeadsetSubtype::tamber).updateModeProductId;
    static constexpr std::int32_t PID_HID = headsetLineRecord(HeadsetSubtype::tamber).hidProductId;

    static FWUpgradeLineParameters defaultParameters();
    static HeadsetTamberFWUpgradeManager& shared();

    HeadsetTamberFWUpgradeManager(FirmwareDeviceManagerHooks& hooks, USBDFUProvider& usb,
                                  Clock& clock,
                                  FWUpgradeLineParameters parameters = defaultParameters());
};

// The Pallix line has no update-mode device: every upgrade asked of it ends at once with the
// entry-mode status, without touching the device manager.
class HeadsetPallixFWUpgradeManager final
    : public FWUpgradeManagerOf<HeadsetPallixUpgradeStatusEnum> {
  public:
    static constexpr std::string_view TAG =
        headsetLineRecord(HeadsetSubtype::pallix).upgradeManagerTag;
    static constexpr std::int32_t VID = headsetLineRecord(HeadsetSubtype::pallix).vendorId;
    static constexpr std::int32_t PID_DFU =
        headsetLineRecord(HeadsetSubtype::pallix).updateModeProductId;
    static constexpr std::int32_t PID_HID = headsetLineRecord(HeadsetSubtype::pallix).hidProductId;

    static FWUpgradeLineParameters defaultParameters();
    static HeadsetPallixFWUpgradeManager& shared();

    HeadsetPallixFWUpgradeManager(FirmwareDeviceManagerHooks& hooks, USBDFUProvider& usb,
                                  Clock& clock,
                                  FWUpgradeLineParameters parameters = defaultParameters());
};

}  // namespace quorvel

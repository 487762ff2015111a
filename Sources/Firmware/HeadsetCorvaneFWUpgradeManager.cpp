#include "Firmware/HeadsetCorvaneFWUpgradeManager.h"

#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Firmware/FirmwareFile.h"
#include "Ports/Clock.h"
#include "Ports/NeverDestroyed.h"

namespace quorvel {

FWUpgradeLineParameters HeadsetCorvaneFWUpgradeManager::defaultParameters() {
    FWUpgradeLineParameters p;
    p.TAG = std::string(TAG);
    p.line = HeadsetSubtype::corvane;
    p.VID = VID;
    p.PID_DFU = PID_DFU;
    p.PID_HID = PID_HID;
    p.imageRule = FWImageRule::typeByte;
    p.filenameRule = {};
    p.BIN_FILE_TYPE_DONGLE = BIN_FILE_TYPE_DONGLE;
    p.BIN_FILE_TYPE_HEADSET = BIN_FILE_TYPE_HEADSET;
    p.softwareVersionCarriesSize = false;
    p.DONGLE_UPGRADE_RESTART_DELAY = 5000;
    p.DEVICE_UPGRADE_RESTART_DELAY = 22000;
    return p;
}

HeadsetCorvaneFWUpgradeManager& HeadsetCorvaneFWUpgradeManager::shared() {
    static NeverDestroyed<HeadsetCorvaneFWUpgradeManager> instance(
        forwardingFirmwareDeviceManagerHooks(HeadsetSubtype::corvane), usbDfuProvider(),
        systemClock());
    return instance.get();
}

HeadsetCorvaneFWUpgradeManager::HeadsetCorvaneFWUpgradeManager(FirmwareDeviceManagerHooks& hooks,
                                                               USBDFUProvider& usb, Clock& clock,
                                                               FWUpgradeLineParameters parameters)
    : FWUpgradeManagerOf(std::move(parameters), hooks, usb, clock) {}

std::optional<Bytes> HeadsetCorvaneFWUpgradeManager::readFirmwareTypeBytes(
    const std::string& path) const {
    return quorvel::readFirmwareTypeBytes(path);
}

}  // namespace quorvel

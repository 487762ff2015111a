#include "Firmware/HeadsetRondel3FWUpgradeManager.h"

#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Ports/Clock.h"
#include "Ports/NeverDestroyed.h"

namespace quorvel {

FWUpgradeLineParameters HeadsetRondel3FWUpgradeManager::defaultParameters() {
    FWUpgradeLineParameters p;
    p.TAG = std::string(TAG);
    p.line = HeadsetSubtype::rondel3;
    p.VID = VID;
    p.PID_DFU = PID_DFU;
    p.PID_HID = PID_HID;
    p.imageRule = FWImageRule::fileName;
    p.filenameRule = {std::string(FW_MODEL_NAME), std::string(FW_TYPE_NAME_DONGLE),
                      std::string(FW_TYPE_NAME_HEADSET)};
    p.softwareVersionCarriesSize = true;
    p.DONGLE_UPGRADE_RESTART_DELAY = 3000;
    p.DEVICE_UPGRADE_RESTART_DELAY = 5000;
    return p;
}

HeadsetRondel3FWUpgradeManager& HeadsetRondel3FWUpgradeManager::shared() {
    static NeverDestroyed<HeadsetRondel3FWUpgradeManager> instance(
        forwardingFirmwareDeviceManagerHooks(HeadsetSubtype::rondel3), usbDfuProvider(),
        systemClock());
    return instance.get();
}

HeadsetRondel3FWUpgradeManager::HeadsetRondel3FWUpgradeManager(FirmwareDeviceManagerHooks& hooks,
                                                               USBDFUProvider& usb, Clock& clock,
                                                               FWUpgradeLineParameters parameters)
    : FWUpgradeManagerOf(std::move(parameters), hooks, usb, clock) {}

std::optional<FWFilenameModel> HeadsetRondel3FWUpgradeManager::parseFirmwareFilename(
    std::string_view path) const {
    return quorvel::parseFirmwareFilename(path, parameters().filenameRule);
}

}  // namespace quorvel

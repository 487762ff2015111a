/*
 * Supplies the Rondel 3 parameters and hooks to the common upgrade manager base and adds file-name
 * parsing. The shared instance leaves out the constructor's last argument, so it runs with
 * defaultParameters().
 */
#include "Firmware/HeadsetRondel3FWUpgradeManager.h"

#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Ports/Clock.h"
#include "Ports/NeverDestroyed.h"

namespace quorvel {

FWUpgradeLineParameters HeadsetRondel3FWUpgradeManager::defaultParameters() {
    return firmwareLineParameters(HeadsetSubtype::rondel3);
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
    // The rule comes from this instance's parameters, so a manager built with other parameters
    // parses by theirs. The quorvel:: prefix reaches the free function instead of recursing into
    // this member.
    return quorvel::parseFirmwareFilename(path, parameters().filenameRule);
}

}  // namespace quorvel

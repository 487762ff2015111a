/*
 * Binds the common upgrade manager base to the Corvane line: the subtype selects both the line
 * parameters and the device manager hooks, and the base receives them with the USB provider and
 * the clock. Reading an image's header is passed on to a free function.
 */
#include "Firmware/HeadsetCorvaneFWUpgradeManager.h"

#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Firmware/FirmwareFile.h"
#include "Ports/Clock.h"
#include "Ports/NeverDestroyed.h"

namespace quorvel {

FWUpgradeLineParameters HeadsetCorvaneFWUpgradeManager::defaultParameters() {
    return firmwareLineParameters(HeadsetSubtype::corvane);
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
    // The qualifier is needed: unqualified, the name would find this member and call itself
    // without end.
    return quorvel::readFirmwareTypeBytes(path);
}

}  // namespace quorvel

/*
 * Sets up two separate upgrade managers, Tamber and Pallix, on the same base class template. In
 * each, the subtype picks the line parameters in one place and the device manager hooks in
 * another, so both must name the same line. Neither class adds upgrade steps here; what differs
 * between them comes from those inputs.
 */
#include "Firmware/HeadsetTamberPallixFWUpgradeManagers.h"

#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Ports/Clock.h"
#include "Ports/NeverDestroyed.h"

namespace quorvel {

FWUpgradeLineParameters HeadsetTamberFWUpgradeManager::defaultParameters() {
    return firmwareLineParameters(HeadsetSubtype::tamber);
}

HeadsetTamberFWUpgradeManager& HeadsetTamberFWUpgradeManager::shared() {
    // A function-local static is built on the first call only, and C++ makes concurrent first
    // calls wait for that one construction.
    static NeverDestroyed<HeadsetTamberFWUpgradeManager> instance(
        forwardingFirmwareDeviceManagerHooks(HeadsetSubtype::tamber), usbDfuProvider(),
        systemClock());
    return instance.get();
}

HeadsetTamberFWUpgradeManager::HeadsetTamberFWUpgradeManager(FirmwareDeviceManagerHooks& hooks,
                                                             USBDFUProvider& usb, Clock& clock,
                                                             FWUpgradeLineParameters parameters)
    : FWUpgradeManagerOf(std::move(parameters), hooks, usb, clock) {}

FWUpgradeLineParameters HeadsetPallixFWUpgradeManager::defaultParameters() {
    return firmwareLineParameters(HeadsetSubtype::pallix);
}

HeadsetPallixFWUpgradeManager& HeadsetPallixFWUpgradeManager::shared() {
    // Calling this does not create the Tamber manager; each class keeps its own static.
    static NeverDestroyed<HeadsetPallixFWUpgradeManager> instance(
        forwardingFirmwareDeviceManagerHooks(HeadsetSubtype::pallix), usbDfuProvider(),
        systemClock());
    return instance.get();
}

HeadsetPallixFWUpgradeManager::HeadsetPallixFWUpgradeManager(FirmwareDeviceManagerHooks& hooks,
                                                             USBDFUProvider& usb, Clock& clock,
                                                             FWUpgradeLineParameters parameters)
    : FWUpgradeManagerOf(std::move(parameters), hooks, usb, clock) {}

}  // namespace quorvel

#include "Firmware/HeadsetTamberPallixFWUpgradeManagers.h"

#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Ports/Clock.h"
#include "Ports/NeverDestroyed.h"

namespace quorvel {

FWUpgradeLineParameters HeadsetTamberFWUpgradeManager::defaultParameters() {
    FWUpgradeLineParameters p;
    p.TAG = std::string(TAG);
    p.line = HeadsetSubtype::tamber;
    p.VID = VID;
    p.PID_DFU = PID_DFU;
    p.PID_HID = PID_HID;
    p.imageRule = FWImageRule::fileName;
    p.filenameRule = {"", "Dongle", "Headphone"};  // no model code: no local file passes
    p.softwareVersionCarriesSize = true;
    p.DONGLE_UPGRADE_RESTART_DELAY = 3000;
    p.DEVICE_UPGRADE_RESTART_DELAY = 5000;
    return p;
}

HeadsetTamberFWUpgradeManager& HeadsetTamberFWUpgradeManager::shared() {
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
    FWUpgradeLineParameters p;
    p.TAG = std::string(TAG);
    p.line = HeadsetSubtype::pallix;
    p.VID = VID;
    p.PID_DFU = PID_DFU;
    p.PID_HID = PID_HID;
    p.imageRule = FWImageRule::fileName;
    p.filenameRule = {"", "Dongle", "Headphone"};
    return p;
}

HeadsetPallixFWUpgradeManager& HeadsetPallixFWUpgradeManager::shared() {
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

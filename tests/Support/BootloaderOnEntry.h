#pragma once

#include <memory>
#include <utility>

#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"
#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Firmware/FWUpgradeEngine.h"
#include "Simulated/SimulatedUpdateModeDevice.h"

namespace quorvel {

// A real device manager as the upgrade engine sees it, with one addition: when the headset
// acknowledges the command to enter its update mode, the bootloader appears on the USB, as the real
// dongle's does.
class BootloaderOnEntry final : public FirmwareDeviceManagerHooks {
  public:
    BootloaderOnEntry(FirmwareDeviceManagerHooks& manager, SimulatedUSBDFUProvider& usb,
                      std::shared_ptr<SimulatedUpdateModeDevice> bootloader)
        : manager_(manager), usb_(usb), bootloader_(std::move(bootloader)) {}

    void setDeviceManagerPause(bool pause) override { manager_.setDeviceManagerPause(pause); }
    void stopDeviceManagerReading() override { manager_.stopDeviceManagerReading(); }
    void resumeDeviceManagerReading() override { manager_.resumeDeviceManagerReading(); }
    void deviceDisconnectedHandle() override { manager_.deviceDisconnectedHandle(); }
    std::optional<Bytes> headsetVersionBytes() const override {
        return manager_.headsetVersionBytes();
    }
    void sendEntryDongleModeCMD(EntryResponseCallback callback) override {
        manager_.sendEntryDongleModeCMD(plugging(std::move(callback)));
    }
    void sendEntryHeadsetModeCMD(EntryResponseCallback callback) override {
        manager_.sendEntryHeadsetModeCMD(plugging(std::move(callback)));
    }

  private:
    EntryResponseCallback plugging(EntryResponseCallback callback) {
        return [this, callback = std::move(callback)](const DeviceResponseCMDItem& answer) {
            if (answer.status == SendCMDResponseStatus::success && answer.cmdRes &&
                (HeadsetFirmwareUpdateItems::isHeadsetEntryModeResponse(*answer.cmdRes) ||
                 HeadsetFirmwareUpdateItems::isDongleEntryModeResponse(*answer.cmdRes))) {
                usb_.plug(bootloader_);
            }
            callback(answer);
        };
    }

    FirmwareDeviceManagerHooks& manager_;
    SimulatedUSBDFUProvider& usb_;
    std::shared_ptr<SimulatedUpdateModeDevice> bootloader_;
};

// A line's upgrade parameters with every wait cut short, for runs against devices that answer on
// their own threads in real time.
inline FWUpgradeLineParameters withShortWaits(FWUpgradeLineParameters p,
                                              int restartDelayMilliseconds = 40) {
    p.mWriteCMDRetryDelay = 1;
    p.mReadResponseRetryDelay = 1;
    p.mReadResponseRetryDelayMillisecond = 1;
    p.mUpgradeStepReadVersionRetryDelay = 1;
    p.mUpgradeStepWriteDataRetryDelay = 1;
    p.mUpgradeStepChecksumRetryDelay = 1;
    p.mUpgradeStepDongleRebootRetryDelay = 1;
    p.mUpgradeStepHeadsetRebootRetryDelay = 1;
    p.DONGLE_UPGRADE_ERROR_DELAY = 1;
    p.DONGLE_UPGRADE_RESTART_DELAY = restartDelayMilliseconds;
    p.DEVICE_UPGRADE_ERROR_DELAY = 1;
    p.DEVICE_UPGRADE_RESTART_DELAY = restartDelayMilliseconds;
    p.CHECK_UPGRADE_MODE_DELAY = 5;
    p.UPGRADE_CMD_REPLY_DELAY = 1;
    p.DONGLE_REBOOT_READ_RETRY_DELAY = 1;
    return p;
}

}  // namespace quorvel

#pragma once

#include <functional>
#include <optional>

#include "Device/Common/DeviceCMDRecords.h"
#include "Utils/ByteUtils.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// What an upgrade manager needs of its line's headset device manager. The device manager
// implements it; the upgrade calls it from the requesting thread and from its upgrade thread, so
// every operation must be safe to call from any thread.
class FirmwareDeviceManagerHooks {
  public:
    using EntryResponseCallback = std::function<void(const DeviceResponseCMDItem&)>;

    FirmwareDeviceManagerHooks() = default;
    FirmwareDeviceManagerHooks(const FirmwareDeviceManagerHooks&) = delete;
    FirmwareDeviceManagerHooks& operator=(const FirmwareDeviceManagerHooks&) = delete;
    virtual ~FirmwareDeviceManagerHooks() = default;

    // Sets `mDispatcherTimerPause`: while true the check timer neither opens the HID connection
    // nor notices a connection or a disconnection.
    virtual void setDeviceManagerPause(bool pause) = 0;
    // `mReadThreadStatus` to close: the reader thread stops polling for reports.
    virtual void stopDeviceManagerReading() = 0;
    // `mReadThreadStatus` to open again.
    virtual void resumeDeviceManagerReading() = 0;
    // The device is gone (it restarts): connection status disconnected, tick count 0.
    virtual void deviceDisconnectedHandle() = 0;
    // Queues the update item [0x4C, 0x00, 0x00, 0x01] (dongle) or [0xCF, 0x00, 0x00, 0x01]
    // (headset) as a command with write tries 3, write retry wait 500, read retry wait 100 and
    // read time-out 1000, and hands its answer to `callback`, at most once, on any thread. The
    // callback may also never come (no HID device): the upgrade bounds its wait.
    virtual void sendEntryDongleModeCMD(EntryResponseCallback callback) = 0;
    virtual void sendEntryHeadsetModeCMD(EntryResponseCallback callback) = 0;
    // The headset's current firmware version (`deviceVersionData.version` of the data model),
    // none while it has not been read.
    virtual std::optional<Bytes> headsetVersionBytes() const = 0;
};

// The hooks of each headset line's device manager, installed by the device managers when they
// are made. An upgrade manager reaches its line's hooks through
// forwardingFirmwareDeviceManagerHooks, so it may be made before them; until they are installed,
// pausing and reading do nothing, no version is known and no entry command is delivered.
// Returns the hooks installed before, so that whoever replaces them for a while can put them back.
FirmwareDeviceManagerHooks* setFirmwareDeviceManagerHooks(HeadsetSubtype line,
                                                          FirmwareDeviceManagerHooks* hooks);
FirmwareDeviceManagerHooks& forwardingFirmwareDeviceManagerHooks(HeadsetSubtype line);

}  // namespace quorvel

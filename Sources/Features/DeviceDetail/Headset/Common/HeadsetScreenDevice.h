#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Device/Common/DataModel.h"
#include "Device/Headset/Common/HeadsetDataRecords.h"
#include "Utils/ByteUtils.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// A headset line's device manager as the headset screens use it: the sends of the cards, the
// records they read, and the data updates they follow. Every send queues one frame and returns.
class HeadsetScreenDevice {
  public:
    // Ends a data-update registration when it goes.
    using Observation = std::shared_ptr<void>;
    // Called on the manager's reader or writer thread with the one-byte data-type code.
    using DataUpdate = std::function<void(std::uint8_t code)>;

    HeadsetScreenDevice() = default;
    HeadsetScreenDevice(const HeadsetScreenDevice&) = delete;
    HeadsetScreenDevice& operator=(const HeadsetScreenDevice&) = delete;
    virtual ~HeadsetScreenDevice() = default;

    virtual HeadsetSubtype line() const = 0;

    virtual void SendSafeHearingSetCMD(std::uint8_t level) = 0;
    virtual void SendMicVolumeSetCMD(std::uint8_t volume) = 0;
    virtual void SendHearYourselfVolumeSetCMD(std::uint8_t volume) = 0;
    virtual void SendHearYourselfStatusSetCMD(std::uint8_t open, std::uint16_t duration) = 0;
    virtual void SendMicStatusGetCMD() = 0;
    virtual void SendVoiceEQSetCMD(std::int16_t bass, std::int16_t mids, std::int16_t highs) = 0;
    virtual void SendSoundEQSetCMD(std::uint8_t firstByte, std::uint8_t type,
                                   const std::optional<Bytes>& bands) = 0;
    // The environmental noise-cancelling level (0 off, 1 highest), on the line that has it.
    virtual void SendEncLevelSetCMD(std::uint8_t level) = 0;
    // The three taps of a touch button (single, double, triple).
    virtual void SendTouchControlSetCMD(std::uint8_t clickKey, std::uint8_t doubleClickKey,
                                        std::uint8_t tripleClickKey) = 0;

    // The latest records; each is an immutable snapshot that a newer answer replaces.
    virtual HeadsetRecordPtr<HeadsetMicStatusData> micStatusData() const = 0;
    virtual HeadsetRecordPtr<HeadsetSoundEQData> soundEQData() const = 0;
    // The line's data model, which the firmware cards read the versions from.
    virtual std::shared_ptr<DataModel> dataModel() const = 0;
    // Whether the headset reports firmware "1.0.2.2".
    virtual bool isDeviceVersion1022() const = 0;

    // Registers `update` under `tag` until the returned observation goes.
    [[nodiscard]] virtual Observation observeData(const std::string& tag, DataUpdate update) = 0;
};

using HeadsetScreenDevicePtr = std::shared_ptr<HeadsetScreenDevice>;

// The screens' view of the `shared` device manager of `line`.
HeadsetScreenDevicePtr sharedHeadsetScreenDevice(HeadsetSubtype line);

}  // namespace quorvel

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Utils/ByteUtils.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// The send operations of one headset line's device manager that a profile push uses. Each call
// queues one command and returns; answers reach the line's data model like any other answer.
class HeadsetCommandSender {
  public:
    HeadsetCommandSender() = default;
    HeadsetCommandSender(const HeadsetCommandSender&) = delete;
    HeadsetCommandSender& operator=(const HeadsetCommandSender&) = delete;
    virtual ~HeadsetCommandSender() = default;

    virtual void SendHearYourselfVolumeSetCMD(std::uint8_t volume) = 0;
    virtual void SendMicVolumeSetCMD(std::uint8_t volume) = 0;
    virtual void SendSafeHearingSetCMD(std::uint8_t level) = 0;
    // The custom-EQ band bytes, two per band, little-endian.
    virtual void SendSoundEQCustomSetCMD(const std::optional<Bytes>& bands) = 0;
    // Slider values times 100.
    virtual void SendVoiceEQSetCMD(std::int16_t bass, std::int16_t mids, std::int16_t highs) = 0;
    // The Corvane touch button: single, double and triple tap.
    virtual void SendTouchControlSetCMD(std::uint8_t clickKey, std::uint8_t doubleClickKey,
                                        std::uint8_t tripleClickKey) = 0;
    // Queues a frame made with the frame builder.
    virtual void enqueueSendCMD(const std::optional<Bytes>& frame) = 0;
};

// The sender of each headset line, as the profile managers are given it.
using HeadsetCommandSenderProvider =
    std::function<std::shared_ptr<HeadsetCommandSender>(HeadsetSubtype line)>;

// The send operations expressed as the frames the device managers queue for them: each builds
// its frame with the shared builders and hands it to enqueueSendCMD.
class FrameBuildingHeadsetCommandSender : public HeadsetCommandSender {
  public:
    void SendHearYourselfVolumeSetCMD(std::uint8_t volume) override;
    void SendMicVolumeSetCMD(std::uint8_t volume) override;
    void SendSafeHearingSetCMD(std::uint8_t level) override;
    void SendSoundEQCustomSetCMD(const std::optional<Bytes>& bands) override;
    void SendVoiceEQSetCMD(std::int16_t bass, std::int16_t mids, std::int16_t highs) override;
    void SendTouchControlSetCMD(std::uint8_t clickKey, std::uint8_t doubleClickKey,
                                std::uint8_t tripleClickKey) override;
};

}  // namespace quorvel

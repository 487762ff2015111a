#pragma once

#include <memory>

#include "Device/Headset/Corvane/HeadsetCorvaneCMDUtils.h"
#include "Device/Managers/HeadsetLineDeviceManagers.h"
#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"

namespace quorvel {

// The send operations of one headset line's device manager: the given manager, or the line's
// `shared` one, looked up at the first send (so a profile manager does not create a device manager
// that nothing sends to).
template <HeadsetSubtype Line>
class DeviceManagerHeadsetCommandSender final : public HeadsetCommandSender {
  public:
    using Manager = HeadsetDeviceManager<Line>;

    explicit DeviceManagerHeadsetCommandSender(std::shared_ptr<Manager> manager = nullptr)
        : manager_(std::move(manager)) {}

    void SendHearYourselfVolumeSetCMD(std::uint8_t volume) override {
        manager().SendHearYourselfVolumeSetCMD(volume);
    }
    void SendMicVolumeSetCMD(std::uint8_t volume) override {
        manager().SendMicVolumeSetCMD(volume);
    }
    void SendSafeHearingSetCMD(std::uint8_t level) override {
        manager().SendSafeHearingSetCMD(level);
    }
    void SendSoundEQCustomSetCMD(const std::optional<Bytes>& bands) override {
        manager().SendSoundEQCustomSetCMD(bands);
    }
    void SendVoiceEQSetCMD(std::int16_t bass, std::int16_t mids, std::int16_t highs) override {
        manager().SendVoiceEQSetCMD(bass, mids, highs);
    }
    void SendTouchControlSetCMD(std::uint8_t clickKey, std::uint8_t doubleClickKey,
                                std::uint8_t tripleClickKey) override {
        if constexpr (requires(Manager & lineManager) {
                          lineManager.SendTouchControlSetCMD(clickKey, doubleClickKey,
                                                             tripleClickKey);
                      }) {
            manager().SendTouchControlSetCMD(clickKey, doubleClickKey, tripleClickKey);
        } else {
            // Only the Corvane push sends the three-tap set; a line whose manager has no such
            // operation gets the frame the Corvane manager would build.
            manager().enqueueSendCMD(
                HeadsetCorvaneCMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(
                    clickKey, doubleClickKey, tripleClickKey));
        }
    }
    void enqueueSendCMD(const std::optional<Bytes>& frame) override {
        manager().enqueueSendCMD(frame);
    }

  private:
    Manager& manager() { return manager_ ? *manager_ : Manager::shared(); }

    std::shared_ptr<Manager> manager_;
};

// The senders of the headset lines' `shared` device managers.
HeadsetCommandSenderProvider headsetDeviceManagerSenders();

}  // namespace quorvel

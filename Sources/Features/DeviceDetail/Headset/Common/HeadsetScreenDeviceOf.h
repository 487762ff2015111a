/*
 * Adapts one line's concrete device manager to the interface that the headset screens share. Sends
 * and record reads pass straight through to the manager, which this object keeps alive. Commands
 * that only some managers have are detected at compile time, so one template serves every line.
 * Data updates travel the other way: a listener registered with the manager turns the line's own
 * enum into a plain byte for the screen's callback.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Device/Managers/HeadsetLineDeviceManagers.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDevice.h"

namespace quorvel {

// The screens' view of one line's device manager (the `shared` one, or one a test made).
template <HeadsetSubtype Line>
class HeadsetScreenDeviceOf final : public HeadsetScreenDevice {
  public:
    using Manager = HeadsetDeviceManager<Line>;

    // `manager` must not be null, since the sends and reads use it unchecked.
    explicit HeadsetScreenDeviceOf(std::shared_ptr<Manager> manager)
        : manager_(std::move(manager)) {}

    HeadsetSubtype line() const override { return Line; }

    void SendSafeHearingSetCMD(std::uint8_t level) override {
        manager_->SendSafeHearingSetCMD(level);
    }
    void SendMicVolumeSetCMD(std::uint8_t volume) override {
        manager_->SendMicVolumeSetCMD(volume);
    }
    void SendHearYourselfVolumeSetCMD(std::uint8_t volume) override {
        manager_->SendHearYourselfVolumeSetCMD(volume);
    }
    void SendHearYourselfStatusSetCMD(std::uint8_t open, std::uint16_t duration) override {
        manager_->SendHearYourselfStatusSetCMD(open, duration);
    }
    void SendMicStatusGetCMD() override { manager_->SendMicStatusGetCMD(); }
    void SendVoiceEQSetCMD(std::int16_t bass, std::int16_t mids, std::int16_t highs) override {
        manager_->SendVoiceEQSetCMD(bass, mids, highs);
    }
    void SendSoundEQSetCMD(std::uint8_t firstByte, std::uint8_t type,
                           const std::optional<Bytes>& bands) override {
        manager_->SendSoundEQSetCMD(firstByte, type, bands);
    }
    void SendEncLevelSetCMD(std::uint8_t level) override {
        // The requires test depends on `Manager`, so on a line without this command the call is
        // discarded instead of failing to compile, and a send only logs an error.
        if constexpr (requires(Manager & manager) { manager.SendEncLevelSetCMD(level); }) {
            manager_->SendEncLevelSetCMD(level);
        } else {
            logError("This headset line has no noise-cancelling level command", Manager::TAG);
        }
    }
    void SendTouchControlSetCMD(std::uint8_t clickKey, std::uint8_t doubleClickKey,
                                std::uint8_t tripleClickKey) override {
        if constexpr (requires(Manager & manager) {
                          manager.SendTouchControlSetCMD(clickKey, doubleClickKey, tripleClickKey);
                      }) {
            manager_->SendTouchControlSetCMD(clickKey, doubleClickKey, tripleClickKey);
        } else {
            logError("This headset line has no three-tap touch command", Manager::TAG);
        }
    }

    HeadsetRecordPtr<HeadsetMicStatusData> micStatusData() const override {
        // Fetched from the manager's data model at each call, so a caller that wants to detect a
        // change has to hold on to the earlier record itself.
        return manager_->deviceDataModel()->micStatusData();
    }
    HeadsetRecordPtr<HeadsetSoundEQData> soundEQData() const override {
        return manager_->deviceDataModel()->soundEQData();
    }
    std::shared_ptr<DataModel> dataModel() const override { return manager_->deviceDataModel(); }
    bool isDeviceVersion1022() const override {
        if constexpr (requires(const Manager& manager) { manager.isDeviceVersion1022(); }) {
            return manager_->isDeviceVersion1022();
        } else {
            // A manager without this check answers false, so code asking about that firmware takes
            // its ordinary path.
            return false;
        }
    }

    // The caller must keep the returned observation, because dropping its last copy ends the
    // registration. Removal goes by `tag` alone, so tags need to be distinct among live
    // registrations on the same manager.
    Observation observeData(const std::string& tag, DataUpdate update) override {
        auto listener = std::make_shared<Listener>(std::move(update));
        manager_->addDeviceDataUpdatedDelegate(tag, listener);
        // The registry holds listeners weakly: the observation keeps this one alive and removes
        // its entry when it goes.
        return std::shared_ptr<void>(
            listener.get(), [manager = std::weak_ptr<Manager>(manager_), tag, listener](void*) {
                if (const auto owner = manager.lock()) {
                    owner->removeDeviceDataUpdatedDelegate(tag);
                }
            });
    }

  private:
    struct Listener final : HeadsetDeviceDataDelegateOf<Line> {
        explicit Listener(DataUpdate update) : update_(std::move(update)) {}
        void deviceDataUpdated(typename HeadsetDeviceDataType<Line>::Enum code) override {
            // Runs on whichever thread the manager notifies from, so a callback that touches
            // screen state has to hop threads itself, as HeadsetMicOpenCheck does with its relay.
            // The cast keeps the numeric code: an enum value of 23 arrives as 23.
            update_(static_cast<std::uint8_t>(code));
        }
        DataUpdate update_;
    };

    std::shared_ptr<Manager> manager_;
};

}  // namespace quorvel

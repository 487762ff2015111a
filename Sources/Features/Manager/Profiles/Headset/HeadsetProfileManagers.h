#pragma once

#include <memory>

#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"
#include "Features/Manager/Profiles/ProfileManagerBase.h"
#include "Utils/DeviceType.h"
#include "Utils/Log.h"

namespace quorvel {

// Told after a line manager's stored list changed.
template <typename Manager>
class HeadsetProfileManagerUpdateDelegate {
  public:
    virtual ~HeadsetProfileManagerUpdateDelegate() = default;
    virtual void profileManagerDidUpdate(Manager& manager) = 0;
};

// The profile manager class of each headset line, specialised in the line's folder beside its
// manager; a line's manager is then made from its value without naming the line
// (HeadsetProfileManagerOf, with HeadsetLineProfiles.h in sight).
template <HeadsetSubtype Line>
struct HeadsetLineProfileManager;

template <HeadsetSubtype Line>
using HeadsetProfileManagerOf = typename HeadsetLineProfileManager<Line>::type;

// A headset line's profile manager: the base's list and storage, and the push of a profile's
// values to the headset through the line's device manager (its sender). The push sends, in this
// order, hear-yourself volume, microphone level, safe-hearing level, custom EQ, voice EQ and the
// line's controls; every value is first brought into the line's range, so stored data never
// becomes a byte the headset does not expect.
template <typename Self, typename Record>
class HeadsetProfileManager : public AnyHeadsetProfileManager {
  public:
    // Absent at creation; held strongly.
    std::shared_ptr<HeadsetProfileManagerUpdateDelegate<Self>> delegate;

    void profilesDidUpdate() override {
        if (delegate) {
            delegate->profileManagerDidUpdate(static_cast<Self&>(*this));
        }
    }

  protected:
    HeadsetProfileManager(DeviceType type, ProfileStore& store,
                          std::shared_ptr<HeadsetCommandSender> sender)
        : AnyHeadsetProfileManager(type, Record::recordClass(), store),
          sender_(std::move(sender)) {}

    // The sender, or none (with a log line) when the line has no device manager to push to.
    HeadsetCommandSender* sender() const {
        if (!sender_) {
            logWarning("No device manager to push the profile to, " + type().description());
        }
        return sender_.get();
    }

  private:
    std::shared_ptr<HeadsetCommandSender> sender_;
};

// The Pallix and Tamber push: the values, then the "gaming" controls (or the line's defaults),
// main button on the multi-function set 0x62, volume button on the volume-knob set 0x66. Its
// members are defined in VolumeAndMainButtonProfileManagerImpl.h, instantiated by each line that
// pushes this way.
template <typename Self, typename Record>
class VolumeAndMainButtonProfileManager : public HeadsetProfileManager<Self, Record> {
  public:
    void syncProfileToDevice(const Profile& profile) override;
    // The controls step alone.
    void syncTouchControlsToDevice(const Profile& profile);

  protected:
    using HeadsetProfileManager<Self, Record>::HeadsetProfileManager;
};

}  // namespace quorvel

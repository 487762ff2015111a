#pragma once

#include <memory>

#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"
#include "Features/Manager/Profiles/ProfileManagerBase.h"
#include "Utils/Log.h"

namespace quorvel {

class HCV_ProfileManager;
class HPX_ProfileManager;
class HRD_ProfileManager;
class HTB_ProfileManager;

// Told after a line manager's stored list changed.
template <typename Manager>
class HeadsetProfileManagerUpdateDelegate {
  public:
    virtual ~HeadsetProfileManagerUpdateDelegate() = default;
    virtual void profileManagerDidUpdate(Manager& manager) = 0;
};

using HCV_ProfileManagerUpdateDelegate = HeadsetProfileManagerUpdateDelegate<HCV_ProfileManager>;
using HPX_ProfileManagerUpdateDelegate = HeadsetProfileManagerUpdateDelegate<HPX_ProfileManager>;
using HRD_ProfileManagerUpdateDelegate = HeadsetProfileManagerUpdateDelegate<HRD_ProfileManager>;
using HTB_ProfileManagerUpdateDelegate = HeadsetProfileManagerUpdateDelegate<HTB_ProfileManager>;

// The profile manager class of each headset line, declared beside it; a line's manager is then
// made from its value without naming the line (HeadsetProfileManagerOf).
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

class HCV_ProfileManager final : public HeadsetProfileManager<HCV_ProfileManager, HCV_Profile> {
  public:
    HCV_ProfileManager(DeviceType type, ProfileStore& store,
                       std::shared_ptr<HeadsetCommandSender> sender)
        : HeadsetProfileManager(type, store, std::move(sender)) {}

    // The push; the controls step sends the first touch-button record's three taps, or nothing
    // when the profile holds none. A profile of another headset line sends nothing.
    void syncProfileToDevice(const Profile& profile) override;
};

template <>
struct HeadsetLineProfileManager<HeadsetSubtype::corvane> {
    using type = HCV_ProfileManager;
};

// The Pallix and Tamber push: the values, then the "gaming" controls (or the line's defaults),
// main button on the multi-function set 0x62, volume button on the volume-knob set 0x66.
template <typename Self, typename Record>
class VolumeAndMainButtonProfileManager : public HeadsetProfileManager<Self, Record> {
  public:
    void syncProfileToDevice(const Profile& profile) override;
    // The controls step alone.
    void syncTouchControlsToDevice(const Profile& profile);

  protected:
    using HeadsetProfileManager<Self, Record>::HeadsetProfileManager;
};

class HPX_ProfileManager final
    : public VolumeAndMainButtonProfileManager<HPX_ProfileManager, HPX_Profile> {
  public:
    HPX_ProfileManager(DeviceType type, ProfileStore& store,
                       std::shared_ptr<HeadsetCommandSender> sender)
        : VolumeAndMainButtonProfileManager(type, store, std::move(sender)) {}
};

template <>
struct HeadsetLineProfileManager<HeadsetSubtype::pallix> {
    using type = HPX_ProfileManager;
};

class HTB_ProfileManager final
    : public VolumeAndMainButtonProfileManager<HTB_ProfileManager, HTB_Profile> {
  public:
    HTB_ProfileManager(DeviceType type, ProfileStore& store,
                       std::shared_ptr<HeadsetCommandSender> sender)
        : VolumeAndMainButtonProfileManager(type, store, std::move(sender)) {}
};

template <>
struct HeadsetLineProfileManager<HeadsetSubtype::tamber> {
    using type = HTB_ProfileManager;
};

class HRD_ProfileManager final : public HeadsetProfileManager<HRD_ProfileManager, HRD_Profile> {
  public:
    HRD_ProfileManager(DeviceType type, ProfileStore& store,
                       std::shared_ptr<HeadsetCommandSender> sender)
        : HeadsetProfileManager(type, store, std::move(sender)) {}

    void syncProfileToDevice(const Profile& profile) override;
    // The controls step alone: the top button (0x6E), the power button (0x62) and the volume
    // rocker (0x6A), each with the media scene first and the call scene second.
    void syncTouchControlsToDevice(const Profile& profile);
};

template <>
struct HeadsetLineProfileManager<HeadsetSubtype::rondel3> {
    using type = HRD_ProfileManager;
};

}  // namespace quorvel

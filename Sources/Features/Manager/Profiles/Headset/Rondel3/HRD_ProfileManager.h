#pragma once

#include <memory>

#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfileManagers.h"
#include "Features/Manager/Profiles/Headset/Rondel3/HRD_Profile.h"
#include "Utils/DeviceType.h"

namespace quorvel {

class HRD_ProfileManager;
using HRD_ProfileManagerUpdateDelegate = HeadsetProfileManagerUpdateDelegate<HRD_ProfileManager>;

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

#pragma once

#include <memory>

#include "Features/Manager/Profiles/Headset/Corvane/HCV_Profile.h"
#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfileManagers.h"
#include "Utils/DeviceType.h"

namespace quorvel {

class HCV_ProfileManager;
using HCV_ProfileManagerUpdateDelegate = HeadsetProfileManagerUpdateDelegate<HCV_ProfileManager>;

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

}  // namespace quorvel

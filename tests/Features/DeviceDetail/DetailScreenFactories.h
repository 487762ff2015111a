#pragma once

#include <memory>
#include <utility>

#include "Device/Keyboard/KPX_DataModel.h"
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_Services.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_ViewController.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"

namespace quorvel::testing {

// A headset line's detail screen with a new default profile whose saves go nowhere. The caller
// presents it, which gives it a parent.
inline HeadsetDetailViewController* makeHeadsetScreen(
    const HeadsetScreenTraits& traits, HeadsetDetailViewController::PageListBuilder pages) {
    auto* screen = new HeadsetDetailViewController(traits, std::move(pages));
    const DeviceType type = DeviceType::headset(traits.line);
    screen->device = std::make_shared<DeviceMetadata>(type);
    screen->profile = traits.profileFields().profileClass().make(
        type, traits.profileFields().profileClass().makeName("default"));
    screen->services.saveProfile = [](const ProfilePtr&) {};
    return screen;
}

// A mouse line's detail screen with an empty data model and a new default profile.
template <typename Screen, typename Data, typename LineProfile>
DeviceDetailViewController* makeMouseScreen(DeviceType type) {
    auto* screen = new Screen;
    screen->device = std::make_shared<DeviceMetadata>(type);
    screen->data = std::make_shared<Data>();
    screen->profile =
        LineProfile::recordClass().make(type, LineProfile::recordClass().makeName("default"));
    return screen;
}

// The Pallix keyboard's detail screen with an empty data model over `profile` and `services`.
inline KPX_ViewController* makeKeyboardScreen(ProfilePtr profile, KPX_Services services) {
    auto* screen = new KPX_ViewController;
    screen->device =
        std::make_shared<DeviceMetadata>(DeviceType::keyboard(KeyboardSubtype::pallix));
    screen->data = std::make_shared<KPX_DataModel>();
    screen->profile = std::move(profile);
    screen->services = std::move(services);
    return screen;
}

}  // namespace quorvel::testing

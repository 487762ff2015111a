#pragma once

#include <memory>
#include <utility>

#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"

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

}  // namespace quorvel::testing

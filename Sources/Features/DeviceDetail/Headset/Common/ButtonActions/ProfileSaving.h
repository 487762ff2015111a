#pragma once

#include <functional>
#include <utility>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Base/FeaturesViewModel.h"
#include "Features/Manager/Profiles/Profile.h"

namespace quorvel {

// Saves a profile that a card changed in place.
using ProfileSaver = std::function<void(const ProfilePtr& profile)>;

// Saves through the profile manager of the profile's device type (the application's registry of
// profile managers); a profile whose type names no manager, or that the manager refuses, is
// logged and left unsaved.
void saveThroughProfileManagers(const ProfilePtr& profile);

// Changes the current profile of a card in place with `change` and saves it with `saver` (none:
// through the profile managers). Returns false, changing and saving nothing, when the card's
// features are gone or their profile is not a `LineProfile`.
template <typename LineProfile, typename Change>
bool changeCardProfile(const FeatureCardViewModel& card, const ProfileSaver& saver,
                       Change&& change) {
    const auto features = card.featuresVM.lock();
    const ProfilePtr profile = features ? features->profile() : nullptr;
    auto* record = dynamic_cast<LineProfile*>(profile.get());
    if (record == nullptr) {
        return false;
    }
    std::forward<Change>(change)(*record);
    if (saver) {
        saver(profile);
    } else {
        saveThroughProfileManagers(profile);
    }
    return true;
}

}  // namespace quorvel

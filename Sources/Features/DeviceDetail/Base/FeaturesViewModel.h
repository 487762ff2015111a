#pragma once

#include "Features/Manager/Profiles/Profile.h"

namespace quorvel {

// The state that all feature pages of one detail screen share; each device line's features view
// model implements it. Cards reach the current profile through it.
class FeaturesViewModel {
  public:
    FeaturesViewModel() = default;
    FeaturesViewModel(const FeaturesViewModel&) = delete;
    FeaturesViewModel& operator=(const FeaturesViewModel&) = delete;
    virtual ~FeaturesViewModel() = default;

    // The detail screen's current profile; none when the screen has none.
    virtual ProfilePtr profile() const = 0;
};

}  // namespace quorvel

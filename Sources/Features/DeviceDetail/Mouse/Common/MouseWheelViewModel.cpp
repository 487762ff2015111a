/*
 * Backs the two cards of the wheel page. Neither card holds a speed of its own: it lives in the
 * shared features view model, so both accessors first check that this model is there.
 */
#include "Features/DeviceDetail/Mouse/Common/MouseWheelViewModel.h"

#include <algorithm>

#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Views/MouseWheelViews.h"
#include "Utils/Log.h"

namespace quorvel {

FeatureCardContentViewClass MouseWheelViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<MouseScrollWheelView>();
}

std::int64_t MouseWheelViewModel::speed() const {
    const auto features = mouseFeatures();
    return features ? features->wheelSpeed() : kDefaultMouseWheelSpeed;
}

bool MouseWheelViewModel::setSpeed(std::int64_t speed) {
    const auto features = mouseFeatures();
    // One refusal covers a missing features model and an unlisted number, and neither changes the
    // stored speed.
    if (!features || std::find(kMouseWheelSpeeds.begin(), kMouseWheelSpeeds.end(), speed) ==
                         kMouseWheelSpeeds.end()) {
        logError("Not a scroll speed of the wheel page: " + std::to_string(speed), line().logTag());
        return false;
    }
    features->wheelSpeed() = speed;
    // The new speed is already in the features model when saving starts; the caller gets the
    // save's result.
    return features->saveProfile();
}

FeatureCardContentViewClass MouseSimpleProductViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<MouseSimpleProductView>();
}

}  // namespace quorvel

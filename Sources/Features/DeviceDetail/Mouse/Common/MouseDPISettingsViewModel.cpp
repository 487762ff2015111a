/*
 * Passes the DPI track's reads and edits on to the cursor card, keeping no stages of its own. An
 * edit is applied there first and the cursor card is refreshed afterwards. Drags only hold and
 * release the profile's saves. Once the screen is gone, reads give an empty list or 0 and the rest
 * does nothing.
 */
#include "Features/DeviceDetail/Mouse/Common/MouseDPISettingsViewModel.h"

#include "Features/DeviceDetail/Mouse/Common/MouseCursorViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseDPISliderModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Views/MouseDPISettingsView.h"

namespace quorvel {

FeatureCardContentViewClass MouseDPISettingsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<MouseDPISettingsView>();
}

const DPISliderViewModel& MouseDPISettingsViewModel::sliderVM() const {
    return DPISliderViewModel::mouseTrack();
}

std::vector<std::int64_t> MouseDPISettingsViewModel::dpis() const {
    const auto features = mouseFeatures();
    return features ? features->cursor()->dpis() : std::vector<std::int64_t>{};
}

std::int64_t MouseDPISettingsViewModel::curDPI() const {
    const auto features = mouseFeatures();
    return features ? features->cursor()->curDPI() : 0;
}

void MouseDPISettingsViewModel::stagesDidChange(const DPIStagesChange& change) const {
    const auto features = mouseFeatures();
    if (!features) {
        return;
    }
    const auto cursor = features->cursor();
    cursor->applyStages(change);
    // Refreshed after the edit so that it shows the new stages; if applyStages refused the change,
    // it shows the unchanged ones.
    MouseFeaturesViewModel::refreshCard(*cursor);
}

void MouseDPISettingsViewModel::dragDidChange(bool dragging) const {
    const auto features = mouseFeatures();
    if (!features) {
        return;
    }
    // Both ends of a drag must be reported, as only the ending call releases the saves held by the
    // first.
    if (dragging) {
        features->holdSaves();
    } else {
        features->releaseSaves();
    }
}

}  // namespace quorvel

#pragma once

#include <memory>

namespace quorvel {

class HRD_TouchActionsViewModel;
class HRD_TouchControlsViewModel;

// What the Rondel 3 button editor needs of its screen's features view model: the two card models
// of the touch page, made once and shared, the saving of the current profile, and the send of its
// touch controls to the headset.
class HRD_TouchEditorFeatures {
  public:
    HRD_TouchEditorFeatures() = default;
    HRD_TouchEditorFeatures(const HRD_TouchEditorFeatures&) = delete;
    HRD_TouchEditorFeatures& operator=(const HRD_TouchEditorFeatures&) = delete;
    virtual ~HRD_TouchEditorFeatures() = default;

    virtual std::shared_ptr<HRD_TouchActionsViewModel> touchActions() = 0;
    virtual std::shared_ptr<HRD_TouchControlsViewModel> touchControls() = 0;
    // Stores the current profile through its profile manager.
    virtual void saveProfile() = 0;
    // Sends the touch controls of both scenes of the current profile to the headset.
    virtual void syncTouchControlsToDevice() = 0;
};

}  // namespace quorvel

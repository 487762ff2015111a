#pragma once

#include <memory>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"

class QLabel;

namespace quorvel {

class MouseDPISettingsViewModel;
class MouseDPITrackView;

// The body of the DPI settings card: the DPI track with the profile's stages, under a caption and
// a line that tells how to add and delete stages. Every edit goes back to the profile at once.
class MouseDPISettingsView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    MouseDPISettingsView();
    // A drag cut off by the card going away still stores its last step.
    ~MouseDPISettingsView() override;

    std::shared_ptr<MouseDPISettingsViewModel> dpiViewModel() const;
    MouseDPITrackView* dpisView() const { return dpisView_; }

    void setupUI() override;
    void refreshUI() override;
    // Shows the profile's stages and its current DPI again.
    void reload() override;

  private:
    MouseDPITrackView* dpisView_ = nullptr;
};
using MTB_DPISettingsView = MouseDPISettingsView;
using MCV_DPISettingsView = MouseDPISettingsView;

}  // namespace quorvel

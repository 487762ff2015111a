/*
 * Declares the editor that shows and changes a key pair's two interaction switches through a view
 * model fetched on each bind.
 */
#pragma once

#include <memory>

#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchWidgets.h"

namespace quorvel {

class KPX_SwitchMKIViewModel;

// The multi-key interactions editor of the two selected keys: snap tap and rapid tap.
class KPX_SwitchMultiKeyInteractionView final : public KPX_SwitchFeatureView {
    Q_OBJECT
  public:
    explicit KPX_SwitchMultiKeyInteractionView(QWidget* parent = nullptr);

    KPX_CheckBox* snapSwitch() const { return snapSwitch_; }
    KPX_CheckBox* rapSwitch() const { return rapSwitch_; }
    const std::shared_ptr<KPX_SwitchMKIViewModel>& viewModel() const { return viewModel_; }

    void bind(const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM) override;
    void onSnapChanged();
    void onRapChanged();
    void reloadSwitches();

  private:
    KPX_CheckBox* snapSwitch_ = nullptr;
    KPX_CheckBox* rapSwitch_ = nullptr;
    // Null until bind gets a preview view model, and null again after bind(nullptr); the handlers
    // and reloadSwitches then return without doing anything.
    std::shared_ptr<KPX_SwitchMKIViewModel> viewModel_;
};

}  // namespace quorvel

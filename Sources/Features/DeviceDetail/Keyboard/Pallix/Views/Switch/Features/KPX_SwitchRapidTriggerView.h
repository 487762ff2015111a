#pragma once

#include <memory>

#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchWidgets.h"

namespace quorvel {

class KPX_SwitchRapidTriggerViewModel;

// The rapid-trigger editor: rapid trigger on or off, its continuous mode, and its sensitivity on
// a slider and in a field in millimetres; the sensitivity shows only while rapid trigger is on
// for every selected key.
class KPX_SwitchRapidTriggerView final : public KPX_SwitchFeatureView {
    Q_OBJECT
  public:
    explicit KPX_SwitchRapidTriggerView(QWidget* parent = nullptr);

    KPX_CheckBox* enableSw() const { return enableSw_; }
    KPX_DistanceTextField* senditivityValueLabel() const { return senditivityValueLabel_; }
    KPX_Slider* slider() const { return slider_; }
    QWidget* enableStackView() const { return enableStackView_; }
    KPX_CheckBox* continuousSw() const { return continuousSw_; }
    const std::shared_ptr<KPX_SwitchRapidTriggerViewModel>& viewModel() const { return viewModel_; }

    void bind(const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM) override;
    void onEnableChanged();
    void onContinuousChanged();
    void onSliderChanged(int value);
    void reloadSensitivity();

  private:
    KPX_CheckBox* enableSw_ = nullptr;
    KPX_DistanceTextField* senditivityValueLabel_ = nullptr;
    KPX_Slider* slider_ = nullptr;
    QWidget* enableStackView_ = nullptr;
    KPX_CheckBox* continuousSw_ = nullptr;
    std::shared_ptr<KPX_SwitchRapidTriggerViewModel> viewModel_;
};

}  // namespace quorvel

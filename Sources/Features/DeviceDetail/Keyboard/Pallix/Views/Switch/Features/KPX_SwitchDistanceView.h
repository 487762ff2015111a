#pragma once

#include <memory>

#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchWidgets.h"

class QLabel;

namespace quorvel {

class KPX_SwitchDistanceViewModel;

// The actuation-distance editor: how far the selected keys must be pressed to actuate, on a
// vertical slider (shallow at the top) and in a field in millimetres.
class KPX_SwitchDistanceView final : public KPX_SwitchFeatureView {
    Q_OBJECT
  public:
    explicit KPX_SwitchDistanceView(QWidget* parent = nullptr);

    KPX_DistanceTextField* distanceTextField() const { return distanceTextField_; }
    KPX_Slider* slider() const { return slider_; }
    QLabel* imageView() const { return imageView_; }
    const std::shared_ptr<KPX_SwitchDistanceViewModel>& viewModel() const { return viewModel_; }

    void bind(const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM) override;
    void reloadTextField();
    void reloadSlider();
    void onSliderChanged(int value);

  private:
    KPX_DistanceTextField* distanceTextField_ = nullptr;
    KPX_Slider* slider_ = nullptr;
    QLabel* imageView_ = nullptr;
    std::shared_ptr<KPX_SwitchDistanceViewModel> viewModel_;
};

}  // namespace quorvel

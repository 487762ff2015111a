#pragma once

#include <QPushButton>
#include <memory>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"

class QHBoxLayout;

namespace quorvel {

class DevicePictureView;
class MTB_LightEffectAdjustView;
class MTB_LightEffectViewModel;

// The effect area over the mouse picture. It draws nothing of its own: every mode looks the
// same on it.
class MTB_LightEffectCanvasView final : public QWidget {
    Q_OBJECT
  public:
    explicit MTB_LightEffectCanvasView(QWidget* parent = nullptr);

    QWidget* logoView() const { return logoView_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* logoView_ = nullptr;
};

// The body of the light-effect card: the picture of the mouse, a reset button in the top right
// corner and, below, the adjusters of the current light mode, centred as a group.
class MTB_LightEffectView final : public FeatureCardContentView {
    Q_OBJECT
  public:
    MTB_LightEffectView();

    std::shared_ptr<MTB_LightEffectViewModel> effectViewModel() const;

    void setupUI() override;
    void refreshUI() override;
    void reload() override { refreshAdjustViews(); }

    DevicePictureView* deviceImageView() const { return deviceImageView_; }
    MTB_LightEffectCanvasView* canvasView() const { return canvasView_; }
    QPushButton* resetBtn() const { return resetBtn_; }
    // The four adjusters, in row order: speed, brightness, DPI colours, colour.
    const std::vector<MTB_LightEffectAdjustView*>& adjustViews() const { return adjustViews_; }
    // Shows the adjusters of the current mode, each with the view model's values.
    void refreshAdjustViews();

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void setupResetBtn();
    // Puts the card's controls in Tab's order as the card draws them.
    void orderTabs();
    void onTapResetBtn();
    void onAdjusterChanged(MTB_LightEffectAdjustView* adjuster);

    DevicePictureView* deviceImageView_ = nullptr;
    MTB_LightEffectCanvasView* canvasView_ = nullptr;
    QPushButton* resetBtn_ = nullptr;
    QWidget* stackView_ = nullptr;
    std::vector<MTB_LightEffectAdjustView*> adjustViews_;
};

}  // namespace quorvel

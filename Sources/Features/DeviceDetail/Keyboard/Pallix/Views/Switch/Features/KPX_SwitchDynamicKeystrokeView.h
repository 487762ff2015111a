#pragma once

#include <array>
#include <memory>

#include "Common/UIKit/FunctionDropTarget.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchWidgets.h"

namespace quorvel {

class KPX_SwitchDKSTargetView;
class KPX_SwitchDKSViewModel;

// The dynamic-keystroke editor of the one selected key: a tile per phase of the key's travel,
// onto which functions and macros are dropped from the dynamic-keystroke palette, and the shallow
// and deep trigger distances. Distances can be typed and functions dropped only while keystroke
// editing is on.
class KPX_SwitchDynamicKeystrokeView final : public KPX_SwitchFeatureView,
                                             public FunctionDropDelegate {
    Q_OBJECT
  public:
    explicit KPX_SwitchDynamicKeystrokeView(QWidget* parent = nullptr);
    ~KPX_SwitchDynamicKeystrokeView() override;

    KPX_SwitchDKSTargetView* partialPressView() const { return targetViews_[0]; }
    KPX_SwitchDKSTargetView* fullPressView() const { return targetViews_[1]; }
    KPX_SwitchDKSTargetView* partialReleaseView() const { return targetViews_[2]; }
    KPX_SwitchDKSTargetView* fullReleaseView() const { return targetViews_[3]; }
    KPX_DistanceTextField* partialDistanceTextField() const { return partialDistanceTextField_; }
    KPX_DistanceTextField* fullDistanceTextField() const { return fullDistanceTextField_; }
    // The four tiles in phase order.
    const std::array<KPX_SwitchDKSTargetView*, 4>& targetViews() const { return targetViews_; }
    const std::shared_ptr<KPX_SwitchDKSViewModel>& viewModel() const { return viewModel_; }

    void bind(const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM) override;
    void reloadTargets();
    void reloadDistances();
    void onMacroListDidChanged();

    // The helper that makes the views drop targets; none before the body is placed.
    FunctionDropTarget* dropTarget() const { return dropTarget_.get(); }
    // FunctionDropDelegate
    DropLog dropLog() const override;
    bool canHandleDrop(QWidget* view) override;
    void dropEntered(QWidget* view) override;
    DropProposal dropUpdated(QWidget* view, const QPointF& position) override;
    void dropExited(QWidget* view) override;
    void performDrop(QWidget* view, const DraggedFunction& function) override;
    void dropSessionEnded() override;

  private:
    KPX_SwitchDKSTargetView* tile(QWidget* view) const;
    void setAllNormal();
    void observe(const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM);

    std::array<KPX_SwitchDKSTargetView*, 4> targetViews_{};
    KPX_DistanceTextField* partialDistanceTextField_ = nullptr;
    KPX_DistanceTextField* fullDistanceTextField_ = nullptr;
    std::shared_ptr<KPX_SwitchDKSViewModel> viewModel_;
    std::unique_ptr<FunctionDropTarget> dropTarget_;
    NotificationToken macroListToken_;
};

}  // namespace quorvel

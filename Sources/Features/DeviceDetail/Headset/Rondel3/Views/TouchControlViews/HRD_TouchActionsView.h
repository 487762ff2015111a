#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "Common/UIKit/FunctionDropTarget.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/ButtonActionTargetView.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchActionsViewModel.h"

class QGraphicsOpacityEffect;
class QLabel;

namespace quorvel {

class DevicePictureView;
class StackView;

// One drop target beside the headset picture: the shared target of the button editors.
using HRD_TouchActionDropTargetView = ButtonActionTargetView;

// The body of the button picture card: the headset picture with one drop target per action
// beside it. Dropping a function from the palette on a target assigns it to that action in the
// scene the palette shows, stores the profile and has the page send the controls to the headset.
// While a drag runs the picture dims and the buttons glow; the power button's hold cannot be
// assigned.
class HRD_TouchActionsView final : public FeatureCardContentView, public FunctionDropDelegate {
    Q_OBJECT
  public:
    HRD_TouchActionsView();
    ~HRD_TouchActionsView() override;

    void setupUI() override;
    void refreshUI() override;
    void reload() override;

    std::shared_ptr<HRD_TouchActionsViewModel> viewModel() const;

    // Outlets.
    DevicePictureView* normalImageView() const { return normalImageView_; }
    QWidget* actionsView() const { return actionsView_; }
    const std::vector<QLabel*>& actionLabels() const { return actionLabels_; }
    StackView* topButtonTargetStackView() const { return topStack_; }
    StackView* volumeButtonTargetStackView() const { return volumeStack_; }
    StackView* powerButtonTargetStackView() const { return powerStack_; }
    QWidget* lastDragEnterView() const { return lastDragEnterView_; }

    std::vector<HRD_TouchActionDropTargetView*> topTargetViews() const;
    std::vector<HRD_TouchActionDropTargetView*> volumeTargetViews() const;
    std::vector<HRD_TouchActionDropTargetView*> volumePlusTargetViews() const;
    std::vector<HRD_TouchActionDropTargetView*> volumeMinusTargetViews() const;
    std::vector<HRD_TouchActionDropTargetView*> powerTargetViews() const;
    std::vector<HRD_TouchActionDropTargetView*> allTargetViews() const;
    // The targets of one button, in its action order.
    std::vector<HRD_TouchActionDropTargetView*> targetViews(HRD_ButtonPos button) const;

    // The targets' opacity now (0 hidden, 1 shown).
    double actionsAlpha() const;

    void setAppearance(bool highlighting, const std::vector<HRD_ButtonPos>& btns, bool animated);
    HRD_ButtonPos buttonPos(const HRD_TouchActionDropTargetView* target) const;
    void assign(HRD_CMDTouchControlKeyEnum function, HRD_TouchActionDropTargetView* target);
    void applyTouchControl(const HRD_TouchActionsViewModel::Unit& unit);
    void setupPowerHoldTarget() const;

    // The helper that makes the views drop targets; none before the body is placed.
    FunctionDropTarget* dropTarget() const { return dropTarget_.get(); }
    // FunctionDropDelegate.
    DropLog dropLog() const override;
    void dropEntered(QWidget* view) override;
    DropProposal dropUpdated(QWidget* view, const QPointF& position) override;
    void dropExited(QWidget* view) override;
    void performDrop(QWidget* view, const DraggedFunction& function) override;
    void dropSessionEnded() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    StackView* makeTargetStack(const std::vector<HRD_ButtonPos>& buttons, const char* name);
    QLabel* makeHeading(const QString& text);
    void layoutViews();
    void fadeActions(double alpha);
    void setActionsAlpha(double alpha);
    void applyLabelFonts();
    void onTouchControlsDragWillBegin();
    void onTouchControlsDragDidEnd();
    void onTouchControlsShowResetDialog();
    void resetEnabledTargets(HRD_TouchActionDropTargetView* selected) const;
    static std::vector<HRD_TouchActionDropTargetView*> targetsIn(const StackView* stack);

    DevicePictureView* normalImageView_ = nullptr;
    QWidget* actionsView_ = nullptr;
    QGraphicsOpacityEffect* actionsOpacity_ = nullptr;
    std::vector<QLabel*> actionLabels_;
    std::vector<QLabel*> headings_;
    StackView* topStack_ = nullptr;
    StackView* volumeStack_ = nullptr;
    StackView* powerStack_ = nullptr;
    QPointer<QWidget> lastDragEnterView_;
    std::unique_ptr<FunctionDropTarget> dropTarget_;
    std::vector<NotificationToken> tokens_;
    bool refreshed_ = false;
};

}  // namespace quorvel

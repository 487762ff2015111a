#pragma once

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "Common/UIKit/FunctionDropTarget.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsViewModel.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonDropTargetView.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonLines.h"

class QGraphicsOpacityEffect;
class QLabel;

namespace quorvel {

class DevicePictureView;
class StackView;

// The body of a two-button headset's button-action card: the headset picture, and beside it one
// drop target per action of the volume and multifunction buttons, titled with the function the
// action has. While a function is dragged from the line's palette the picture dims and lights
// the buttons concerned; a drop on a target records the function in the profile and tells the
// page. What the body shows comes from its view model; the body only draws and forwards input.
class TwoButtonActionsView : public FeatureCardContentView, public FunctionDropDelegate {
    Q_OBJECT
  public:
    static constexpr double pictureSeconds = 0.3;
    static constexpr double actionsFadeSeconds = 0.5;
    static constexpr qreal dimmedPictureOpacity = 0.4;

    ~TwoButtonActionsView() override;

    std::shared_ptr<TwoButtonActionsViewModel> actionsViewModel() const;

    void setupUI() override;
    void refreshUI() override;
    void reload() override;

    // The targets of both buttons, volume button first, and of each button, in stack order.
    std::vector<TwoButtonDropTargetView*> targetViews() const;
    std::vector<TwoButtonDropTargetView*> volumeButtonTargetViews() const;
    std::vector<TwoButtonDropTargetView*> mainButtonTargetViews() const;
    // The button of a target: the one whose stack holds it (none outside both stacks).
    std::optional<TwoButtonPos> touchButtonPos(const QWidget* target) const;

    void setDeviceImageAppearance(const TwoButtonActionsViewModel::DeviceImageAppearance& look,
                                  bool animated);
    // Shows a dropped function on its target and records it.
    void assignControl(TwoButtonFunction function, TwoButtonDropTargetView* target);

    // Outlets.
    DevicePictureView* normalImageView() const { return normalImageView_; }
    QWidget* actionsView() const { return actionsView_; }
    const std::vector<QLabel*>& actionLabels() const { return actionLabels_; }
    StackView* volumeButtonTargetStackView() const { return volumeButtonTargetStackView_; }
    StackView* mainButtonTargetStackView() const { return mainButtonTargetStackView_; }
    // How far the action area is shown (0 hidden, 1 shown).
    qreal actionsOpacity() const;
    FunctionDropTarget* dropTarget() const { return dropTarget_; }

    // What a drag over the targets and the stacks does.
    DropLog dropLog() const override;
    void dropEntered(QWidget* view) override;
    DropProposal dropUpdated(QWidget* view, const QPointF& position) override;
    void dropExited(QWidget* view) override;
    void performDrop(QWidget* view, const DraggedFunction& function) override;
    void dropSessionEnded() override;

  protected:
    explicit TwoButtonActionsView(const TwoButtonLineTraits& traits);

  private:
    using DropPlace = TwoButtonActionsViewModel::DropPlace;

    QWidget* makeButtonColumn(TwoButtonPos button, StackView*& targetStack);
    std::optional<DropPlace> placeOf(const QWidget* view) const;
    std::optional<TwoButtonAction> actionOf(const QWidget* target) const;
    void showTargetStates();
    void showActions(bool shown, double seconds);
    void fitCaptionsToLanguage();
    void observePalette();

    const TwoButtonLineTraits& traits_;
    DevicePictureView* normalImageView_ = nullptr;
    QWidget* actionsView_ = nullptr;
    QGraphicsOpacityEffect* actionsOpacity_ = nullptr;
    std::vector<QLabel*> actionLabels_;
    std::vector<QLabel*> buttonCaptions_;
    // The action captions' columns, one per button.
    std::vector<StackView*> captionColumns_;
    StackView* volumeButtonTargetStackView_ = nullptr;
    StackView* mainButtonTargetStackView_ = nullptr;
    FunctionDropTarget* dropTarget_ = nullptr;
    NotificationToken dragWillBeginToken_;
    NotificationToken dragDidEndToken_;
    NotificationToken resetDialogToken_;
};

// The card body of one line of the two-button table.
template <TwoButtonLineRow Row>
class TwoButtonLineActionsView final : public TwoButtonActionsView {
  public:
    TwoButtonLineActionsView() : TwoButtonActionsView(twoButtonLineTraits(Row)) {
        registerTwoButtonLineColors();
    }
};

using HPX_TouchActionsView = TwoButtonLineActionsView<TwoButtonLineRow::pallix>;
using HTB_TouchActionsView = TwoButtonLineActionsView<TwoButtonLineRow::tamber>;

}  // namespace quorvel

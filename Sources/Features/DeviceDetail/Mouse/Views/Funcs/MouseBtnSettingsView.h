#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/UIKit/FunctionDropTarget.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Mouse/Common/MouseBtnSettingsViewModel.h"

class QLabel;
class QPushButton;

namespace quorvel {

class DevicePictureView;
class StackView;

// One button's drop target: the button's name over a frame that shows the title of its function.
// Selected while a dragged function is over it or over its button on the picture.
class MouseBtnSettingsDropTargetView final : public QWidget {
    Q_OBJECT
  public:
    enum class State { normal, highlight, selected, disabled };

    MouseBtnSettingsDropTargetView(const MouseLineTraits& line, MouseButtonPos btnPos,
                                   QWidget* parent = nullptr);

    State state() const { return state_; }
    void setState(State state);
    std::optional<MouseButtonPos> btnPos() const { return btnPos_; }
    void setBtnPos(MouseButtonPos button);

    QLabel* captionLabel() const { return captionLabel_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QWidget* borderView() const { return borderView_; }

    // Shows the look of the state.
    void updateUI();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    const MouseLineTraits& line_;
    State state_ = State::normal;
    std::optional<MouseButtonPos> btnPos_;
    QLabel* captionLabel_ = nullptr;
    QWidget* borderView_ = nullptr;
    QLabel* titleLabel_ = nullptr;
};
using MTB_BtnSettingsDropTargetView = MouseBtnSettingsDropTargetView;
using MCV_BtnSettingsDropTargetView = MouseBtnSettingsDropTargetView;

// The body of the button settings card: the mouse's picture and one drop target per button. While
// a function is dragged from the function list the picture dims and its buttons glow; over a
// button of the picture or a target only that button glows and its target is selected; a drop
// gives the button the function and stores it. The reset button, after a confirmation, gives
// every button its default function again.
class MouseBtnSettingsView final : public FeatureCardContentView, public FunctionDropDelegate {
    Q_OBJECT
  public:
    MouseBtnSettingsView();
    ~MouseBtnSettingsView() override;

    std::shared_ptr<MouseBtnSettingsViewModel> btnViewModel() const;

    void setupUI() override;
    void refreshUI() override;
    // Gives each target its button and the title of the button's function.
    void reload() override;

    // Outlets.
    DevicePictureView* normalImageView() const { return normalImageView_; }
    StackView* btnsStackView() const { return btnsStackView_; }
    QWidget* resetBtnBorderView() const { return resetBtnBorderView_; }
    QPushButton* resetBtn() const { return resetBtn_; }
    std::vector<MouseBtnSettingsDropTargetView*> dropTargetViews() const;
    std::optional<MouseButtonPos> lastBtnPos() const { return lastBtnPos_; }

    void updateAppearance(bool highlighting, const std::vector<MouseButtonPos>& btns,
                          bool animated);
    // Gives the button of `target` the function and stores it.
    void setupBtnFunc(const MouseButtonFunc& function, MouseBtnSettingsDropTargetView* target);
    void onTapResetBtn();
    void resetBtnFuncs();

    // The helper that makes the views drop targets; none before the body is placed.
    FunctionDropTarget* dropTarget() const { return dropTarget_.get(); }
    // FunctionDropDelegate: the picture and the targets.
    DropLog dropLog() const override;
    void dropEntered(QWidget* view) override;
    DropProposal dropUpdated(QWidget* view, const QPointF& position) override;
    void dropExited(QWidget* view) override;
    void performDrop(QWidget* view, const DraggedFunction& function) override;
    void dropSessionEnded() override;

  private:
    // The log tag of the card's line.
    std::string tagOf() const;
    MouseBtnSettingsDropTargetView* targetOf(QWidget* view) const;
    MouseBtnSettingsDropTargetView* targetFor(MouseButtonPos button) const;
    // Selects the target of `button` (none: no target) and shows every other as normal.
    void selectTarget(std::optional<MouseButtonPos> button) const;
    void showIdle();
    void showDragging();
    void applyResetStyle();

    DevicePictureView* normalImageView_ = nullptr;
    StackView* btnsStackView_ = nullptr;
    QWidget* resetBtnBorderView_ = nullptr;
    QPushButton* resetBtn_ = nullptr;
    std::optional<MouseButtonPos> lastBtnPos_;
    std::unique_ptr<FunctionDropTarget> dropTarget_;
    NotificationToken willBeginToken_;
    NotificationToken didEndToken_;
};
using MTB_BtnSettingsView = MouseBtnSettingsView;
using MCV_BtnSettingsView = MouseBtnSettingsView;

}  // namespace quorvel

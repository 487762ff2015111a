#pragma once

#include <QWidget>

#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsViewModel.h"

class QLabel;

namespace quorvel {

// One drop target of the button-action card: a framed box that shows the function of one button
// action, coloured by its state; only a selected target glows. A disabled target takes no drops.
class TwoButtonDropTargetView : public QWidget {
    Q_OBJECT
  public:
    using State = TwoButtonActionsViewModel::TargetState;

    TwoButtonDropTargetView(const TwoButtonLineTraits& traits, QWidget* parent = nullptr);

    State state() const { return state_; }
    void setState(State state) { state_ = state; }
    // Shows the state: colours, glow and whether the target takes drops.
    void updateUI();

    QLabel* titleLabel() const { return titleLabel_; }
    QWidget* borderView() const { return borderView_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void setupUI();

    const TwoButtonLineTraits& traits_;
    State state_ = State::normal;
    QWidget* borderView_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    qreal glowOpacity_ = 0;
};

}  // namespace quorvel

#pragma once

#include <QAbstractButton>

namespace quorvel {

// A view made of other views (labels, a chevron) that acts as one button: a click, or Space and
// Return while it has the focus, presses it, and Tab reaches it. It draws nothing of its own: its
// children draw, and its style sheet draws its background and its focus ring (the focusRing
// property, see installKeyboardFocusRings).
class PressableView : public QAbstractButton {
    Q_OBJECT
  public:
    explicit PressableView(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel

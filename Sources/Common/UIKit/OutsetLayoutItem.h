#pragma once

#include <QMargins>
#include <QWidgetItem>

namespace quorvel {

// A layout's place for a control that draws past its body (its focus ring round it): the layout
// sizes and places the body, centred in its cell as a control of a fixed size is, and the control
// takes `outset` more on each side, over the spacing around it. The control's own size includes
// the outset.
class OutsetLayoutItem final : public QWidgetItem {
  public:
    OutsetLayoutItem(QWidget* widget, const QMargins& outset);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect& cell) override;
    QRect geometry() const override;

  private:
    QSize body(const QSize& whole) const;

    QMargins outset_;
};

}  // namespace quorvel

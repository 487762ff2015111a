/*
 * Reports the widget's sizes to the layout with the outset taken off and adds the outset again
 * when the widget is placed, so that the layout reckons with the body alone. Both directions must
 * use the same margins, or geometry() would not give back the rectangle that was placed.
 */
#include "Common/UIKit/OutsetLayoutItem.h"

#include <QWidget>
#include <algorithm>

namespace quorvel {

OutsetLayoutItem::OutsetLayoutItem(QWidget* widget, const QMargins& outset)
    : QWidgetItem(widget), outset_(outset) {}

QSize OutsetLayoutItem::body(const QSize& whole) const {
    // A size without a limit keeps none.
    const auto less = [](int length, int outset) {
        return length >= QWIDGETSIZE_MAX ? length : std::max(0, length - outset);
    };
    return {less(whole.width(), outset_.left() + outset_.right()),
            less(whole.height(), outset_.top() + outset_.bottom())};
}

QSize OutsetLayoutItem::sizeHint() const {
    return body(QWidgetItem::sizeHint());
}

QSize OutsetLayoutItem::minimumSize() const {
    return body(QWidgetItem::minimumSize());
}

QSize OutsetLayoutItem::maximumSize() const {
    return body(QWidgetItem::maximumSize());
}

void OutsetLayoutItem::setGeometry(const QRect& cell) {
    if (isEmpty()) {
        return;
    }
    const QSize size = cell.size().boundedTo(maximumSize());
    // In a cell 100 wide at x 0, a body limited to 60 starts at 20; an outset of 3 then makes the
    // widget 66 wide from 17.
    const QRect placed(cell.x() + (cell.width() - size.width()) / 2,
                       cell.y() + (cell.height() - size.height()) / 2, size.width(), size.height());
    widget()->setGeometry(placed.marginsAdded(outset_));
}

QRect OutsetLayoutItem::geometry() const {
    return widget()->geometry().marginsRemoved(outset_);
}

}  // namespace quorvel

/*
 * Draws one dashed line through the middle of the view, along its longer side and as thick as the
 * shorter one. The setters and resizeEvent() call redraw(), which works out the geometry and pen
 * values into layer_, and paintEvent() only reads them.
 */
#include "Common/UIKit/DashLineView.h"

#include <QPainter>

namespace quorvel {

DashLineView::DashLineView(QWidget* parent) : QWidget(parent) {
    redraw();
}

void DashLineView::setDashLength(double length) {
    dashLength_ = length;
    redraw();
}

void DashLineView::setDashSpacing(double spacing) {
    dashSpacing_ = spacing;
    redraw();
}

void DashLineView::setDashColor(const QColor& color) {
    dashColor_ = color;
    redraw();
}

void DashLineView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    redraw();
}

void DashLineView::redraw() {
    const double w = width();
    const double h = height();
    layer_.strokeColor = dashColor_;
    layer_.dashLength = dashLength_;
    layer_.dashSpacing = dashSpacing_;
    // A view 2 wide and 100 high gets a line down x = 1; a square one gets a horizontal line.
    if (h > w) {
        layer_.lineWidth = w;
        layer_.path = QLineF(w / 2, 0, w / 2, h);
    } else {
        layer_.lineWidth = h;
        layer_.path = QLineF(0, h / 2, w, h / 2);
    }
    update();
}

void DashLineView::paintEvent(QPaintEvent* /*event*/) {
    if (layer_.lineWidth <= 0) {
        return;
    }
    QPainter painter(this);
    // Flat caps keep each dash from growing into the gaps. At a line width of 2, a dash of 6 and a
    // gap of 4 become 3 and 2.
    QPen pen(layer_.strokeColor, layer_.lineWidth, Qt::CustomDashLine, Qt::FlatCap);
    // Qt counts a dash pattern in line widths.
    pen.setDashPattern(
        {layer_.dashLength / layer_.lineWidth, layer_.dashSpacing / layer_.lineWidth});
    painter.setPen(pen);
    painter.drawLine(layer_.path);
}

}  // namespace quorvel

#include "Common/UIKit/ToggleSwitch.h"

#include <QPainter>

#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/Theme.h"

namespace quorvel {

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    connect(&Appearance::shared(), &Appearance::changed, this, [this] { update(); });
}

QSize ToggleSwitch::sizeHint() const {
    return {51, 31};
}

void ToggleSwitch::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    QColor trackColor = namedColor(isChecked() ? "c_accent" : "c_control_border");
    if (!isEnabled()) {
        trackColor.setAlphaF(0.5);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, radius, radius);
    const qreal inset = 2;
    const qreal knob = track.height() - 2 * inset;
    const qreal x = isChecked() ? track.right() - inset - knob : track.left() + inset;
    painter.setBrush(namedColor("c_on_accent"));
    painter.drawEllipse(QRectF(x, track.top() + inset, knob, knob));
    if (showsKeyboardFocus(this)) {
        // Two whole pixels: a thinner, blended line loses its contrast. Along the edge of the
        // grey track; inside the accent track, which is the ring's own colour, with a band of
        // the accent left outside it and across the knob.
        const qreal ringInset = isChecked() ? 3 : 1;
        const QRectF ring = QRectF(rect()).adjusted(ringInset, ringInset, -ringInset, -ringInset);
        painter.setPen(
            QPen(namedColor(isChecked() ? "c_focus_ring_on_accent" : "c_focus_ring"), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
}

}  // namespace quorvel

/*
 * Paints linear gradients, either as a view's own background or beneath a button's title. Each
 * setter of the view stores its value and rebuilds one resolved layer, which is all that painting
 * reads. The button keeps a hidden gradient view as the holder of its settings and calls that
 * view's paintGradient() from its own paint event.
 */
#include "Common/UIKit/GradientView.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace quorvel {

GradientView::GradientView(QWidget* parent) : HitTestView(parent) {
    updateGradientLayer();
}

void GradientView::setStartPoint(QPointF point) {
    startPoint_ = point;
    updateGradientLayer();
}

void GradientView::setEndPoint(QPointF point) {
    endPoint_ = point;
    updateGradientLayer();
}

void GradientView::setStartColor(std::optional<QColor> color) {
    startColor_ = color;
    updateGradientLayer();
}

void GradientView::setEndColor(std::optional<QColor> color) {
    endColor_ = color;
    updateGradientLayer();
}

void GradientView::setGradientColors(std::vector<QColor> colors) {
    gradientColors_ = std::move(colors);
    updateGradientLayer();
}

void GradientView::setGradientLocations(std::vector<float> locations) {
    gradientLocations_ = std::move(locations);
    updateGradientLayer();
}

// Builds the layer from scratch, so nothing of an earlier setting lingers. The colour list wins
// over the start and end pair; with just one of the pair set, or with locations but no colours,
// the layer stays hidden.
void GradientView::updateGradientLayer() {
    GradientLayer layer;
    layer.startPoint = startPoint_;
    layer.endPoint = endPoint_;
    if (!gradientColors_.empty()) {
        layer.colors = gradientColors_;
    } else if (startColor_ && endColor_) {
        layer.colors = {*startColor_, *endColor_};
    }
    if (!layer.colors.empty()) {
        layer.locations = gradientLocations_;
        layer.hidden = false;
    }
    layer_ = std::move(layer);
    update();
}

void GradientView::paintGradient(QPainter& painter, const QRectF& area) const {
    if (layer_.hidden) {
        return;
    }
    // Maps unit points into the area: for an area at (0, 0) of 200 by 100, the default points give
    // a line from (100, 0) to (100, 100).
    QLinearGradient gradient(QPointF(area.left() + layer_.startPoint.x() * area.width(),
                                     area.top() + layer_.startPoint.y() * area.height()),
                             QPointF(area.left() + layer_.endPoint.x() * area.width(),
                                     area.top() + layer_.endPoint.y() * area.height()));
    const std::size_t count = layer_.colors.size();
    // Three colours without matching locations land at 0, 0.5 and 1. A single colour is placed at
    // 0, which also avoids dividing by zero.
    for (std::size_t index = 0; index < count; ++index) {
        // Without one location per colour the colours spread evenly.
        const double at = layer_.locations.size() == count
                              ? static_cast<double>(layer_.locations[index])
                              : (count == 1 ? 0.0 : static_cast<double>(index) / double(count - 1));
        // QGradient ignores stops outside 0 to 1, so a location of 1.2 is brought to 1 instead of
        // losing its colour.
        gradient.setColorAt(std::clamp(at, 0.0, 1.0), layer_.colors[index]);
    }
    painter.fillRect(area, gradient);
}

void GradientView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintGradient(painter, QRectF(rect()));
}

GradientButton::GradientButton(QWidget* parent)
    : QPushButton(parent), gradientView_(new GradientView(this)) {
    gradientView_->setObjectName(QStringLiteral("internalGradientView"));
    // The button paints it itself, under its title.
    gradientView_->hide();
    updateGradient();
}

void GradientButton::setStartPoint(QPointF point) {
    gradientView_->setStartPoint(point);
    updateGradient();
}

void GradientButton::setEndPoint(QPointF point) {
    gradientView_->setEndPoint(point);
    updateGradient();
}

void GradientButton::setStartColor(std::optional<QColor> color) {
    gradientView_->setStartColor(color);
    updateGradient();
}

void GradientButton::setEndColor(std::optional<QColor> color) {
    gradientView_->setEndColor(color);
    updateGradient();
}

// The button must ask for its own repaint: the gradient view is hidden, so its update() causes no
// painting.
void GradientButton::updateGradient() {
    gradientView_->setGeometry(rect());
    gradientView_->lower();
    update();
}

// The inner block ends the first painter before QPushButton opens its own, since a widget can have
// only one active painter at a time. The gradient goes first so that the title is drawn over it.
void GradientButton::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        gradientView_->paintGradient(painter, QRectF(rect()));
    }
    QPushButton::paintEvent(event);
}

// Keeps the hidden view's geometry in step with the button. Painting does not depend on it, as
// paintEvent() passes the button's own rectangle.
void GradientButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    gradientView_->setGeometry(rect());
}

}  // namespace quorvel

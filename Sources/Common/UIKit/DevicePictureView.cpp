/*
 * Places the outline canvas in the widget and does both drawing and hit tests in that rectangle's
 * coordinates. canvasRect() is worked out anew on each call and shared by paintEvent(),
 * outlineAt() and outlinesIn(), so what is lit and what is hit agree. Setters store their value
 * and ask for a repaint; the lit outlines are joined and the glow colour looked up only while
 * painting.
 */
#include "Common/UIKit/DevicePictureView.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "Common/UIKit/Images.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/OutlinePaths.h"
#include "Utils/Outlines/OutlineCanvas.h"
#include "Utils/Outlines/OutlineSet.h"

namespace quorvel {
namespace {

constexpr qreal kCanvasAspect = kOutlineCanvasSize.width / kOutlineCanvasSize.height;

Size toSize(const QSizeF& size) {
    return {size.width(), size.height()};
}

}  // namespace

DevicePictureView::DevicePictureView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The glow colour is looked up by name at each paint, so a new appearance needs only a
    // repaint.
    connect(&Appearance::shared(), &Appearance::changed, this, [this] { update(); });
}

DevicePictureView::~DevicePictureView() = default;

void DevicePictureView::setPictureNamed(const QString& name) {
    setPicture(imageResourcePath(name.toStdString()));
}

void DevicePictureView::setPicture(const QString& svgPath) {
    painter_.setPicture(svgPath);
    update();
}

void DevicePictureView::setOutlines(std::shared_ptr<const OutlineSet> outlines) {
    outlines_ = std::move(outlines);
    update();
}

void DevicePictureView::setGlowColorName(std::string name) {
    glowColorName_ = std::move(name);
    update();
}

void DevicePictureView::setPictureOpacity(qreal opacity) {
    pictureOpacity_ = std::clamp(opacity, 0.0, 1.0);
    update();
}

void DevicePictureView::setLitOutlines(std::vector<std::string> ids) {
    lit_ = std::move(ids);
    update();
}

QRectF DevicePictureView::canvasRect() const {
    const QRectF bounds = rect();
    // Fits by width first, and by height if that comes out too tall: a 400 by 200 view would need
    // a height of 267, so the canvas becomes 300 by 200 with its left edge at 50.
    QSizeF size(bounds.width(), bounds.width() / kCanvasAspect);
    if (size.height() > bounds.height()) {
        size = QSizeF(bounds.height() * kCanvasAspect, bounds.height());
    }
    return {bounds.center().x() - size.width() / 2, bounds.center().y() - size.height() / 2,
            size.width(), size.height()};
}

std::optional<std::string> DevicePictureView::outlineAt(const QPointF& point) const {
    if (!outlines_) {
        return std::nullopt;
    }
    const QRectF canvas = canvasRect();
    // A point beside the canvas is passed on all the same, with a coordinate that is negative or
    // beyond the canvas size.
    const QPointF local = point - canvas.topLeft();
    return outlines_->outlineAt({local.x(), local.y()}, toSize(canvas.size()));
}

std::vector<std::string> DevicePictureView::outlinesIn(const QRectF& rect) const {
    if (!outlines_) {
        return {};
    }
    const QRectF canvas = canvasRect();
    const QRectF local = rect.translated(-canvas.topLeft());
    return outlines_->outlinesIn({local.x(), local.y(), local.width(), local.height()},
                                 toSize(canvas.size()));
}

int DevicePictureView::heightForWidth(int width) const {
    return int(std::lround(width / kCanvasAspect));
}

QSize DevicePictureView::sizeHint() const {
    return {int(kOutlineCanvasSize.width), int(kOutlineCanvasSize.height)};
}

void DevicePictureView::paintEvent(QPaintEvent* /*event*/) {
    const QRectF canvas = canvasRect();
    if (canvas.isEmpty()) {
        return;
    }
    QPainter painter(this);
    LitOutlines lit;
    if (outlines_ && !lit_.empty()) {
        // The path is joined at the canvas size without an offset, because the painter moves its
        // origin to the canvas corner itself.
        lit.path = toPainterPath(outlines_->joinedOutline(lit_, toSize(canvas.size())));
        // Without a name the colour stays invalid, and the painter then draws no glow.
        if (!glowColorName_.empty()) {
            lit.glowColor = namedColor(glowColorName_);
        }
    }
    painter_.paint(painter, canvas, pictureOpacity_, lit.path.isEmpty() ? nullptr : &lit);
}

void DevicePictureView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace quorvel

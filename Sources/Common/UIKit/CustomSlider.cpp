/*
 * Draws a vertical slider and turns presses, drags and keys into signals. Two values run side by
 * side: value_ is the one last set, and shownValue_ is the one the thumb is drawn at, which trails
 * it during an animated slide. A drag writes both and emits valueChanged, whereas setValue() emits
 * nothing. thumbRect() and valueAt() map over the same travel in opposite directions, so a dragged
 * thumb's centre follows the pointer. Keys change no value here; they emit stepRequested and leave
 * the move to the listener.
 */
#include "Common/UIKit/CustomSlider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "Common/UIKit/Images.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/Theme.h"
#include "Common/UIKit/ViewAnimation.h"

namespace quorvel {
namespace {
// How far the track stays from the slider's ends: the white knob (radius 12.5) would be cut off
// at the end of the track otherwise.
constexpr double kTrackInset = 3;
// How far the thumb's centre stays from each end of the slider: 10 from the track's.
constexpr double kThumbInset = kTrackInset + 10;
constexpr double kThumbSlideSeconds = 0.2;
// The focus ring runs between the thumb's dot (radius 4) and its rim (radius 12), and ends less
// far from the centre than the centre stays from the slider's ends.
constexpr double kThumbRingRadius = 8.5;
static_assert(kThumbRingRadius + kKnobFocusRingWidth / 2 < kThumbInset);
}  // namespace

CustomSlider::CustomSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumWidth(thumbSide);
}

void CustomSlider::setRange(double minimum, double maximum) {
    if (minimum == minimum_ && maximum == maximum_) {
        return;
    }
    // Neither value is clamped to the new range here; until the next setValue() or drag,
    // fractionOf() holds the thumb at the nearer end.
    minimum_ = minimum;
    maximum_ = maximum;
    update();
}

void CustomSlider::setValue(double value, bool animated) {
    // std::clamp needs its bounds in order, which std::max ensures: a range of 10 to 5 gives the
    // value 10.
    value_ = std::clamp(value, minimum_, std::max(minimum_, maximum_));
    // A thumb already where it is to go (the value a drag just set) neither moves nor repaints.
    if (value_ == shownValue_) {
        ViewAnimation::stop(this, QStringLiteral("thumb"));
        return;
    }
    if (!animated || !isVisible()) {
        ViewAnimation::stop(this, QStringLiteral("thumb"));
        shownValue_ = value_;
        update();
        return;
    }
    // Starting from the drawn position, not from the last value set, lets a slide turn to a new
    // target midway. From 20 to 60, a progress of 0.25 shows 30.
    const double from = shownValue_;
    const double to = value_;
    ViewAnimation::start(this, QStringLiteral("thumb"), kThumbSlideSeconds,
                         [this, from, to](double progress) {
                             shownValue_ = from + (to - from) * progress;
                             update();
                         });
}

void CustomSlider::setTrackColors(const QColor& minimumTrack, const QColor& maximumTrack) {
    if (minimumTrack == minimumTrack_ && maximumTrack == maximumTrack_) {
        return;
    }
    minimumTrack_ = minimumTrack;
    maximumTrack_ = maximumTrack;
    update();
}

double CustomSlider::fractionOf(double value) const {
    // An empty or reversed range would divide by zero or turn the scale over; it rests the thumb
    // at the bottom instead.
    if (maximum_ <= minimum_) {
        return 0;
    }
    return std::clamp((value - minimum_) / (maximum_ - minimum_), 0.0, 1.0);
}

QRectF CustomSlider::thumbRect() const {
    const double travel = std::max(0.0, height() - 2 * kThumbInset);
    // y grows downwards, so the fraction is taken off the bottom. At a height of 200 the travel is
    // 174, and over 0 to 100 the value 0 centres the thumb at 187, 50 at 100 and 100 at 13.
    const double centreY = height() - kThumbInset - travel * fractionOf(shownValue_);
    return {(width() - thumbSide) / 2.0, centreY - thumbSide / 2.0, double(thumbSide),
            double(thumbSide)};
}

double CustomSlider::valueAt(double y) const {
    const double travel = height() - 2 * kThumbInset;
    if (travel <= 0) {
        return minimum_;
    }
    // Points beyond the travel count as its ends. At a height of 200 over 0 to 100, y = 143.5
    // gives 43.5 / 174, so 25, and y = 5 gives 100.
    const double fraction = std::clamp((height() - kThumbInset - y) / travel, 0.0, 1.0);
    return minimum_ + (maximum_ - minimum_) * fraction;
}

void CustomSlider::setThumbDotColor(const QColor& dot) {
    if (dot != thumbDot_) {
        thumbDot_ = dot;
        update();
    }
}

void CustomSlider::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track((width() - trackWidth) / 2.0, kTrackInset, trackWidth,
                       std::max(0.0, height() - 2 * kTrackInset));
    const QRectF thumb = thumbRect();
    const double split = thumb.center().y();
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, trackWidth / 2.0, trackWidth / 2.0);
    if (!valueShown_) {
        painter.fillPath(trackPath, maximumTrack_);
        return;
    }
    painter.save();
    // The clip rounds the outer ends of the two plain fills, while the colours meet in a straight
    // line at the height of the thumb's centre.
    painter.setClipPath(trackPath);
    painter.fillRect(QRectF(track.left(), track.top(), track.width(), split), maximumTrack_);
    painter.fillRect(QRectF(track.left(), split, track.width(), track.bottom() - split),
                     minimumTrack_);
    painter.restore();

    const qreal ratio = devicePixelRatioF();
    const QPixmap image =
        pixmapNamed("img_vertical_slider_thumb", QSize(thumbSide, thumbSide), ratio);
    painter.drawPixmap(thumb.topLeft(), image);
    if (thumbDot_.isValid()) {
        // Over the accent dot of the thumb's artwork (radius 4 of 16).
        painter.setPen(Qt::NoPen);
        // 32 / 8 + 0.5 makes a radius of 4.5, half a point more than the dot beneath, so that its
        // smoothed edge is covered too.
        painter.setBrush(thumbDot_);
        painter.drawEllipse(thumb.center(), thumbSide / 8.0 + 0.5, thumbSide / 8.0 + 0.5);
    }
    if (showsKeyboardFocus(this)) {
        paintKnobFocusRing(painter, thumb.center(), kThumbRingRadius);
    }
}

void CustomSlider::setValueShown(bool shown) {
    if (valueShown_ != shown) {
        valueShown_ = shown;
        update();
    }
}

void CustomSlider::drag(double y) {
    const double value = valueAt(y);
    value_ = value;
    shownValue_ = value;
    update();
    // Sent last, so a slot that reads value() gets the new one, and a slot that calls setValue()
    // to snap the thumb is not overwritten afterwards.
    emit valueChanged(value);
}

void CustomSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    tracking_ = true;
    // A slide still running would go on writing shownValue_ and pull the thumb away from the
    // pointer.
    ViewAnimation::stop(this, QStringLiteral("thumb"));
    emit touchDown();
    drag(event->position().y());
}

void CustomSlider::mouseMoveEvent(QMouseEvent* event) {
    if (tracking_) {
        drag(event->position().y());
    }
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event) {
    // Another button let go in mid-drag leaves tracking_ on, so the drag lasts until the left one
    // is released.
    if (!tracking_ || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    tracking_ = false;
    if (rect().contains(event->position().toPoint())) {
        emit touchUpInside();
    } else {
        emit touchUpOutside();
    }
}

void CustomSlider::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            emit stepRequested(1);
            return;
        case Qt::Key_Down:
        case Qt::Key_Left:
            emit stepRequested(-1);
            return;
        case Qt::Key_PageUp:
            emit stepRequested(10);
            return;
        case Qt::Key_PageDown:
            emit stepRequested(-10);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace quorvel

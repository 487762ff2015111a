/*
 * Draws and drives one slider that stands for either a hue or a brightness. drawSpectrum and
 * drawBrightness choose the mode and place the thumb without reporting; mouse and keyboard input
 * instead ends in onSliderChanged, which stores the value, repaints and calls the owner's
 * callback. Until one of the draw methods has run there is no mode: the track is plain, no thumb
 * is painted and nothing is reported. The value stays within 0 to 1, and thumbCenterX and valueAt
 * convert it to pixels and back.
 */
#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightColorPickerView.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/Theme.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {
// The focus ring runs inside the knob (radius 9), clear of its rim.
constexpr double knobRingRadius = 5;
}  // namespace

MTB_LightColorPickerView::MTB_LightColorPickerView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pickerView"));
    setFixedHeight(thumbSide);
    setMinimumWidth(120);
    setCursor(Qt::PointingHandCursor);
    // StrongFocus accepts focus from a click as well as from Tab, so the arrow keys work right
    // after a press.
    setFocusPolicy(Qt::StrongFocus);
}

// Built on the first call and kept for the life of the program. Column x holds the hue of index x,
// hence the width of lastIndex + 1.
const QImage& MTB_LightColorPickerView::spectrumImage() {
    static const QImage image = [] {
        QImage spectrum(IndexedHueColor::lastIndex + 1, 1, QImage::Format_RGB32);
        for (int index = 0; index <= IndexedHueColor::lastIndex; ++index) {
            const auto [r, g, b] = IndexedHueColor::atIndex(index).hsb().rgb();
            spectrum.setPixel(index, 0,
                              qRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
        }
        return spectrum;
    }();
    return image;
}

void MTB_LightColorPickerView::drawSpectrum(const IndexedHueColor& color) {
    logDebug("滑竿设置数值：" + color.description().toStdString(), "MTB");
    sliderType_ = ColorSliderType::spectrum;
    // onSliderChanged compares against this index, so input that stays on the hue just shown
    // reports nothing.
    lastColor_ = IndexedHueColor::atIndex(color.index());
    value_ = sliderValueOf(color.index());
    update();
}

void MTB_LightColorPickerView::drawBrightness(const IndexedHueColor& color, double brightness) {
    sliderType_ = ColorSliderType::brightness;
    const auto [r, g, b] = color.hsb().rgb();
    gradientColor_ = QColor(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
    value_ = std::clamp(brightness, 0.0, 1.0);
    update();
}

void MTB_LightColorPickerView::onSliderChanged(double value) {
    value_ = std::clamp(value, 0.0, 1.0);
    update();
    if (!sliderType_) {
        return;
    }
    const auto reported = static_cast<float>(value_);
    if (*sliderType_ == ColorSliderType::brightness) {
        logInfo("亮度滑竿数值变化: " + std::to_string(reported), "MTB");
        if (onColorDidChanged) {
            // The float carries the change here. The colour is whatever spectrum mode last stored,
            // and is empty if there was none.
            onColorDidChanged(ColorSliderType::brightness, reported, lastColor_);
        }
        return;
    }
    logDebug("光谱滑竿数值变化: " + std::to_string(reported), "MTB");
    const IndexedHueColor color = IndexedHueColor::atIndex(hueIndexOf(value_));
    // Many thumb positions fall on one hue. The thumb has already moved by now, but the owner
    // hears only of a different index.
    if (lastColor_ && lastColor_->index() == color.index()) {
        return;
    }
    logDebug("创建IndexedHueColor： " + color.description().toStdString(), "MTB");
    lastColor_ = color;
    if (onColorDidChanged) {
        onColorDidChanged(ColorSliderType::spectrum, reported, lastColor_);
    }
}

void MTB_LightColorPickerView::stepBy(int steps) {
    if (sliderType_ == ColorSliderType::spectrum) {
        const int index = hueIndexOf(value_) + steps;
        onSliderChanged(sliderValueOf(std::clamp(index, 0, IndexedHueColor::lastIndex)));
    } else if (sliderType_ == ColorSliderType::brightness) {
        // From the nearest hundredth, so that steps land on round values after a drag.
        const double hundredths = std::round(value_ * 100) + steps;
        onSliderChanged(hundredths / 100);
    }
}

// The centre keeps half a thumb from both edges. At a width of 220 the run is 200, so 0.25 stands
// at 10 + 50 = 60.
double MTB_LightColorPickerView::thumbCenterX(double value) const {
    const double half = thumbSide / 2.0;
    return half + std::clamp(value, 0.0, 1.0) * std::max(0.0, width() - 2 * half);
}

// The inverse of thumbCenterX: at a width of 220, x = 60 gives 50 / 200 = 0.25. A widget no wider
// than the thumb has no run to divide by and gives 0.
double MTB_LightColorPickerView::valueAt(double x) const {
    const double half = thumbSide / 2.0;
    const double run = width() - 2 * half;
    return run > 0 ? std::clamp((x - half) / run, 0.0, 1.0) : 0.0;
}

void MTB_LightColorPickerView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        onSliderChanged(valueAt(event->position().x()));
    }
}

void MTB_LightColorPickerView::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no single button, so the held ones are tested. A drag may leave the
    // widget; valueAt clamps it to the nearer end.
    if ((event->buttons() & Qt::LeftButton) != 0) {
        onSliderChanged(valueAt(event->position().x()));
    }
}

void MTB_LightColorPickerView::keyPressEvent(QKeyEvent* event) {
    constexpr int pageSteps = 10;
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            stepBy(1);
            return;
        case Qt::Key_Left:
        case Qt::Key_Down:
            stepBy(-1);
            return;
        case Qt::Key_PageUp:
            stepBy(pageSteps);
            return;
        case Qt::Key_PageDown:
            stepBy(-pageSteps);
            return;
        case Qt::Key_Home:
            onSliderChanged(0);
            return;
        case Qt::Key_End:
            onSliderChanged(1);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void MTB_LightColorPickerView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF track(0, (height() - 10) / 2.0, width(), 10);
    QPainterPath capsule;
    capsule.addRoundedRect(track, track.height() / 2, track.height() / 2);
    painter.save();
    // The clip rounds the ends of the image and fills. It is undone by restore before the thumb,
    // which is taller than the track, is drawn.
    painter.setClipPath(capsule);
    if (sliderType_ == ColorSliderType::spectrum) {
        painter.drawImage(track, spectrumImage());
    } else {
        painter.fillRect(track, namedColor("c_mtb_light_track_back"));
        if (sliderType_) {
            QLinearGradient gradient(track.topLeft(), track.topRight());
            QColor clear = gradientColor_;
            clear.setAlpha(0);
            gradient.setColorAt(0, clear);
            gradient.setColorAt(1, gradientColor_);
            painter.fillRect(track, gradient);
        }
    }
    painter.restore();
    if (!sliderType_) {
        return;
    }
    const QPointF centre(thumbCenterX(value_), height() / 2.0);
    // 20 / 2 - 1 = 9, so the outline, half a point either side of the edge, stays inside the
    // widget.
    const double radius = thumbSide / 2.0 - 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(centre + QPointF(0, 1), radius + 0.5, radius + 0.5);
    painter.setPen(QPen(QColor(139, 139, 139), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    if (showsKeyboardFocus(this)) {
        paintKnobFocusRing(painter, centre, knobRingRadius);
    }
}

}  // namespace quorvel

/*
 * Draws a pill-shaped progress bar that keeps two values: the target and the one painted now.
 * Setting progress clamps the target, then either jumps the painted value to it or lets an
 * animation move it, repainting at each step. Painting reads only the painted value.
 */
#include "Features/DeviceDetail/Firmware/FirmwareProgressBar.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/ViewAnimation.h"

namespace quorvel {
namespace {
constexpr int kBarHeight = 8;
constexpr const char* kSlideKey = "firmwareProgress";
}  // namespace

FirmwareProgressBar::FirmwareProgressBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kBarHeight);
}

QSize FirmwareProgressBar::sizeHint() const {
    return {160, kBarHeight};
}

// Sliding from 0.2 to 0.6, the bar is at 0.4 when the step is 0.5.
void FirmwareProgressBar::setProgress(double progress, bool animated) {
    progress_ = std::clamp(progress, 0.0, 1.0);
    if (!animated) {
        // A slide still running would overwrite the value set here.
        ViewAnimation::stop(this, QString::fromLatin1(kSlideKey));
        shown_ = progress_;
        update();
        return;
    }
    // Starting from the painted value keeps a change made mid-slide from jumping.
    const double from = shown_;
    const double to = progress_;
    ViewAnimation::start(this, QString::fromLatin1(kSlideKey), slideSeconds,
                         [this, from, to](double step) {
                             shown_ = from + (to - from) * step;
                             update();
                         });
}

void FirmwareProgressBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track = QRectF(rect());
    // Fully rounded ends, however wide the bar.
    const double radius = track.height() * 0.5;
    painter.setBrush(namedColor("c_firmware_progress_track"));
    painter.drawRoundedRect(track, radius, radius);
    if (shown_ <= 0) {
        return;
    }
    QPainterPath clip;
    clip.addRoundedRect(track, radius, radius);
    painter.setClipPath(clip);
    QRectF filled = track;
    // At least as wide as high, so the ends stay round: at 160 by 8, progress 0.02 gives 3.2,
    // drawn as 8.
    filled.setWidth(std::max(track.height(), track.width() * shown_));
    painter.setBrush(namedColor("c_accent"));
    painter.drawRoundedRect(filled, radius, radius);
}

}  // namespace quorvel

/*
 * Draws a horizontal DPI scale with one round thumb per stage and turns left-button input into
 * edits of the stage editor. Each stage carries a percentage of the track; pointAt maps it to
 * widget coordinates and percentAt maps a pointer position back. A press records either a dragged
 * thumb or a possible track click, moves pass the drag on to the editor, and the release completes
 * what the press recorded. Colours come from the line given to setLine, held as a bare pointer, so
 * that object must live as long as the view uses it.
 */
#include "Features/DeviceDetail/Mouse/Views/DPI/MouseDPITrackView.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"

namespace quorvel {
namespace {

constexpr double kValueLabelWidth = 50;
constexpr double kValueLabelHeight = 20;
constexpr double kValueLabelRise = 40;
constexpr double kTickWidth = 6;
constexpr double kTickHeight = 8;
constexpr double kScaleLabelDrop = 20;

QFont pixelFont(const QFont& base, int pixels, QFont::Weight weight) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

}  // namespace

MouseDPITrackView::MouseDPITrackView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dpisView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Move events then arrive only while a button is held, which is all a drag needs.
    setMouseTracking(false);
}

void MouseDPITrackView::setLine(const MouseLineTraits* line) {
    line_ = line;
    if (line_ != nullptr) {
        editor_.logTag = line_->logTag();
    }
    update();
}

double MouseDPITrackView::trackWidth() const {
    // The floor of 1 keeps percentAt from dividing by zero when the widget is no wider than its
    // two insets. A width of 820 gives 820 - 60 = 760.
    return std::max(1.0, width() - 2 * sideInset);
}

QPointF MouseDPITrackView::pointAt(float percent) const {
    // At a track width of 760, 25 percent lands at x = 30 + 0.25 * 760 = 220.
    return {trackLeft() + static_cast<double>(percent) / 100 * trackWidth(), trackY()};
}

QPointF MouseDPITrackView::thumbCenter(std::size_t index) const {
    const std::vector<MouseDPISliderPoint> stages = editor_.stages();
    return index < stages.size() ? pointAt(stages[index].percent) : QPointF();
}

std::optional<std::size_t> MouseDPITrackView::thumbAt(const QPointF& point) const {
    // The thumbs in drawing order from the top: the last drawn wins where two overlap.
    const std::size_t count = editor_.count();
    // The test comes before the decrement, so the unsigned index runs from count - 1 down to 0 and
    // an empty editor skips the loop.
    for (std::size_t i = count; i-- > 0;) {
        const QPointF centre = thumbCenter(i);
        if (std::abs(point.x() - centre.x()) <= thumbReach &&
            std::abs(point.y() - centre.y()) <= thumbReach) {
            return i;
        }
    }
    return std::nullopt;
}

float MouseDPITrackView::percentAt(double x) const {
    // Clamping pins positions beyond the line to its ends: x = 25 lies left of the start at 30 and
    // gives 0.
    return static_cast<float>(std::clamp((x - trackLeft()) * 100 / trackWidth(), 0.0, 100.0));
}

bool MouseDPITrackView::isOnTrack(const QPointF& point) const {
    return point.x() >= trackLeft() - clickOverhang &&
           point.x() <= trackLeft() + trackWidth() + clickOverhang && point.y() >= rowTop &&
           point.y() <= rowTop + rowHeight;
}

QColor MouseDPITrackView::color(const char* suffix) const {
    return line_ != nullptr ? line_->color(suffix) : QColor(Qt::gray);
}

void MouseDPITrackView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF position = event->position();
    trackPress_.reset();
    dragEnded_ = false;
    // A thumb wins over the track beneath it, so a press within its reach starts a drag and cannot
    // add a stage.
    if (const auto thumb = thumbAt(position)) {
        dragged_ = thumb;
        editor_.touchDown(*thumb);
    } else if (isOnTrack(position)) {
        trackPress_ = position;
    }
    event->accept();
}

void MouseDPITrackView::mouseMoveEvent(QMouseEvent* event) {
    // After the drag has ended, dragged_ stays set so that the release still reaches touchUp,
    // while further moves are ignored.
    if (!dragged_ || dragEnded_) {
        return;
    }
    const QPointF position = event->position();
    // The height is measured from the top of the thumb row, so y = 65 is passed as 15. This runs
    // before the move so that a drag that ends here does not shift the stage as well.
    const DPIStageEditor::DragOutcome outcome = editor_.dragOut(*dragged_, position.y() - rowTop);
    if (outcome != DPIStageEditor::DragOutcome::continues) {
        dragEnded_ = true;
        update();
        return;
    }
    editor_.move(*dragged_, percentAt(position.x()));
    update();
}

void MouseDPITrackView::mouseReleaseEvent(QMouseEvent* event) {
    if (dragged_) {
        // Ends the editor's drag unless leaving the band already did.
        editor_.touchUp(*dragged_);
        dragged_.reset();
        update();
        return;
    }
    // A press that travelled as far as the platform's drag distance is no click and adds nothing.
    if (trackPress_ &&
        (event->position() - *trackPress_).manhattanLength() < QApplication::startDragDistance()) {
        // The press point decides the position, not the release point. Its offset can be slightly
        // negative because isOnTrack accepts the overhang.
        if (const auto percent =
                DPIStageEditor::clickPercent(trackPress_->x() - trackLeft(), trackWidth())) {
            if (editor_.canAdd(*percent)) {
                editor_.add(*percent);
                update();
            }
        }
    }
    trackPress_.reset();
}

void MouseDPITrackView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
}

void MouseDPITrackView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintScale(painter);
    paintStages(painter);
}

void MouseDPITrackView::paintScale(QPainter& painter) const {
    const DPISliderViewModel& track = editor_.track();
    const QColor line = color("dpi_slider_track");
    painter.setPen(Qt::NoPen);
    painter.setBrush(line);
    painter.drawRoundedRect(QRectF(trackLeft(), trackY() - 1, trackWidth(), 2), 1, 1);
    for (const MouseDPISliderPoint& dot : track.primaryDots()) {
        const QPointF at = pointAt(dot.percent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(line);
        painter.drawRoundedRect(
            QRectF(at.x() - kTickWidth / 2, at.y() - kTickHeight / 2, kTickWidth, kTickHeight), 2,
            2);
    }
    // Has to match the font scaleLabels measures with, or the text would not fit its rectangles.
    painter.setFont(pixelFont(font(), scaleLabelPixels, QFont::Normal));
    painter.setPen(color("dpi_slider_scale_label"));
    for (const ScaleLabel& label : scaleLabels()) {
        painter.drawText(label.rect, Qt::AlignHCenter | Qt::AlignTop, label.text);
    }
    if (track.enableSecondaryDots()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(line);
        for (const MouseDPISliderPoint& dot : track.secondaryDots()) {
            const QPointF at = pointAt(dot.percent);
            painter.drawRect(QRectF(at.x() - 1, at.y() - kTickHeight / 2, 2, kTickHeight));
        }
    }
}

std::vector<MouseDPITrackView::ScaleLabel> MouseDPITrackView::scaleLabels() const {
    const QFontMetricsF metrics(pixelFont(font(), scaleLabelPixels, QFont::Normal));
    std::vector<ScaleLabel> labels;
    const std::vector<MouseDPISliderPoint> dots = editor_.track().primaryDots();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const QPointF at = pointAt(dots[i].percent);
        const QString text = QString::number(dots[i].value);
        const double width = metrics.horizontalAdvance(text);
        const ScaleLabel label{
            text, QRectF(at.x() - width / 2, at.y() - kTickHeight / 2 + kScaleLabelDrop, width,
                         metrics.height())};
        // Comparing one edge is enough because the labels are placed from left to right.
        const auto overlaps = [&label](const ScaleLabel& before) {
            return before.rect.right() > label.rect.left();
        };
        if (i + 1 == dots.size()) {
            // The last mark pushes out earlier labels instead of being skipped. The size check
            // spares the first label: if the kept ones span 0 to 30 and 50 to 80 and the last
            // starts at 70, only the second goes.
            while (labels.size() > 1 && overlaps(labels.back())) {
                labels.pop_back();
            }
        } else if (!labels.empty() && overlaps(labels.back())) {
            // The comparison is with the last label kept, so a skipped one does not crowd out its
            // successor.
            continue;
        }
        labels.push_back(label);
    }
    return labels;
}

void MouseDPITrackView::paintStages(QPainter& painter) const {
    const std::vector<MouseDPISliderPoint> stages = editor_.stages();
    const QColor thumb = color("dpi_slider_thumb");
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const QPointF at = pointAt(stages[i].percent);
        const bool current = editor_.isCurrent(i);
        painter.setPen(QPen(palette().color(QPalette::Base), 2));
        painter.setBrush(thumb);
        const double side = current ? thumbSide + 4 : thumbSide;
        // The 2-wide outline straddles the radius and covers its inner unit: a radius of 10 / 2 +
        // 1 = 6 leaves a disc 10 across, and 14 for the current stage.
        painter.drawEllipse(at, side / 2 + 1, side / 2 + 1);
        painter.setFont(pixelFont(font(), 15, current ? QFont::Bold : QFont::Normal));
        painter.setPen(color(current ? "dpi_slider_value_h" : "dpi_slider_value_n"));
        painter.drawText(QRectF(at.x() - kValueLabelWidth / 2, rowTop - kValueLabelRise,
                                kValueLabelWidth, kValueLabelHeight),
                         Qt::AlignCenter, QString::number(stages[i].value));
    }
}

}  // namespace quorvel

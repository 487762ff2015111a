#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Mouse/Common/DPIStageEditor.h"

namespace quorvel {

struct MouseLineTraits;

// The DPI track: a line from the lowest to the highest DPI over a scale of labelled marks, one
// round thumb per stage with its DPI above it (the current one highlighted). It draws the stages
// of its editor and turns the pointer into the editor's edits: a click on the track adds a stage,
// dragging a thumb moves its stage, dragging it far below the track deletes it.
class MouseDPITrackView final : public QWidget {
    Q_OBJECT
  public:
    // Points: room at each end of the line for the end labels; where the row of thumbs starts
    // (the value labels stand above it) and its height; the thumb's diameter.
    static constexpr double sideInset = 30;
    static constexpr double rowTop = 50;
    static constexpr double rowHeight = 30;
    static constexpr double thumbSide = 10;
    // A press this close to a thumb's centre takes the thumb.
    static constexpr double thumbReach = 12;
    // Clicks this far beyond the line's ends still count (they add the end's DPI).
    static constexpr double clickOverhang = 10;

    explicit MouseDPITrackView(QWidget* parent = nullptr);

    void setLine(const MouseLineTraits* line);
    DPIStageEditor& editor() { return editor_; }
    const DPIStageEditor& editor() const { return editor_; }

    // Where the line runs, in the view's coordinates.
    double trackLeft() const { return sideInset; }
    double trackWidth() const;
    double trackY() const { return rowTop + rowHeight / 2; }
    // The centre of a position of the track, and of the thumb of stage `index`.
    QPointF pointAt(float percent) const;
    QPointF thumbCenter(std::size_t index) const;
    // The thumb under a point; none when the point is on none.
    std::optional<std::size_t> thumbAt(const QPointF& point) const;
    // The track position under a horizontal coordinate, within 0 to 100.
    float percentAt(double x) const;

    // One label of the scale: its DPI and where its text stands.
    struct ScaleLabel {
        QString text;
        QRectF rect;
    };
    // The size of the scale's labels.
    static constexpr int scaleLabelPixels = 13;
    // The labels the scale shows, from the left. Where the scale crowds (its upper part is
    // compressed) a label whose text would overlap the one before it is left out; both ends
    // always keep theirs.
    std::vector<ScaleLabel> scaleLabels() const;

    QSize sizeHint() const override { return {820, 112}; }
    QSize minimumSizeHint() const override { return {300, 112}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    bool isOnTrack(const QPointF& point) const;
    void paintScale(QPainter& painter) const;
    void paintStages(QPainter& painter) const;
    QColor color(const char* suffix) const;

    const MouseLineTraits* line_ = nullptr;
    DPIStageEditor editor_;
    std::optional<std::size_t> dragged_;
    // The drag left the band: the rest of the press moves nothing.
    bool dragEnded_ = false;
    std::optional<QPointF> trackPress_;
};

using MTB_DPISlidersView = MouseDPITrackView;
using MCV_DPISlidersView = MouseDPITrackView;
// The track draws its scale, its ticks, each stage's thumb and each value label itself.
using MTB_DPISlider = MouseDPITrackView;
using MCV_DPISlider = MouseDPITrackView;
using MTB_DPISliderScaleView = MouseDPITrackView;
using MCV_DPISliderScaleView = MouseDPITrackView;
using MTB_DPISliderScalePrimaryDot = MouseDPITrackView;
using MCV_DPISliderScalePrimaryDot = MouseDPITrackView;
using MTB_DPISliderScaleSecondaryDot = MouseDPITrackView;
using MCV_DPISliderScaleSecondaryDot = MouseDPITrackView;
using MTB_DPISliderValueLabel = MouseDPITrackView;
using MCV_DPISliderValueLabel = MouseDPITrackView;

}  // namespace quorvel

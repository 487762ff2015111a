#pragma once

#include <QColor>
#include <QWidget>

namespace quorvel {

// The vertical track and thumb of a slider: the lower bound at the bottom, the upper at the top.
// The 12-point track; the 32-point thumb overhangs the track's ends by 6 points, so its centre runs
// from 10 points above the track's bottom to 10 points below its top. The track stops 3 points
// short of the slider's ends, room for the knob at an end of the track, which a widget could not
// draw beyond its edges. A press
// anywhere on the column moves the thumb there and drags it; the arrow keys ask for steps.
class CustomSlider final : public QWidget {
    Q_OBJECT
  public:
    static constexpr int trackWidth = 12;
    static constexpr int thumbSide = 32;

    explicit CustomSlider(QWidget* parent = nullptr);

    double minimumValue() const { return minimum_; }
    double maximumValue() const { return maximum_; }
    void setRange(double minimum, double maximum);
    double value() const { return value_; }
    // Sets the value without telling anyone; `animated` slides the thumb there.
    void setValue(double value, bool animated);

    void setTrackColors(const QColor& minimumTrack, const QColor& maximumTrack);
    // An inert slider draws its thumb's dot in `dot` (none: the thumb's own accent), so that a
    // thumb that takes no input does not look as if it did.
    void setThumbDotColor(const QColor& dot);
    // A slider without a value to show (one it does not know) draws its track empty and no
    // thumb; shown by default.
    void setValueShown(bool shown);
    bool isValueShown() const { return valueShown_; }
    QColor minimumTrackColor() const { return minimumTrack_; }
    QColor maximumTrackColor() const { return maximumTrack_; }

    // The thumb's rectangle in the slider's coordinates, where the value stands now.
    QRectF thumbRect() const;
    // The value at height `y` of the slider's coordinates, within the range.
    double valueAt(double y) const;

    QSize sizeHint() const override { return {thumbSide, 200}; }

  signals:
    void touchDown();
    // The user moved the thumb to `value` (not snapped).
    void valueChanged(double value);
    void touchUpInside();
    void touchUpOutside();
    // An arrow or page key asked for `steps` steps (positive: up).
    void stepRequested(int steps);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    double fractionOf(double value) const;
    void drag(double y);

    double minimum_ = 0;
    double maximum_ = 100;
    double value_ = 0;
    double shownValue_ = 0;
    bool tracking_ = false;
    QColor minimumTrack_;
    QColor maximumTrack_;
    QColor thumbDot_;
    bool valueShown_ = true;
};

}  // namespace quorvel

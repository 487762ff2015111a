#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

// One point of the DPI track: a position in percent of the track's width (0 at the left end, 100
// at the right) and the DPI there. Stages and scale marks are points.
struct MouseDPISliderPoint {
    float percent = 0;
    std::int64_t value = 0;

    friend bool operator==(const MouseDPISliderPoint&, const MouseDPISliderPoint&) = default;
};
using MTB_MouseDPISliderPoint = MouseDPISliderPoint;
using MCV_MouseDPISliderPoint = MouseDPISliderPoint;

// The order of points on the track: by percent to four decimals, then by value. Percents that
// differ by less than 0.0001 compare by their values.
bool operator<(const MouseDPISliderPoint& a, const MouseDPISliderPoint& b);

// One straight piece of the map between track positions and DPI values. The arithmetic is done in
// 32-bit floating point and values are truncated toward zero, so the worked values of the track
// (10 % is 1428) come out the same everywhere.
struct DPISliderSegment {
    MouseDPISliderPoint starts;
    MouseDPISliderPoint ends;

    // The point at position `x`, extrapolated along the piece when `x` lies beyond it.
    MouseDPISliderPoint value(float x) const;
    // The point of DPI `v`; none when `v` lies outside the piece's values.
    std::optional<MouseDPISliderPoint> position(std::int64_t v) const;
};
using MTB_DPISliderSegment = DPISliderSegment;
using MCV_DPISliderSegment = DPISliderSegment;

// The DPI track: the DPI range at its two ends, the inner corners of its piecewise-linear map,
// the largest number of stages, and the marks of its scale (a labelled mark every 1000 DPI and at
// both ends, an unlabelled one at every further 500, which the mice do not show).
class DPISliderViewModel {
  public:
    DPISliderViewModel(std::int64_t lowerBound, std::int64_t upperBound,
                       std::vector<MouseDPISliderPoint> controlPoints,
                       std::size_t maximumNumberOfDPIs, bool enableSecondaryDots);

    // The track of both mice: 400 to 16000 DPI, 4000 at 35 %, at most eight stages.
    static const DPISliderViewModel& mouseTrack();

    std::int64_t lowerBound() const { return lowerBound_; }
    std::int64_t upperBound() const { return upperBound_; }
    const std::vector<MouseDPISliderPoint>& controlPoints() const { return controlPoints_; }
    std::size_t maximumNumberOfDPIs() const { return maximumNumberOfDPIs_; }
    bool enableSecondaryDots() const { return enableSecondaryDots_; }
    const std::vector<DPISliderSegment>& segments() const { return segments_; }
    const std::vector<MouseDPISliderPoint>& primaryDots() const { return primaryDots_; }
    const std::vector<MouseDPISliderPoint>& secondaryDots() const { return secondaryDots_; }

    // The point at a position; a position off the track (or not a number) counts as the nearer
    // end.
    MouseDPISliderPoint point(float percent) const;
    // The point of a DPI; a DPI outside the range counts as the nearer bound.
    MouseDPISliderPoint pointForValue(std::int64_t value) const;
    std::int64_t clampedValue(std::int64_t value) const;

  private:
    std::int64_t lowerBound_;
    std::int64_t upperBound_;
    std::vector<MouseDPISliderPoint> controlPoints_;
    std::size_t maximumNumberOfDPIs_;
    bool enableSecondaryDots_;
    std::vector<DPISliderSegment> segments_;
    std::vector<MouseDPISliderPoint> primaryDots_;
    std::vector<MouseDPISliderPoint> secondaryDots_;
};
using MTB_DPISliderViewModel = DPISliderViewModel;
using MCV_DPISliderViewModel = DPISliderViewModel;

}  // namespace quorvel

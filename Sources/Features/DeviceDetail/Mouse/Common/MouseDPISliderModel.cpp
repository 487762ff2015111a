/*
 * Converts between a position on the DPI track, in percent, and a DPI value. The constructor joins
 * the two bounds and the control points into straight segments, then places the dots by looking
 * values up on those segments, so the segments must be built first. Afterwards point() goes from
 * percent to value and pointForValue() the other way; both clamp their input and take the first
 * segment that contains it.
 */
#include "Features/DeviceDetail/Mouse/Common/MouseDPISliderModel.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// The percent as the ordering compares it: times 10000 in single precision, truncated.
std::int64_t orderingKey(float percent) {
    const float scaled = percent * 10000.0F;
    return static_cast<std::int64_t>(std::trunc(scaled));
}

std::int64_t truncated(float value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

}  // namespace

// Percents that differ by less than the key can show count as equal, and the value then decides
// the order.
bool operator<(const MouseDPISliderPoint& a, const MouseDPISliderPoint& b) {
    const std::int64_t ka = orderingKey(a.percent);
    const std::int64_t kb = orderingKey(b.percent);
    if (ka != kb) {
        return ka < kb;
    }
    return a.value < b.value;
}

// Interpolates and drops the fraction: from 400 at 0% to 4000 at 35%, x = 10 gives about 1428.57,
// so 1428. x is not clamped here, so one outside the segment extrapolates. A segment of no width
// returns its start, avoiding a division by zero.
MouseDPISliderPoint DPISliderSegment::value(float x) const {
    const float span = ends.percent - starts.percent;
    if (span == 0.0F) {
        return starts;
    }
    const float t = (x - starts.percent) / span;
    const float product = static_cast<float>(ends.value - starts.value) * t;
    const float v = static_cast<float>(starts.value) + product;
    return {x, truncated(v)};
}

// The inverse of value(): 10000 between 4000 at 35% and 16000 at 100% lies 6000 / (12000 / 65) =
// 32.5 past the start, at 67.5%. The given value is returned as it is, so rounding cannot shift
// it.
std::optional<MouseDPISliderPoint> DPISliderSegment::position(std::int64_t v) const {
    if (v < std::min(starts.value, ends.value) || v > std::max(starts.value, ends.value)) {
        return std::nullopt;
    }
    const float span = ends.percent - starts.percent;
    if (span == 0.0F || ends.value == starts.value) {
        return MouseDPISliderPoint{starts.percent, v};
    }
    const float scale = static_cast<float>(ends.value - starts.value) / span;
    const float p = static_cast<float>(v - starts.value) / scale + starts.percent;
    return MouseDPISliderPoint{p, v};
}

DPISliderViewModel::DPISliderViewModel(std::int64_t lowerBound, std::int64_t upperBound,
                                       std::vector<MouseDPISliderPoint> controlPoints,
                                       std::size_t maximumNumberOfDPIs, bool enableSecondaryDots)
    : lowerBound_(std::min(lowerBound, upperBound)),
      upperBound_(std::max(lowerBound, upperBound)),
      controlPoints_(std::move(controlPoints)),
      maximumNumberOfDPIs_(maximumNumberOfDPIs),
      enableSecondaryDots_(enableSecondaryDots) {
    // The corners: both ends, then the control points; of each percent the first one stays.
    std::vector<MouseDPISliderPoint> corners{{0, lowerBound_}, {100, upperBound_}};
    // A control point at 0% or 100% is dropped, as the bounds already hold those places.
    for (const MouseDPISliderPoint& point : controlPoints_) {
        const bool taken = std::any_of(corners.begin(), corners.end(), [&](const auto& kept) {
            return kept.percent == point.percent;
        });
        if (!taken) {
            corners.push_back(point);
        }
    }
    std::stable_sort(corners.begin(), corners.end());
    for (std::size_t i = 1; i < corners.size(); ++i) {
        segments_.push_back({corners[i - 1], corners[i]});
    }

    for (std::int64_t v = lowerBound_; v <= upperBound_; ++v) {
        // Tested before 500, since each multiple of 1000 is also a multiple of 500.
        if (v % 1000 == 0) {
            primaryDots_.push_back(pointForValue(v));
        } else if (v % 500 == 0) {
            secondaryDots_.push_back(pointForValue(v));
        }
    }
    // The track begins with a primary dot even when its lower bound is not a round value: from 400
    // to 16000 the first multiple is 1000, so a dot for 400 is added at 0%.
    if (primaryDots_.empty() || primaryDots_.front().percent != 0.0F) {
        primaryDots_.insert(primaryDots_.begin(), point(0));
    }
    // back() is valid here because the step above leaves at least one dot.
    if (primaryDots_.back().percent != 100.0F) {
        primaryDots_.push_back(point(100));
    }
    // Both ends already carry a primary dot, so a secondary one there would lie on top of it.
    if (!secondaryDots_.empty() && secondaryDots_.front().percent == 0.0F) {
        secondaryDots_.erase(secondaryDots_.begin());
    }
    if (!secondaryDots_.empty() && secondaryDots_.back().percent == 100.0F) {
        secondaryDots_.pop_back();
    }
}

const DPISliderViewModel& DPISliderViewModel::mouseTrack() {
    // The control point gives low values more room: the first 35% covers 3600 DPI, about 103 per
    // percent, and the rest covers 12000, about 185 per percent.
    static const DPISliderViewModel track(400, 16000, {{35, 4000}}, 8, false);
    return track;
}

MouseDPISliderPoint DPISliderViewModel::point(float percent) const {
    // NaN is handled first because std::clamp cannot order it.
    const float x = std::isnan(percent) ? 0.0F : std::clamp(percent, 0.0F, 100.0F);
    for (const DPISliderSegment& segment : segments_) {
        const float low = std::min(segment.starts.percent, segment.ends.percent);
        const float high = std::max(segment.starts.percent, segment.ends.percent);
        if (low <= x && x <= high) {
            return segment.value(x);
        }
    }
    return {x, x < 50 ? lowerBound_ : upperBound_};
}

std::int64_t DPISliderViewModel::clampedValue(std::int64_t value) const {
    return std::clamp(value, lowerBound_, upperBound_);
}

MouseDPISliderPoint DPISliderViewModel::pointForValue(std::int64_t value) const {
    // Clamping first puts 20000 on a 400 to 16000 track at its upper end instead of matching no
    // segment.
    const std::int64_t v = clampedValue(value);
    for (const DPISliderSegment& segment : segments_) {
        if (const auto found = segment.position(v)) {
            return *found;
        }
    }
    return {v == lowerBound_ ? 0.0F : 100.0F, v};
}

}  // namespace quorvel

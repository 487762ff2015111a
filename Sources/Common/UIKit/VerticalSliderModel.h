#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Common/UIKit/SilderContent.h"
#include "Utils/RateLimiters.h"

namespace quorvel {

// The colour names of the track below the thumb (minimum) and above it (maximum).
struct SliderTrackColors {
    std::string_view minimumTrack;
    std::string_view maximumTrack;
    friend bool operator==(const SliderTrackColors&, const SliderTrackColors&) = default;
};

// The rules of the vertical slider, without any drawing: how a drag snaps to the granularity, how
// a scroll moves the value, the order of the preset marks and what a tap on one does, and the
// track colours. Every value the user makes goes into the content first, then, at most once per
// 0.3 seconds with the newest winning, to `valueDidChange`.
class VerticalSliderModel {
  public:
    static constexpr RunLoop::Duration throttleInterval = std::chrono::milliseconds(300);
    // Points of scroll per unit of value.
    static constexpr double scrollPointsPerUnit = 1.3;

    VerticalSliderModel(RunLoop& loop, SilderContentPtr content,
                        std::function<void(std::int64_t)> valueDidChange);

    const SilderContentPtr& content() const { return content_; }
    void setContent(SilderContentPtr content);

    // The control was dragged to `controlValue` (a point of the range, not snapped). Returns the
    // snapped value the control is to show; a changed value is stored and sent on.
    std::int64_t drag(double controlValue);

    // A scroll of `translationY` points over the track (negative: upwards, which raises the
    // value). Returns whether the value changed; a change is stored and sent on.
    bool scroll(double translationY);

    // The marks as shown from the top: largest value first, equal values in their given order.
    std::vector<SilderContentPresetValue> displayedPresets() const;

    struct PresetTap {
        // Whether the tap acted at all (an enabled mark in an existing row).
        bool acted = false;
        // Whether the value moved to the mark (its value lies within the range).
        bool moved = false;
        std::optional<SilderContentPresetValue> preset;
    };
    // A tap on the displayed row `row`. Sends nothing on: the caller tells its delegate at once.
    PresetTap tapPreset(std::size_t row);

    SliderTrackColors trackColors() const;
    bool isInteractive() const { return !content_->disableMode; }

    // Where the thumb stands along the track, 0 at the lower bound and 1 at the upper.
    double fraction() const;

  private:
    void publish(std::int64_t value);

    SilderContentPtr content_;
    Throttle<std::int64_t> throttle_;
};

}  // namespace quorvel

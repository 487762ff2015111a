/*
 * Turns drags, scrolls and preset taps into values and writes them straight into the shared
 * content record, so whoever else holds the record sees them at once. Drags and scrolls go on to
 * the throttle only when the stored value changes; a preset tap is stored but not sent. Colours,
 * mark order and thumb position are worked out from the record on each call, so nothing here needs
 * refreshing.
 */
#include "Common/UIKit/VerticalSliderModel.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

// A null content becomes a default record, here and in setContent, because the other methods
// dereference content_ unchecked.
VerticalSliderModel::VerticalSliderModel(RunLoop& loop, SilderContentPtr content,
                                         std::function<void(std::int64_t)> valueDidChange)
    : content_(content ? std::move(content) : std::make_shared<SilderContent>()),
      throttle_(loop, throttleInterval, std::move(valueDidChange)) {}

void VerticalSliderModel::setContent(SilderContentPtr content) {
    content_ = content ? std::move(content) : std::make_shared<SilderContent>();
}

std::int64_t VerticalSliderModel::drag(double controlValue) {
    const SliderValueRange range = content_->valueRange;
    const std::int64_t granularity = std::max<std::int64_t>(content_->granularity, 1);
    // Steps count from the lower bound, not from zero: in a range from 5 with granularity 10, 21
    // is 1.6 steps, rounds to 2 and gives 25.
    const auto steps = static_cast<std::int64_t>(std::round(static_cast<float>(
        (controlValue - static_cast<double>(range.lower)) / static_cast<double>(granularity))));
    std::int64_t snapped = steps * granularity + range.lower;
    // A range that is no whole number of steps long ends on the last step inside it.
    while (snapped > range.upper && snapped - granularity >= range.lower) {
        // In 0 to 10 with granularity 4, a drag to 10 rounds 2.5 steps up to 3 and gives 12, which
        // drops to 8 here; a plain clamp would leave 10, off the steps.
        snapped -= granularity;
    }
    snapped = range.clamp(snapped);
    if (snapped != content_->value) {
        content_->value = snapped;
        publish(snapped);
    }
    return snapped;
}

bool VerticalSliderModel::scroll(double translationY) {
    // -13 points make -10 units and raise the value by 10. The granularity plays no part, so a
    // scroll can leave the value between two steps.
    const auto units = static_cast<std::int64_t>(std::round(translationY / scrollPointsPerUnit));
    const std::int64_t clamped = content_->valueRange.clamp(content_->value - units);
    if (clamped == content_->value) {
        return false;
    }
    content_->value = clamped;
    publish(clamped);
    return true;
}

std::vector<SilderContentPresetValue> VerticalSliderModel::displayedPresets() const {
    std::vector<SilderContentPresetValue> presets = content_->presetValues;
    std::stable_sort(presets.begin(), presets.end(),
                     [](const auto& a, const auto& b) { return a.value > b.value; });
    return presets;
}

VerticalSliderModel::PresetTap VerticalSliderModel::tapPreset(std::size_t row) {
    // Sorted exactly as for display, so `row` finds the mark the user sees.
    std::vector<SilderContentPresetValue> presets = displayedPresets();
    if (row >= presets.size() || !presets[row].isUserInteractionEnabled) {
        return {};
    }
    const bool moved = content_->valueRange.contains(presets[row].value);
    if (moved) {
        content_->value = presets[row].value;
    }
    return {.acted = true, .moved = moved, .preset = std::move(presets[row])};
}

SliderTrackColors VerticalSliderModel::trackColors() const {
    if (content_->disableMode) {
        return {"c_vertical_slider_disable_track", "c_vertical_slider_maximum_track"};
    }
    if (content_->inverseTrackColor) {
        return {"c_vertical_slider_maximum_track", "c_vertical_slider_minimum_track"};
    }
    return {"c_vertical_slider_minimum_track", "c_vertical_slider_maximum_track"};
}

double VerticalSliderModel::fraction() const {
    const SliderValueRange range = content_->valueRange;
    if (range.upper <= range.lower) {
        // Keeps the division below from a zero or negative length.
        return 0;
    }
    const double value = static_cast<double>(range.clamp(content_->value));
    return (value - static_cast<double>(range.lower)) /
           static_cast<double>(range.upper - range.lower);
}

void VerticalSliderModel::publish(std::int64_t value) {
    throttle_.send(value);
}

}  // namespace quorvel

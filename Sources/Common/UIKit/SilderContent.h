#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

// A closed range of whole numbers, lower bound first.
struct SliderValueRange {
    std::int64_t lower = 0;
    std::int64_t upper = 100;

    bool contains(std::int64_t value) const { return value >= lower && value <= upper; }
    std::int64_t clamp(std::int64_t value) const {
        return value < lower ? lower : (value > upper ? upper : value);
    }
    friend bool operator==(const SliderValueRange&, const SliderValueRange&) = default;
};

// One labelled preset mark beside a slider's track.
struct SilderContentPresetValue {
    SilderContentPresetValue(std::int64_t presetValue, std::optional<QString> presetText,
                             bool interactive)
        : value(presetValue), text(std::move(presetText)), isUserInteractionEnabled(interactive) {}

    std::int64_t value;
    std::optional<QString> text;
    // A tap on the mark's label acts only when set.
    bool isUserInteractionEnabled;

    friend bool operator==(const SilderContentPresetValue&,
                           const SilderContentPresetValue&) = default;
};

// The description of one vertical slider, shared by the card's view model and the slider: the
// slider writes the user's value into it, so the view model sees the value at once.
class SilderContent {
  public:
    explicit SilderContent(std::int64_t initialValue = 0, std::optional<QString> initialTitle = {},
                           SliderValueRange range = {})
        : value(initialValue), title(std::move(initialTitle)), valueRange(range) {}

    std::vector<SilderContentPresetValue> presetValues;
    // A dash image beside every preset label.
    bool showDash = false;
    std::int64_t value;
    // Shown under the track; none hides the title row.
    std::optional<QString> title;
    bool presetValuesOnLeft = false;
    SliderValueRange valueRange;
    // The step of a drag; at least 1.
    std::int64_t granularity = 1;
    // Swaps the colours below and above the thumb.
    bool inverseTrackColor = false;
    // The disabled look: the slider takes no input.
    bool disableMode = false;
};

using SilderContentPtr = std::shared_ptr<SilderContent>;

}  // namespace quorvel

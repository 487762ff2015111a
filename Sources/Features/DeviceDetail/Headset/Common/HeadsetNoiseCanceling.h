#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Base/SingleSliderContentView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"

namespace quorvel {

// The noise-cancelling cards: ANC on the audio side, which no line shows, and ENC on the
// microphone side, whose slider does what the line's `encCard` says (the Rondel 3 line stores
// and sends the level; the lines without the card on a page keep it, or only move the slider).

// A noise-cancelling level: a number, or the ends of the scale.
struct HeadsetNoiseCancelingLevel {
    enum class Kind { value, strongest, disable };
    Kind kind = Kind::value;
    int number = 0;
    friend bool operator==(const HeadsetNoiseCancelingLevel&,
                           const HeadsetNoiseCancelingLevel&) = default;
};

class HeadsetANCViewModel final : public FeatureCardSingleSliderViewModel {
  public:
    HeadsetANCViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                        std::optional<QString> cardTitleText);

    HeadsetNoiseCancelingLevel value;
    // Takes the slider's position as the level.
    void applySliderValue();

    FeatureCardContentViewClass contentViewClass() const override;
};

class HeadsetVoiceENCViewModel final : public FeatureCardSingleSliderViewModel {
  public:
    // The levels the headset knows, the slider's two ends.
    static constexpr std::int64_t levelOff = 0;
    static constexpr std::int64_t levelHighest = 1;

    HeadsetVoiceENCViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                             std::optional<QString> cardTitleText, HeadsetCardLink link);

    // The level, on the lines whose card keeps one (HeadsetENCCardAction::keepLevel).
    std::optional<HeadsetNoiseCancelingLevel> value;
    // Acts on the slider's position as the line's `encCard` says. Storing and sending take
    // only off and highest: any other position stores and sends nothing.
    void applySliderValue();

    FeatureCardContentViewClass contentViewClass() const override;

  private:
    void storeAndSend(std::int64_t level);

    HeadsetCardLink link_;
};

class HeadsetAudioANCView final : public SingleSliderContentView {
    Q_OBJECT
  public:
    void syncValuesToDevice() override;
};

class HeadsetVoiceENCView final : public SingleSliderContentView {
    Q_OBJECT
  public:
    void syncValuesToDevice() override;
};

}  // namespace quorvel

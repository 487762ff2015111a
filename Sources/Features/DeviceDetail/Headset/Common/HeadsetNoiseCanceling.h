#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Base/SingleSliderContentView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"

namespace quorvel {

// The noise-cancelling cards (ANC on the audio side, ENC on the microphone side) of the lines
// that have them only as classes: no line creates them or places them on a page. Moving their
// slider keeps the level in the card; nothing is stored or sent.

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
    HeadsetVoiceENCViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                             std::optional<QString> cardTitleText,
                             const HeadsetScreenTraits& traits);

    // The level, on the lines whose card keeps one (`encCardKeepsLevel`); none on the others.
    std::optional<HeadsetNoiseCancelingLevel> value;
    // Takes the slider's position as the level where the line's card keeps one.
    void applySliderValue();

    FeatureCardContentViewClass contentViewClass() const override;

  private:
    const HeadsetScreenTraits& traits_;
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

#include "Features/DeviceDetail/Headset/Common/HeadsetNoiseCanceling.h"

namespace quorvel {
namespace {

HeadsetNoiseCancelingLevel levelAt(const SilderContent& content) {
    return {HeadsetNoiseCancelingLevel::Kind::value,
            static_cast<int>(content.valueRange.clamp(content.value))};
}

}  // namespace

HeadsetANCViewModel::HeadsetANCViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                                         std::optional<QString> cardTitleText)
    : FeatureCardSingleSliderViewModel(features, std::move(cardTitleText)) {}

void HeadsetANCViewModel::applySliderValue() {
    value = levelAt(*content);
}

FeatureCardContentViewClass HeadsetANCViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetAudioANCView>();
}

HeadsetVoiceENCViewModel::HeadsetVoiceENCViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, std::optional<QString> cardTitleText,
    const HeadsetScreenTraits& traits)
    : FeatureCardSingleSliderViewModel(features, std::move(cardTitleText)), traits_(traits) {}

void HeadsetVoiceENCViewModel::applySliderValue() {
    if (traits_.encCardKeepsLevel) {
        value = levelAt(*content);
    }
}

FeatureCardContentViewClass HeadsetVoiceENCViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetVoiceENCView>();
}

void HeadsetAudioANCView::syncValuesToDevice() {
    if (const auto model = std::dynamic_pointer_cast<HeadsetANCViewModel>(cardViewModel())) {
        model->applySliderValue();
    }
}

void HeadsetVoiceENCView::syncValuesToDevice() {
    if (const auto model = std::dynamic_pointer_cast<HeadsetVoiceENCViewModel>(cardViewModel())) {
        model->applySliderValue();
    }
}

}  // namespace quorvel

/*
 * Carries a noise-cancelling slider's position from the view to wherever the line wants it. Each
 * view's sync hook finds its own card model and asks it to apply the position. The audio-side
 * model only keeps the level, while the microphone-side one chooses by the line's `encCard`
 * between ignoring it, keeping it, and storing and sending it.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetNoiseCanceling.h"

#include <string>

#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// The position is held to the slider's range before it is narrowed to int, so a position past an
// end gives that end's number.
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
    HeadsetCardLink link)
    : FeatureCardSingleSliderViewModel(features, std::move(cardTitleText)),
      link_(std::move(link)) {}

// Reads the position from `content`, which must be set unless the action is `none`. `value`
// changes only for `keepLevel`.
void HeadsetVoiceENCViewModel::applySliderValue() {
    switch (link_.traits->encCard) {
        case HeadsetENCCardAction::none:
            return;
        case HeadsetENCCardAction::keepLevel:
            value = levelAt(*content);
            return;
        case HeadsetENCCardAction::storeAndSend:
            storeAndSend(content->value);
            return;
    }
}

void HeadsetVoiceENCViewModel::storeAndSend(std::int64_t level) {
    // Compared exactly, without rounding or clamping: 1 is stored and sent, while 2 returns here
    // before anything is logged, stored or sent.
    if (level != levelOff && level != levelHighest) {
        return;
    }
    logInfo(std::string("sync ENC ValuesToDevice value = ") +
                (level == levelHighest ? "highest" : "off"),
            link_.traits->shortName);
    // Without a features view model the profile is left alone, but the level still goes to the
    // headset.
    if (const auto features = headsetFeatures(*this)) {
        features->storeProfileValues([&](auto& values) { values.enc = level; });
    }
    link_.device->SendEncLevelSetCMD(static_cast<std::uint8_t>(level));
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

/*
 * Supplies what a card asks its model while configuring: which body to build, the title text and
 * whether it is dimmed.
 */
#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Base/SingleSliderContentView.h"

namespace quorvel {

// The link back to the features view model is weak, as a shared one would form an ownership cycle.
FeatureCardViewModel::FeatureCardViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                                           std::optional<QString> cardTitleText)
    : featuresVM(features), title(std::move(cardTitleText)) {}

FeatureCardViewModel::~FeatureCardViewModel() = default;

FeatureCardContentViewClass FeatureCardViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<FeatureCardContentView>();
}

std::optional<QString> FeatureCardViewModel::cardTitle() const {
    return title;
}

bool FeatureCardViewModel::isTitleDimmed() const {
    return false;
}

FeatureCardSingleSliderViewModel::FeatureCardSingleSliderViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, std::optional<QString> cardTitleText)
    : FeatureCardViewModel(features, std::move(cardTitleText)),
      content(std::make_shared<SilderContent>()) {
    // Only the left margin changes, from 38 to 66, so at the default width of 284 the body gets
    // 284 - 66 - 20 = 198 instead of 226, unless its requiredWidth widens the card.
    contentEdge.setLeft(66);
}

FeatureCardContentViewClass FeatureCardSingleSliderViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<SingleSliderContentView>();
}

}  // namespace quorvel

#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"

namespace quorvel {

// The switch page's list of the four switch features; the expanded one is the feature the
// picture card edits.
class KPX_SwitchFeaturesViewModel final : public FeatureCardViewModel {
  public:
    KPX_SwitchFeaturesViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                                std::optional<QString> heading);

    FeatureCardContentViewClass contentViewClass() const override;

    std::vector<KPX_SwitchFeature> funcList;
    std::optional<KPX_SwitchFeature> curExpandingFunc;
};

QString switchFeatureTitle(KPX_SwitchFeature feature);
QString switchFeatureDescription(KPX_SwitchFeature feature);

}  // namespace quorvel

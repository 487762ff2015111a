/*
 * Builds the list card that offers the switch features and supplies the title and description of
 * each feature. The constructor fills funcList once, in the order allCasesOf yields, and the card
 * names KPX_SwitchFeaturesView as the class for its body. The title and description functions
 * stand outside the class and read no card state, so they work for a feature without a card at
 * hand.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeaturesViewModel.h"

#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeaturesView.h"

namespace quorvel {

// curExpandingFunc is left without a value, so no feature is expanded at the start.
KPX_SwitchFeaturesViewModel::KPX_SwitchFeaturesViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, std::optional<QString> heading)
    : FeatureCardViewModel(features, std::move(heading)) {
    for (const KPX_SwitchFeature feature : allCasesOf(KPX_SwitchFeature{})) {
        funcList.push_back(feature);
    }
}

FeatureCardContentViewClass KPX_SwitchFeaturesViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<KPX_SwitchFeaturesView>();
}

// The switch has no default case, so a compiler that checks enum switches can point out a feature
// added without a title. A value outside the listed cases leaves the switch and gives an empty
// string.
QString switchFeatureTitle(KPX_SwitchFeature feature) {
    switch (feature) {
        case KPX_SwitchFeature::actuationPoint:
            return kpxText({"kb_actuation_point_title", "Actuation Distance"});
        case KPX_SwitchFeature::rapidTrigger:
            return kpxText({"kb_rapid_trigger_title", "Rapid Trigger"});
        case KPX_SwitchFeature::dynamicKeystroke:
            return kpxText({"kb_dynamic_keystroke_title", "Dynamic Keystroke"});
        case KPX_SwitchFeature::multikeyInteractions:
            return kpxText({"kb_multikey_interactions_title", "Multi-Key Interactions"});
    }
    return {};
}

// Adjacent literals join into one string, so the space at the end of a piece is what separates its
// last word from the next piece. Keep it when rewrapping the text.
QString switchFeatureDescription(KPX_SwitchFeature feature) {
    switch (feature) {
        case KPX_SwitchFeature::actuationPoint:
            return kpxText({"kb_actuation_point_desc",
                            "Actuation distance lets you change how far a key must be pressed to "
                            "activate it. \n\nUse a small actuation distance for hair-trigger "
                            "inputs, or a large one to make a key isn\u2019t easy to accidentally "
                            "press"});
        case KPX_SwitchFeature::rapidTrigger:
            return kpxText({"kb_rapid_trigger_desc",
                            "Rapid trigger takes place after the key's actuation point is reached. "
                            "The set sensitivity determines how far you will need to release the "
                            "key to reset, and press to reach actuation."});
        case KPX_SwitchFeature::dynamicKeystroke:
            return kpxText({"kb_dynamic_keystroke_desc",
                            "Dynamic keystroke lets you trigger multiple actions in a single "
                            "keypress. "});
        case KPX_SwitchFeature::multikeyInteractions:
            return kpxText({"kb_multikey_interactions_desc",
                            "Multi-key interactions lets you optimize key selection when pressing "
                            "two keys quickly. Select any two keys to apply"});
    }
    return {};
}

}  // namespace quorvel

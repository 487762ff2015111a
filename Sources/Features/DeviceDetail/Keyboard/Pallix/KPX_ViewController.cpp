/*
 * Builds the keyboard screen around one features view model. pageConfigs() obtains that model from
 * viewModel() and hands it to a page controller for each group; the mapping and switch pages then
 * take their card view models from it. Both the model and the page list are kept after the first
 * call, so data, profile and services have to be set before then. registerKeyboardScreens() makes
 * the detail screen and the macro editor available by name.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_ViewController.h"

#include "Common/UIKit/ScreenFactory.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_FeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KPX_MappingPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroEditorViewController.h"
#include "Utils/Log.h"

std::string_view quorvel::FeatureGroupTraits<quorvel::KPX_FeaturesGroup>::normalIcon(Group group) {
    switch (group) {
        case Group::mapping:
            return "icon_kpx_page_mapping_n";
        case Group::switch_:
            return "icon_kpx_page_actuation_n";
        case Group::lights:
            return "icon_kpx_page_light_n";
    }
    // Reached only with a value outside the enumeration. Leaving out a default case lets the
    // compiler warn when a new group has no icon.
    return {};
}

std::string_view quorvel::FeatureGroupTraits<quorvel::KPX_FeaturesGroup>::selectedIcon(
    Group group) {
    switch (group) {
        case Group::mapping:
            return "icon_kpx_page_mapping_h";
        case Group::switch_:
            return "icon_kpx_page_actuation_h";
        case Group::lights:
            return "icon_kpx_page_light_h";
    }
    return {};
}

namespace quorvel {

KPX_ViewController::KPX_ViewController(QWidget* parent) : DeviceDetailViewController(parent) {
    setObjectName(QStringLiteral("KPX_ViewController"));
}

KPX_ViewController::~KPX_ViewController() = default;

std::shared_ptr<KPX_FeaturesViewModel> KPX_ViewController::viewModel() {
    if (viewModel_) {
        return viewModel_;
    }
    // A failed cast and a missing object both give null, so the one check below covers both. A
    // failure is not remembered: the next call tries again.
    auto keyboardData = std::dynamic_pointer_cast<KPX_DataModel>(data);
    auto keyboardProfile = std::dynamic_pointer_cast<KPX_Profile>(profile);
    if (!keyboardData || !keyboardProfile) {
        logError("The keyboard screen needs a keyboard data model and a keyboard profile", "KPX");
        return nullptr;
    }
    if (!services) {
        services = KPX_Services::standard();
    }
    // The model takes its own copy of the services, so changing the member afterwards does not
    // affect a model already made.
    viewModel_ = KPX_FeaturesViewModel::create(std::move(keyboardData), std::move(keyboardProfile),
                                               *services);
    return viewModel_;
}

std::vector<DeviceFeaturePageConfiguration> KPX_ViewController::pageConfigs() {
    // The optional tells "not built yet" from "built but empty". Without a view model the empty
    // list is kept too, so later calls do not build the pages again.
    if (!pageConfigsList_) {
        const std::shared_ptr<KPX_FeaturesViewModel> model = viewModel();
        pageConfigsList_ =
            model
                ? makeFeaturePageConfigs<KPX_FeaturesGroup>(
                      model, this,
                      [](KPX_FeaturesGroup group, const std::shared_ptr<FeaturesViewModel>& shared)
                          -> FeaturesBaseViewController* {
                          switch (group) {
                              case KPX_FeaturesGroup::mapping:
                                  return new KPX_MappingViewController(shared);
                              case KPX_FeaturesGroup::switch_:
                                  return new KPX_SwitchViewController(shared);
                              case KPX_FeaturesGroup::lights:
                                  return new KPX_LightsViewController(shared);
                          }
                          return nullptr;
                      })
                : std::vector<DeviceFeaturePageConfiguration>{};
    }
    return *pageConfigsList_;
}

// Gives null when the page's view model is of another kind; the card set-up below then leaves the
// card list as it was.
std::shared_ptr<KPX_FeaturesViewModel> KPX_FeatureBaseViewController::keyboardViewModel() const {
    return std::dynamic_pointer_cast<KPX_FeaturesViewModel>(viewModel());
}

void KPX_MappingViewController::setupCardViewModels() {
    if (const auto model = keyboardViewModel()) {
        cardViewModels = {model->mappingPreview(), model->mappings()};
    }
}

void KPX_SwitchViewController::setupCardViewModels() {
    if (const auto model = keyboardViewModel()) {
        cardViewModels = {model->switchPreview(), model->switchFuncs(), model->switchDKSFuncs()};
    }
}

void registerKeyboardScreens() {
    // The colours go in first, so their names are known before any of the screens registered below
    // can be made and painted.
    registerKeyboardColors();
    ScreenFactory& factory = ScreenFactory::shared();
    factory.registerScreen(QStringLiteral("KPX"), QStringLiteral("KPX_ViewController"),
                           [] { return new KPX_ViewController; });
    factory.registerScreen(QStringLiteral("KPX"), QStringLiteral("KPX_MacroEditorViewController"),
                           [] { return new KPX_MacroEditorViewController; });
}

}  // namespace quorvel

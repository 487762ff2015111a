/*
 * Puts together the Tamber mouse's detail screen by naming its view model, its page group and the
 * icons of the page buttons. Only the lights page is built here, and it takes both its cards from
 * the features view model it is given.
 */
#include "Features/DeviceDetail/Mouse/Tamber/Controllers/MTB_ViewController.h"

#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightColors.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightViewModels.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/MTB_FeaturesViewModel.h"

namespace quorvel {

std::string_view FeatureGroupTraits<MTB_FeaturesGroup>::normalIcon(Group group) {
    // Names are picked by the group's number, so their order must follow MTB_FeaturesGroup: light
    // is 3 and takes the fourth. A number past the end makes at() throw. The returned view points
    // at a string literal, which outlives the array.
    constexpr std::array names{"icon_mtb_page_btnfunc_n", "icon_mtb_page_cursor_n",
                               "icon_mtb_page_wheel_n", "icon_mtb_page_lights_n"};
    return names.at(static_cast<std::size_t>(group));
}

std::string_view FeatureGroupTraits<MTB_FeaturesGroup>::selectedIcon(Group group) {
    constexpr std::array names{"icon_mtb_page_btnfunc_h", "icon_mtb_page_cursor_h",
                               "icon_mtb_page_wheel_h", "icon_mtb_page_lights_h"};
    return names.at(static_cast<std::size_t>(group));
}

MTB_LightsViewController::MTB_LightsViewController(
    const std::shared_ptr<MouseFeaturesViewModel>& viewModel, QWidget* parent)
    : MouseFeatureBaseViewController(viewModel, "LightsViewController", parent) {}

void MTB_LightsViewController::setupCardViewModels() {
    // With a view model of another type the card list is left as it was.
    if (const auto model = std::dynamic_pointer_cast<MTB_FeaturesViewModel>(mouseViewModel())) {
        cardViewModels = {model->lightEffect(), model->lightControls()};
    }
}

MTB_ViewController::MTB_ViewController(QWidget* parent)
    : MouseDetailViewController(tamberMouseTraits(), parent) {
    registerMTBLightColors();
}

std::shared_ptr<MouseFeaturesViewModel> MTB_ViewController::makeViewModel() {
    return makeLineViewModel<MTB_FeaturesViewModel, MTB_Profile, MTB_DataModel>();
}

std::vector<DeviceFeaturePageConfiguration> MTB_ViewController::makePageConfigs(
    const std::shared_ptr<MouseFeaturesViewModel>& viewModel) {
    return makeLinePageConfigs<MTB_FeaturesGroup>(viewModel);
}

FeaturesBaseViewController* MTB_ViewController::makeLinePage(
    std::uint8_t group, const std::shared_ptr<MouseFeaturesViewModel>& viewModel) {
    if (group == static_cast<std::uint8_t>(MTB_FeaturesGroup::light)) {
        // The page is created without a parent, so the caller has to take ownership of it. Other
        // groups get null.
        return new MTB_LightsViewController(viewModel);
    }
    return nullptr;
}

}  // namespace quorvel

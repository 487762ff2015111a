#include "Features/DeviceDetail/Mouse/Tamber/Controllers/MTB_ViewController.h"

#include "Features/DeviceDetail/Mouse/Tamber/Common/MTB_FeaturesViewModel.h"

namespace quorvel {

std::string_view FeatureGroupTraits<MTB_FeaturesGroup>::normalIcon(Group group) {
    constexpr std::array names{"icon_mtb_page_btnfunc_n", "icon_mtb_page_cursor_n",
                               "icon_mtb_page_wheel_n", "icon_mtb_page_lights_n"};
    return names.at(static_cast<std::size_t>(group));
}

std::string_view FeatureGroupTraits<MTB_FeaturesGroup>::selectedIcon(Group group) {
    constexpr std::array names{"icon_mtb_page_btnfunc_h", "icon_mtb_page_cursor_h",
                               "icon_mtb_page_wheel_h", "icon_mtb_page_lights_h"};
    return names.at(static_cast<std::size_t>(group));
}

MTB_ViewController::MTB_ViewController(QWidget* parent)
    : MouseDetailViewController(tamberMouseTraits(), parent) {}

std::shared_ptr<MouseFeaturesViewModel> MTB_ViewController::makeViewModel() {
    return makeLineViewModel<MTB_FeaturesViewModel, MTB_Profile, MTB_DataModel>();
}

std::vector<DeviceFeaturePageConfiguration> MTB_ViewController::makePageConfigs(
    const std::shared_ptr<MouseFeaturesViewModel>& viewModel) {
    return makeLinePageConfigs<MTB_FeaturesGroup>(viewModel);
}

FeaturesBaseViewController* MTB_ViewController::makeLinePage(
    std::uint8_t /*group*/, const std::shared_ptr<MouseFeaturesViewModel>& /*viewModel*/) {
    return nullptr;
}

}  // namespace quorvel

/*
 * Supplies what the shared mouse screen needs for the Corvane line: its traits, its view model and
 * its three pages with their icons.
 */
#include "Features/DeviceDetail/Mouse/Corvane/Controllers/MCV_ViewController.h"

#include "Features/DeviceDetail/Mouse/Corvane/Common/MCV_FeaturesViewModel.h"

namespace quorvel {

std::string_view FeatureGroupTraits<MCV_FeaturesGroup>::normalIcon(Group group) {
    constexpr std::array names{"icon_mcv_page_btnfunc_n", "icon_mcv_page_cursor_n",
                               "icon_mcv_page_wheel_n"};
    // The raw group value is the index, so the names must stay in enum order: cursor is 1 and
    // gives "icon_mcv_page_cursor_n". at() throws for a value past the last name.
    return names.at(static_cast<std::size_t>(group));
}

std::string_view FeatureGroupTraits<MCV_FeaturesGroup>::selectedIcon(Group group) {
    constexpr std::array names{"icon_mcv_page_btnfunc_h", "icon_mcv_page_cursor_h",
                               "icon_mcv_page_wheel_h"};
    return names.at(static_cast<std::size_t>(group));
}

MCV_ViewController::MCV_ViewController(QWidget* parent)
    : MouseDetailViewController(corvaneMouseTraits(), parent) {}

std::shared_ptr<MouseFeaturesViewModel> MCV_ViewController::makeViewModel() {
    // Gives null when `profile` or `data` is of another class, which the base then logs.
    return makeLineViewModel<MCV_FeaturesViewModel, MCV_Profile, MCV_DataModel>();
}

std::vector<DeviceFeaturePageConfiguration> MCV_ViewController::makePageConfigs(
    const std::shared_ptr<MouseFeaturesViewModel>& viewModel) {
    return makeLinePageConfigs<MCV_FeaturesGroup>(viewModel);
}

}  // namespace quorvel

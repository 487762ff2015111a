/*
 * Builds a mouse screen's features view model and page list on first use and keeps both for later
 * calls. pageConfigs() asks viewModel() for the model and hands it to the line's
 * makePageConfigs(), whose pages come back through makePage(). The `data` and `profile` members
 * must therefore be set before either method is first called.
 */
#include "Features/DeviceDetail/Mouse/Controllers/MouseDetailViewController.h"

#include "Common/UIKit/ScreenFactory.h"
#include "Features/DeviceDetail/Mouse/Common/MouseColors.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Controllers/MousePages.h"
#include "Features/DeviceDetail/Mouse/Corvane/Controllers/MCV_ViewController.h"
#include "Features/DeviceDetail/Mouse/Tamber/Controllers/MTB_ViewController.h"
#include "Utils/Log.h"

namespace quorvel {

MouseDetailViewController::MouseDetailViewController(const MouseLineTraits& line, QWidget* parent)
    : DeviceDetailViewController(parent), line_(line) {
    setObjectName(line.screenName("ViewController"));
    registerMouseColors(line);
}

std::shared_ptr<MouseFeaturesViewModel> MouseDetailViewController::viewModel() {
    if (!viewModelMade_) {
        // Set before the attempt, so a failure is remembered too: later calls return null without
        // trying or logging again, even if `data` and `profile` have been set since.
        viewModelMade_ = true;
        if (!data || !profile) {
            logError("A mouse screen was opened without its data model or profile", line_.logTag());
        } else {
            viewModel_ = makeViewModel();
            if (!viewModel_) {
                logError("设备类型不匹配！", line_.logTag());
            }
        }
    }
    return viewModel_;
}

std::vector<DeviceFeaturePageConfiguration> MouseDetailViewController::pageConfigs() {
    // The optional tells "not built yet" from "built but empty", so a screen without a model keeps
    // its empty list instead of rebuilding it.
    if (!pageConfigsList_) {
        const auto model = viewModel();
        pageConfigsList_ =
            model ? makePageConfigs(model) : std::vector<DeviceFeaturePageConfiguration>{};
    }
    return *pageConfigsList_;
}

FeaturesBaseViewController* MouseDetailViewController::makePage(
    std::uint8_t group, const std::shared_ptr<MouseFeaturesViewModel>& model) {
    switch (group) {
        case 0:
            return new MouseBtnFuncsViewController(model);
        case 1:
            return new MouseCursorViewController(model);
        case 2:
            return new MouseWheelViewController(model);
        default:
            // Groups 0 to 2 are taken above, so a line overrides makeLinePage() only for values
            // from 3 on; without an override such a group gets a null page.
            return makeLinePage(group, model);
    }
}

FeaturesBaseViewController* MouseDetailViewController::makeLinePage(
    std::uint8_t /*group*/, const std::shared_ptr<MouseFeaturesViewModel>& /*viewModel*/) {
    return nullptr;
}

void registerMouseDetailScreens() {
    ScreenFactory& factory = ScreenFactory::shared();
    factory.registerScreen(QStringLiteral("MTB"), QStringLiteral("MTB_ViewController"),
                           [] { return new MTB_ViewController; });
    factory.registerScreen(QStringLiteral("MCV"), QStringLiteral("MCV_ViewController"),
                           [] { return new MCV_ViewController; });
}

}  // namespace quorvel

/*
 * Implements the mouse pages, which differ mainly in the cards they put in cardViewModels. Each
 * page passes its name and the shared features view model to the common base, and
 * setupCardViewModels() later takes that model back through mouseViewModel() to fetch the cards.
 * The cards thus belong to one model shared by the pages rather than being made per page.
 */
#include "Features/DeviceDetail/Mouse/Controllers/MousePages.h"

#include "Common/UIKit/StackView.h"
#include "Features/DeviceDetail/Mouse/Common/MouseBtnSettingsViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseCursorViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseDPISettingsViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFuncsViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Common/MouseWheelViewModel.h"

namespace quorvel {

MouseFeatureBaseViewController::MouseFeatureBaseViewController(
    const std::shared_ptr<MouseFeaturesViewModel>& viewModel, const char* pageName, QWidget* parent)
    : FeaturesBaseViewController(viewModel, parent) {
    // The view model must not be null, because its line is read here to build the object name.
    setObjectName(viewModel->line().screenName(pageName));
}

std::shared_ptr<MouseFeaturesViewModel> MouseFeatureBaseViewController::mouseViewModel() const {
    // viewModel() is cast back to the mouse type here; the result is null when it holds no mouse
    // model, and the setupCardViewModels() overrides then leave cardViewModels as it was.
    return std::dynamic_pointer_cast<MouseFeaturesViewModel>(viewModel());
}

MouseBtnFuncsViewController::MouseBtnFuncsViewController(
    const std::shared_ptr<MouseFeaturesViewModel>& viewModel, QWidget* parent)
    : MouseFeatureBaseViewController(viewModel, "BtnFuncsViewController", parent) {}

void MouseBtnFuncsViewController::setupCardViewModels() {
    if (const auto model = mouseViewModel()) {
        cardViewModels = {model->btnSettings(), model->btnFuncs()};
    }
}

MouseCursorViewController::MouseCursorViewController(
    const std::shared_ptr<MouseFeaturesViewModel>& viewModel, QWidget* parent)
    : MouseFeatureBaseViewController(viewModel, "CursorViewController", parent) {}

void MouseCursorViewController::setupCardViewModels() {
    if (const auto model = mouseViewModel()) {
        cardViewModels = {model->dpiSettings(), model->cursor()};
    }
}

void MouseCursorViewController::viewDidLoad() {
    MouseFeatureBaseViewController::viewDidLoad();
    // Set after the base has loaded, so this spacing of 10 is applied on top of the base's own
    // setup.
    cardsView()->setSpacing(cardSpacing);
}

MouseWheelViewController::MouseWheelViewController(
    const std::shared_ptr<MouseFeaturesViewModel>& viewModel, QWidget* parent)
    : MouseFeatureBaseViewController(viewModel, "WheelViewController", parent) {}

void MouseWheelViewController::setupCardViewModels() {
    if (const auto model = mouseViewModel()) {
        cardViewModels = {model->productImgWheel(), model->wheel()};
    }
}

}  // namespace quorvel

/*
 * Shows one choice per light mode and writes the tapped one into the card's view model. setupUI
 * has to run first, since the other methods use the list it creates without checking it. refreshUI
 * fills in the titles and updateSelection copies the model's mode to the list; a tap runs the
 * other way, from row index to mode to model, and then on to the page and the light-effect card.
 */
#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightControlsView.h"

#include <QVBoxLayout>
#include <algorithm>

#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightViewModels.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/MTB_FeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"
#include "Features/DeviceDetail/Mouse/Views/MouseChoiceList.h"

namespace quorvel {

MTB_LightControlsView::MTB_LightControlsView() {
    setObjectName(QStringLiteral("MTB_LightControlsView"));
}

// Null when the card has no view model or one of another type, so callers test the result.
std::shared_ptr<MTB_LightControlsViewModel> MTB_LightControlsView::controlsViewModel() const {
    return std::dynamic_pointer_cast<MTB_LightControlsViewModel>(cardViewModel());
}

void MTB_LightControlsView::setupUI() {
    FeatureCardContentView::setupUI();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 0);
    stackView_ = new MouseChoiceList(this);
    stackView_->setObjectName(QStringLiteral("stackView"));
    stackView_->setSpacing(16);
    connect(stackView_, &MouseChoiceList::chosen, this, &MTB_LightControlsView::onTapModeButton);
    layout->addWidget(stackView_);
    layout->addStretch(1);
}

void MTB_LightControlsView::refreshUI() {
    QStringList titles;
    for (const MTB_LightMode mode : allCasesOf(MTB_LightMode{})) {
        titles << lightModeTitle(mode);
    }
    stackView_->setChoices(titles, {.normalColor = "c_mtb_light_mode_title_n",
                                    .selectedColor = "c_mtb_light_mode_title_h",
                                    .pixelSize = 16,
                                    .normalWeight = QFont::Normal,
                                    .selectedWeight = QFont::Bold,
                                    .height = 22});
    // Runs after setChoices, so that the selection applies to the new rows.
    updateSelection();
}

int MTB_LightControlsView::requiredWidth() const {
    int widest = 0;
    for (const MouseTextButton* button : stackView_->buttons()) {
        widest = std::max(widest, button->sizeHint().width());
    }
    return widest;
}

std::vector<MouseTextButton*> MTB_LightControlsView::modeButtons() const {
    return stackView_->buttons();
}

void MTB_LightControlsView::updateSelection() {
    if (const auto model = controlsViewModel()) {
        // The enum value serves as the row index, which holds only while the modes count up from 0
        // in the order of allCasesOf, the order of the titles.
        stackView_->setSelectedIndex(static_cast<std::size_t>(model->lightMode()));
    }
}

void MTB_LightControlsView::onTapModeButton(std::size_t index) {
    const auto model = controlsViewModel();
    const auto modes = allCasesOf(MTB_LightMode{});
    if (!model || index >= modes.size()) {
        return;
    }
    model->setLightMode(modes.at(index));
    // Reads the mode back from the model, so the highlight shows what was stored.
    updateSelection();
    tellPageCardValueDidChange();
    if (const auto features =
            std::dynamic_pointer_cast<MTB_FeaturesViewModel>(model->mouseFeatures())) {
        // Comes after setLightMode because the effect card picks its adjusters by the current
        // mode.
        MouseFeaturesViewModel::refreshCard(*features->lightEffect());
    }
}

}  // namespace quorvel

/*
 * Holds the bodies of two cards, one that picks a scroll speed and one that shows a picture. A
 * button's position in the list is the speed's index in kMouseWheelSpeeds, and this works both
 * ways: a tap turns the position into a speed for the model, and updateSelection() turns the
 * model's speed back into a position. The picture card only reads a picture name from the line. In
 * both, setupUI() makes the widgets that refreshUI() fills, so it has to run first.
 */
#include "Features/DeviceDetail/Mouse/Views/MouseWheelViews.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "Common/UIKit/DevicePictureView.h"
#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Common/MouseProfileRepair.h"
#include "Features/DeviceDetail/Mouse/Common/MouseWheelViewModel.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"
#include "Features/DeviceDetail/Mouse/Views/MouseChoiceList.h"

namespace quorvel {

MouseScrollWheelView::MouseScrollWheelView() {
    setObjectName(QStringLiteral("MouseScrollWheelView"));
}

std::shared_ptr<MouseWheelViewModel> MouseScrollWheelView::wheelViewModel() const {
    return std::dynamic_pointer_cast<MouseWheelViewModel>(cardViewModel());
}

void MouseScrollWheelView::setupUI() {
    FeatureCardContentView::setupUI();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    layout->addWidget(makeCardCaption(L("mouse_wheel_speed_title", "Scroll Speed"), this));
    speedStackView_ = new MouseChoiceList(this);
    speedStackView_->setObjectName(QStringLiteral("speedStackView"));
    speedStackView_->setSpacing(18);
    connect(speedStackView_, &MouseChoiceList::chosen, this, &MouseScrollWheelView::onTapBtn);
    layout->addWidget(speedStackView_);
    layout->addStretch(1);
}

void MouseScrollWheelView::refreshUI() {
    // The buttons have to exist before one can be marked. On a later refresh the titles are the
    // same, so setChoices() returns early and only the mark is renewed.
    setupSpeedButtons();
    updateSelection();
}

std::vector<MouseTextButton*> MouseScrollWheelView::speedButtons() const {
    return speedStackView_->buttons();
}

void MouseScrollWheelView::setupSpeedButtons() {
    const auto model = wheelViewModel();
    if (!model) {
        return;
    }
    QStringList titles;
    // Adding the titles in table order is what lets a button's position serve as an index into the
    // table.
    for (const std::int64_t speed : kMouseWheelSpeeds) {
        titles << QString::number(speed);
    }
    const MouseLineTraits& line = model->line();
    speedStackView_->setChoices(titles, {.normalColor = line.colorName("card_text_n"),
                                         .selectedColor = line.colorName("card_text_h"),
                                         .pixelSize = 16,
                                         .normalWeight = QFont::Normal,
                                         .selectedWeight = QFont::Bold,
                                         .height = 24});
}

void MouseScrollWheelView::onTapBtn(std::size_t index) {
    const auto model = wheelViewModel();
    if (!model || index >= kMouseWheelSpeeds.size()) {
        return;
    }
    model->setSpeed(kMouseWheelSpeeds.at(index));
    // The mark comes from the model's speed, not from the tapped index, so it shows what the model
    // holds after the call.
    updateSelection();
}

void MouseScrollWheelView::updateSelection() {
    const auto model = wheelViewModel();
    if (!model) {
        return;
    }
    // A speed that is not in the table gives an empty index, which leaves no button selected.
    const auto found =
        std::find(kMouseWheelSpeeds.begin(), kMouseWheelSpeeds.end(), model->speed());
    speedStackView_->setSelectedIndex(found != kMouseWheelSpeeds.end()
                                          ? std::optional<std::size_t>(static_cast<std::size_t>(
                                                found - kMouseWheelSpeeds.begin()))
                                          : std::nullopt);
}

MouseSimpleProductView::MouseSimpleProductView() {
    setObjectName(QStringLiteral("MouseSimpleProductView"));
}

void MouseSimpleProductView::setupUI() {
    FeatureCardContentView::setupUI();
    productImageView_ = new DevicePictureView(this);
    productImageView_->setObjectName(QStringLiteral("productImageView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 70, 60, 50);
    layout->addWidget(productImageView_);
}

void MouseSimpleProductView::refreshUI() {
    // Only the line is needed, so a MouseCardViewModel is enough here; without one the picture
    // stays as it was.
    if (const auto model = std::dynamic_pointer_cast<MouseCardViewModel>(cardViewModel())) {
        productImageView_->setPictureNamed(latin1Text(model->line().pictureName));
    }
}

}  // namespace quorvel

#include "Features/DeviceDetail/Mouse/Views/MouseWheelViews.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "Common/UIKit/DevicePictureView.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/StackView.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Common/MouseProfileRepair.h"
#include "Features/DeviceDetail/Mouse/Common/MouseWheelViewModel.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"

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
    speedStackView_ = new StackView(StackView::Axis::vertical, this);
    speedStackView_->setObjectName(QStringLiteral("speedStackView"));
    speedStackView_->setSpacing(18);
    speedStackView_->setAlignment(StackView::Alignment::leading);
    layout->addWidget(speedStackView_);
    layout->addStretch(1);
}

void MouseScrollWheelView::refreshUI() {
    setupSpeedButtons();
    updateSelection();
}

std::vector<MouseTextButton*> MouseScrollWheelView::speedButtons() const {
    std::vector<MouseTextButton*> buttons;
    for (QWidget* view : speedStackView_->arrangedSubviews()) {
        if (auto* button = qobject_cast<MouseTextButton*>(view)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void MouseScrollWheelView::setupSpeedButtons() {
    const auto model = wheelViewModel();
    if (!model || speedButtons().size() == kMouseWheelSpeeds.size()) {
        return;
    }
    for (MouseTextButton* button : speedButtons()) {
        speedStackView_->removeArrangedSubview(button);
        button->deleteLater();
    }
    const MouseLineTraits& line = model->line();
    for (const std::int64_t speed : kMouseWheelSpeeds) {
        auto* button = new MouseTextButton(QString::number(speed),
                                           {.normalColor = line.colorName("card_text_n"),
                                            .selectedColor = line.colorName("card_text_h"),
                                            .pixelSize = 16,
                                            .normalWeight = QFont::Normal,
                                            .selectedWeight = QFont::Bold,
                                            .height = 24});
        connect(button, &QAbstractButton::clicked, this, [this, button] { onTapBtn(button); });
        speedStackView_->addArrangedSubview(button);
    }
}

void MouseScrollWheelView::onTapBtn(MouseTextButton* button) {
    const auto model = wheelViewModel();
    const std::vector<MouseTextButton*> buttons = speedButtons();
    const auto found = std::find(buttons.begin(), buttons.end(), button);
    if (!model || found == buttons.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(found - buttons.begin());
    if (index < kMouseWheelSpeeds.size()) {
        model->setSpeed(kMouseWheelSpeeds.at(index));
    }
    updateSelection();
}

void MouseScrollWheelView::updateSelection() {
    const auto model = wheelViewModel();
    if (!model) {
        return;
    }
    const std::int64_t speed = model->speed();
    const std::vector<MouseTextButton*> buttons = speedButtons();
    for (std::size_t i = 0; i < buttons.size() && i < kMouseWheelSpeeds.size(); ++i) {
        buttons[i]->setSelected(kMouseWheelSpeeds.at(i) == speed);
    }
}

void MouseScrollWheelView::changeEvent(QEvent* event) {
    FeatureCardContentView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        restyleCardTexts(this);
    }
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
    if (const auto model = std::dynamic_pointer_cast<MouseCardViewModel>(cardViewModel())) {
        productImageView_->setPictureNamed(latin1Text(model->line().pictureName));
    }
}

}  // namespace quorvel

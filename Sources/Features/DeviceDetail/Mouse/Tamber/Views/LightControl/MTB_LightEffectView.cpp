#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightEffectView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "Common/UIKit/DevicePictureView.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/OutsetLayoutItem.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightViewModels.h"
#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightAdjustViews.h"

namespace quorvel {
namespace {

constexpr int kLogoSide = 120;

}  // namespace

MTB_LightEffectCanvasView::MTB_LightEffectCanvasView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("canvasView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    logoView_ = new QWidget(this);
    logoView_->setObjectName(QStringLiteral("logoView"));
    logoView_->resize(kLogoSide, kLogoSide);
}

void MTB_LightEffectCanvasView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The logo square sits at 73.3 % of the width and 57.5 % of the height.
    const QPointF centre(width() * 0.5 * 1.4666666666666666, height() * 0.5 * 1.15);
    logoView_->move(static_cast<int>(centre.x() - kLogoSide / 2.0),
                    static_cast<int>(centre.y() - kLogoSide / 2.0));
}

MTB_LightEffectView::MTB_LightEffectView() {
    setObjectName(QStringLiteral("MTB_LightEffectView"));
}

std::shared_ptr<MTB_LightEffectViewModel> MTB_LightEffectView::effectViewModel() const {
    return std::dynamic_pointer_cast<MTB_LightEffectViewModel>(cardViewModel());
}

void MTB_LightEffectView::setupUI() {
    FeatureCardContentView::setupUI();
    auto* layout = new QVBoxLayout(this);
    // The adjusters' row reaches into the bottom margin by the dots' room for their ring: the dots
    // stand where they would without it.
    layout->setContentsMargins(60, 50, 60, 36 - MTB_LightDotButton::ringRoom);
    layout->setSpacing(24);
    deviceImageView_ = new DevicePictureView(this);
    deviceImageView_->setObjectName(QStringLiteral("deviceImageView"));
    deviceImageView_->setPictureNamed(latin1Text(tamberMouseTraits().pictureName));
    layout->addWidget(deviceImageView_, 1);
    canvasView_ = new MTB_LightEffectCanvasView(this);

    stackView_ = new QWidget(this);
    stackView_->setObjectName(QStringLiteral("stackView"));
    auto* row = new QHBoxLayout(stackView_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    row->addStretch(1);
    const std::array<MTB_LightEffectAdjustView*, 4> adjusters{
        new MTB_LightSpeedView, new MTB_LightBrightnessView, new MTB_LightDPIsView,
        new MTB_LightSolidColorView};
    for (MTB_LightEffectAdjustView* adjuster : adjusters) {
        adjuster->setParent(stackView_);
        adjuster->onContentDidChanged = [this](MTB_LightEffectAdjustView* changed) {
            onAdjusterChanged(changed);
        };
        adjuster->hide();
        // The adjuster's room for a ring at its sides lies over the spacing.
        row->addItem(new OutsetLayoutItem(adjuster, MTB_LightEffectAdjustView::ringOutset));
        adjustViews_.push_back(adjuster);
    }
    row->addStretch(1);
    layout->addWidget(stackView_);

    resetBtn_ = new QPushButton(this);
    resetBtn_->setObjectName(QStringLiteral("resetBtn"));
    resetBtn_->setFixedSize(50, 40);
    resetBtn_->setCursor(Qt::PointingHandCursor);
    resetBtn_->setToolTip(L("mtb_light_reset", "Reset light settings"));
    resetBtn_->setAccessibleName(resetBtn_->toolTip());
    connect(resetBtn_, &QPushButton::clicked, this, &MTB_LightEffectView::onTapResetBtn);
    // The keyboard's ring takes the place of the outline, in its shape.
    setNamedColorStyleSheet(
        resetBtn_,
        QStringLiteral("QPushButton { border: 1px solid {c_mtb_light_reset_btn}; "
                       "border-radius: 8px; background: transparent; font-size: 14px; }") +
            focusRingRule(u"QPushButton", {.replacesBorder = true}));
    setupResetBtn();
}

void MTB_LightEffectView::setupResetBtn() {
    resetBtn_->setIcon(tintedIconNamed("icon_mtb_light_reset", namedColor("c_mtb_light_reset_btn"),
                                       QSize(20, 20)));
    resetBtn_->setIconSize(QSize(20, 20));
}

void MTB_LightEffectView::refreshUI() {
    refreshAdjustViews();
}

void MTB_LightEffectView::refreshAdjustViews() {
    const auto model = effectViewModel();
    if (!model) {
        return;
    }
    const std::vector<MTB_LightAdjustContentType> types = model->adjustContentTypes();
    for (MTB_LightEffectAdjustView* adjuster : adjustViews_) {
        const bool shown =
            adjuster->type && std::find(types.begin(), types.end(), *adjuster->type) != types.end();
        adjuster->setVisible(shown);
        if (shown) {
            adjuster->update(model);
        }
    }
    // An adjuster's dots may be new.
    orderTabs();
}

void MTB_LightEffectView::orderTabs() {
    // The reset button at the top first, then the adjusters' controls as they stand in the row,
    // the dots of a row between two pickers between them. The controls are made at different
    // times (the dots only once there is a view model), so their own order is not the card's.
    QWidget* previous = resetBtn_;
    for (const MTB_LightEffectAdjustView* adjuster : adjustViews_) {
        for (QWidget* control : adjuster->tabControls()) {
            setTabOrder(previous, control);
            previous = control;
        }
    }
}

void MTB_LightEffectView::onAdjusterChanged(MTB_LightEffectAdjustView* adjuster) {
    const auto model = effectViewModel();
    if (!model || !adjuster->type || !hasAdjuster(model->lightMode(), *adjuster->type)) {
        return;
    }
    refreshAdjustViews();
}

void MTB_LightEffectView::onTapResetBtn() {
    if (const auto model = effectViewModel()) {
        model->resetLights();
        refreshAdjustViews();
    }
}

void MTB_LightEffectView::changeEvent(QEvent* event) {
    FeatureCardContentView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && resetBtn_ != nullptr) {
        setupResetBtn();
    }
}

void MTB_LightEffectView::resizeEvent(QResizeEvent* event) {
    FeatureCardContentView::resizeEvent(event);
    resetBtn_->move(width() - 20 - resetBtn_->width(), 20);
    resetBtn_->raise();
    // The effect area spans the picture, two thirds as high as it is wide.
    const QRect picture = deviceImageView_->geometry();
    const int canvasHeight = picture.width() * 2 / 3;
    canvasView_->setGeometry(picture.x(), picture.center().y() - canvasHeight / 2, picture.width(),
                             canvasHeight);
}

}  // namespace quorvel

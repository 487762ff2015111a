#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonDropTargetView.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

#include "Common/UIKit/NamedColors.h"

namespace quorvel {
namespace {

constexpr int kHeight = 44;
constexpr int kGlowMargin = 6;
constexpr int kCornerRadius = 13;
constexpr qreal kGlowRadius = 6;
constexpr qreal kGlowOpacity = 0.5;

}  // namespace

TwoButtonDropTargetView::TwoButtonDropTargetView(const TwoButtonLineTraits& traits, QWidget* parent)
    : QWidget(parent), traits_(traits) {
    setupUI();
    updateUI();
    // The colours are fixed into the style sheets: set them again for the other appearance.
    connect(&Appearance::shared(), &Appearance::changed, this, [this] { updateUI(); });
}

void TwoButtonDropTargetView::setupUI() {
    auto* layout = new QVBoxLayout(this);
    // Room for the glow around the box.
    layout->setContentsMargins(kGlowMargin, kGlowMargin / 2, kGlowMargin, kGlowMargin / 2);
    borderView_ = new QWidget(this);
    borderView_->setObjectName(QStringLiteral("borderView"));
    borderView_->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(borderView_);
    auto* inner = new QVBoxLayout(borderView_);
    inner->setContentsMargins(12, 0, 12, 0);
    titleLabel_ = new QLabel(borderView_);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    QFont font = titleLabel_->font();
    font.setPixelSize(15);
    titleLabel_->setFont(font);
    inner->addWidget(titleLabel_);
    glow_ = new QGraphicsDropShadowEffect(this);
    glow_->setOffset(0, 0);
    glow_->setBlurRadius(kGlowRadius * 2);
    borderView_->setGraphicsEffect(glow_);
}

void TwoButtonDropTargetView::updateUI() {
    const char* titleRole = "touch_actions_title_normal";
    const char* borderRole = "touch_actions_target_border";
    qreal glowOpacity = 0;
    switch (state_) {
        case State::normal:
            break;
        case State::highlight:
            borderRole = "touch_actions_target_border_highlight";
            break;
        case State::selected:
            borderRole = "touch_actions_target_border_selected";
            glowOpacity = kGlowOpacity;
            break;
        case State::disabled:
            titleRole = "touch_actions_title_disabled";
            break;
    }
    setEnabled(state_ != State::disabled);
    const QString border = namedColorCss(traits_.colorName(borderRole));
    borderView_->setStyleSheet(
        QStringLiteral("#borderView { border: 1px solid %1; border-radius: %2px; background: %3; }")
            .arg(border)
            .arg(kCornerRadius)
            .arg(namedColorCss("c_card_background")));
    titleLabel_->setStyleSheet(
        QStringLiteral("color: %1;").arg(namedColorCss(traits_.colorName(titleRole))));
    QColor glow = namedColor(traits_.colorName("touch_actions_target_border_selected"));
    glow.setAlphaF(glow.alphaF() * glowOpacity);
    glow_->setColor(glow);
    glow_->setEnabled(glowOpacity > 0);
}

QSize TwoButtonDropTargetView::sizeHint() const {
    return {200, kHeight + kGlowMargin};
}

}  // namespace quorvel

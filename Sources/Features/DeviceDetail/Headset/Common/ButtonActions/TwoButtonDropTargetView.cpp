/*
 * Draws one drop target as a framed box with a centred title and, when selected, a soft glow
 * around the frame. setupUI builds the child widgets once, and updateUI turns the stored state
 * into style sheets, the enabled flag and a glow strength, which paintEvent reads later. Setting a
 * state alone changes nothing on screen, so updateUI has to follow setState.
 */
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonDropTargetView.h"

#include <QLabel>
#include <QPainter>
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

// setupUI must run first, because updateUI writes to the box and label it creates. Passing this as
// the connection's context ends the connection when the target is destroyed.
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
    // The style sheet selects the box by this name, which keeps the frame from being applied to
    // the label inside it.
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
}

// Each call starts from the normal look, and a state overrides just what differs, so nothing of
// the previous state lingers. Leaving the disabled state also enables the widget again.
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
    glowOpacity_ = glowOpacity;
    update();
}

// The glow is painted here rather than by a graphics effect: the action area fades with an
// opacity effect, and Qt draws no effect inside another.
void TwoButtonDropTargetView::paintEvent(QPaintEvent* /*event*/) {
    if (glowOpacity_ <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QColor base = namedColor(traits_.colorName("touch_actions_target_border_selected"));
    // The half-pixel inset puts the outline on pixel centres, where antialiased lines stay sharp.
    const QRectF box = QRectF(borderView_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    const int rings = static_cast<int>(kGlowRadius);
    for (int ring = 1; ring <= rings; ++ring) {
        QColor color = base;
        // The fade is squared so that the glow drops quickly near the box and thins out softly.
        // With six rings, ring 1 gets (6/7)² × 0.5, about 0.37 of the base alpha, and ring 6 gets
        // (1/7)² × 0.5, about 0.01.
        const qreal fade = 1.0 - static_cast<qreal>(ring) / (rings + 1);
        color.setAlphaF(base.alphaF() * glowOpacity_ * fade * fade);
        painter.setPen(QPen(color, 1.5));
        painter.drawRoundedRect(box.adjusted(-ring, -ring, ring, ring), kCornerRadius + ring,
                                kCornerRadius + ring);
    }
}

// The height is the 44 of the box plus half a margin above and half below, 50 in all; it has to
// follow the margins set in setupUI.
QSize TwoButtonDropTargetView::sizeHint() const {
    return {200, kHeight + kGlowMargin};
}

}  // namespace quorvel

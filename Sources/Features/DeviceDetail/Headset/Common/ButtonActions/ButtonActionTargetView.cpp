/*
 * Shows one drop target by splitting the work between two child widgets and its own painting. The
 * border view only marks where the box lies; `paintEvent` reads its geometry and draws glow, fill
 * and border there, while the label inside it draws the title. A change of state goes through
 * `updateUI`, which sets input, title colour and a repaint. A change of size goes through
 * `layoutBox`, which places both children and then fits the title again, as its room has changed.
 */
#include "Features/DeviceDetail/Headset/Common/ButtonActions/ButtonActionTargetView.h"

#include <QLabel>
#include <QPainter>

#include "Common/UIKit/FunctionDropTarget.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLook.h"

namespace quorvel {
namespace {

constexpr qreal kCornerRadius = 13;
// Ring n lies n pixels outside the box, so the glow reaches about 6 pixels out; smaller glow
// margins would cut it off at the widget's edge.
constexpr int kGlowRings = 6;
constexpr qreal kGlowOpacity = 0.5;
constexpr int kTitleInset = 10;
constexpr QSize kGrowingSizeHint{200, 50};

}  // namespace

ButtonActionTargetView::ButtonActionTargetView(ButtonActionTargetLook look, QWidget* parent)
    : QWidget(parent), look_(std::move(look)) {
    if (look_.fixedSize) {
        setFixedSize(*look_.fixedSize);
    }
    borderView_ = new QWidget(this);
    borderView_->setObjectName(QStringLiteral("borderView"));
    // Mouse events pass through the border view and the label inside it, and reach the target
    // itself.
    borderView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    titleLabel_ = new QLabel(borderView_);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    resize(look_.fixedSize.value_or(kGrowingSizeHint));
    // Called directly because a hidden widget gets its resize event only when it is about to show.
    // Both children must exist by now.
    layoutBox();
    updateUI();
}

std::string ButtonActionTargetView::colorName(const char* role) const {
    return look_.colorPrefix + role;
}

void ButtonActionTargetView::setState(State state) {
    state_ = state;
    updateUI();
}

void ButtonActionTargetView::setTitle(const QString& title) {
    title_ = title;
    fitTitle();
}

void ButtonActionTargetView::fitTitle() {
    // Without a title from `setTitle` the label is left alone, so text the owner wrote into it
    // survives a resize.
    if (!title_) {
        return;
    }
    // Measured in the font the label draws with, which its style sheet gives it.
    titleLabel_->ensurePolished();
    const QFontMetrics metrics = titleLabel_->fontMetrics();
    const QRect room = titleLabel_->contentsRect();
    const bool oneLine = metrics.horizontalAdvance(*title_) <= room.width();
    // Wrapping breaks only between words, so a single word wider than the room gives a rectangle
    // wider than the room and ends up shortened on one line. With a line spacing of 16 the height
    // must stay under 48, which lets two lines pass and stops three.
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, room.width(), room.height()), Qt::TextWordWrap, *title_);
    // Two lines take a little more than twice the line spacing.
    const bool twoLines = !oneLine && wrapped.width() <= room.width() &&
                          wrapped.height() <= room.height() &&
                          wrapped.height() < 3 * metrics.lineSpacing();
    titleLabel_->setWordWrap(twoLines);
    titleLabel_->setText(
        oneLine || twoLines ? *title_ : metrics.elidedText(*title_, Qt::ElideRight, room.width()));
    titleLabel_->setToolTip(*title_);
}

void ButtonActionTargetView::updateUI() {
    setEnabled(state_ != State::disabled);
    // The state changes only the colour, never the pixel size, so the title needs no new fitting
    // here.
    setTextLook(titleLabel_,
                {.pixelSize = buttonFunctionTitlePixels,
                 .color = colorName(state_ == State::disabled ? "touch_actions_title_disabled"
                                                              : "touch_actions_title_normal")});
    update();
}

void ButtonActionTargetView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutBox();
}

void ButtonActionTargetView::layoutBox() {
    // With glow margins of 6 on every side, a 200 by 50 target gets a box of 188 by 38 and a label
    // 168 wide.
    borderView_->setGeometry(rect().marginsRemoved(look_.glowMargins));
    titleLabel_->setGeometry(borderView_->rect().adjusted(kTitleInset, 0, -kTitleInset, 0));
    fitTitle();
}

// The glow is painted here rather than by a graphics effect: the action area fades with an
// opacity effect, and Qt draws no effect inside another.
void ButtonActionTargetView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel puts the centre of the one-pixel border on pixel centres; otherwise smoothing
    // would spread it over two pixels.
    const QRectF box = QRectF(borderView_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (state_ == State::selected) {
        const QColor base = namedColor(colorName("touch_actions_target_border_selected"));
        painter.setBrush(Qt::NoBrush);
        for (int ring = 1; ring <= kGlowRings; ++ring) {
            QColor color = base;
            // The fade is squared so that the glow thins out quickly: ring 1 gets 0.5 * (6/7)²,
            // about 37% of the base alpha, and ring 6 gets 0.5 * (1/7)², about 1%.
            const qreal fade = 1.0 - static_cast<qreal>(ring) / (kGlowRings + 1);
            color.setAlphaF(base.alphaF() * kGlowOpacity * fade * fade);
            painter.setPen(QPen(color, 1.5));
            painter.drawRoundedRect(box.adjusted(-ring, -ring, ring, ring), kCornerRadius + ring,
                                    kCornerRadius + ring);
        }
    }
    // A disabled target keeps the plain border and differs from a normal one by its title colour.
    // The box is painted after the rings, so it lies over the glow's inner edge.
    const char* border = state_ == State::selected    ? "touch_actions_target_border_selected"
                         : state_ == State::highlight ? "touch_actions_target_border_highlight"
                                                      : "touch_actions_target_border";
    painter.setPen(QPen(namedColor(colorName(border)), 1));
    painter.setBrush(namedColor(look_.backgroundColor));
    painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
}

QSize ButtonActionTargetView::sizeHint() const {
    return look_.fixedSize.value_or(kGrowingSizeHint);
}

}  // namespace quorvel

/*
 * Provides the text controls the mouse cards share: a button painted as plain text, and makers for
 * caption and hint labels. The button picks colour and weight from its style and state, but
 * measures itself in the heavier weight. Its size queries all count the same room beside the
 * title, so a size found by largestPixelSizeWithin and passed to setPixelSize fits the width asked
 * for, unless even the smallest size is too wide.
 */
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/TextMetrics.h"
#include "Common/UIKit/Theme.h"

namespace quorvel {
namespace {

// The corners of a text button's focus ring.
constexpr qreal kRingRadius = 6;

// A parent, when given, owns the label; otherwise the caller does.
QLabel* makeText(const QString& text, QWidget* parent, const TextLook& look) {
    auto* label = new QLabel(text, parent);
    setTextLook(label, look);
    return label;
}

}  // namespace

MouseTextButton::MouseTextButton(const QString& text, Style style, QWidget* parent)
    : QAbstractButton(parent), style_(std::move(style)) {
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the button, but a click does not give it the focus.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Repaints without updateGeometry, because the size hint is the same in both states.
void MouseTextButton::setSelected(bool selected) {
    if (selected_ == selected) {
        return;
    }
    selected_ = selected;
    setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
    update();
}

QFont MouseTextButton::titleFont() const {
    QFont title = font();
    title.setPixelSize(style_.pixelSize);
    title.setWeight(selected_ ? style_.selectedWeight : style_.normalWeight);
    return title;
}

// The left and right insets add up to roomBesideTitle; change one without the other and the title
// is cut or the button too wide.
QRect MouseTextButton::textRect() const {
    return rect().adjusted(kFocusRingRoom, 0, -style_.trailing - kFocusRingRoom, 0);
}

// Unlike a selection, a new size changes the size hint, so the layout has to be told.
void MouseTextButton::setPixelSize(int pixelSize) {
    if (style_.pixelSize == pixelSize) {
        return;
    }
    style_.pixelSize = pixelSize;
    updateGeometry();
    update();
}

QFont MouseTextButton::widestFont() const {
    QFont widest = titleFont();
    widest.setWeight(std::max(style_.normalWeight, style_.selectedWeight));
    return widest;
}

int MouseTextButton::roomBesideTitle() const {
    return style_.trailing + 2 * kFocusRingRoom;
}

int MouseTextButton::widthAt(int pixelSize) const {
    QFont widest = widestFont();
    widest.setPixelSize(pixelSize);
    return widthOnOneLine(text(), widest) + roomBesideTitle();
}

// The room beside the title comes off first: for a width of 200 and a trailing room of 10, the
// text gets 190 less twice the ring's room.
int MouseTextButton::largestPixelSizeWithin(int width, int largest, int smallest) const {
    return largestPixelSizeOnOneLine(text(), widestFont(), width - roomBesideTitle(), largest,
                                     smallest);
}

QSize MouseTextButton::sizeHint() const {
    // Tall enough for the ring to pass clear of the descenders.
    const QFontMetrics metrics(widestFont());
    return {widthAt(style_.pixelSize), std::max(style_.height, metrics.height() + kFocusRingRoom)};
}

void MouseTextButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(titleFont());
    // A held press borrows the selected colour only; the weight follows selected_, so the letters
    // do not shift under the pointer.
    const bool lit = selected_ || isDown();
    painter.setPen(namedColor(lit ? style_.selectedColor : style_.normalColor));
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (showsKeyboardFocus(this)) {
        paintFocusRing(painter, QRectF(rect()), kRingRadius);
    }
}

QLabel* makeCardCaption(const QString& text, QWidget* parent) {
    return makeText(text, parent,
                    {.pixelSize = 16, .weight = QFont::DemiBold, .color = "c_text_primary"});
}

QLabel* makeCardHint(const QString& text, QWidget* parent) {
    QLabel* hint = makeText(text, parent, {.pixelSize = 13, .color = "c_text_secondary"});
    hint->setWordWrap(true);
    return hint;
}

}  // namespace quorvel

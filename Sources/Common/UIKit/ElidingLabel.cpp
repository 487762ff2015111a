#include "Common/UIKit/ElidingLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace quorvel {

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidingLabel::setFullText(const QString& text) {
    fullText_ = text;
    elide();
}

QSize ElidingLabel::minimumSizeHint() const {
    // Room for the ellipsis alone: the label gives way to whatever lies beside it.
    const QSize hint = QLabel::minimumSizeHint();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")), hint.height()};
}

void ElidingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidingLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A style sheet sets the font after the text: the cut moves with it.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        elide();
    }
}

void ElidingLabel::elide() {
    const int width = contentsRect().width();
    // Not laid out yet: nothing to cut to.
    const QString shown =
        width <= 0 ? fullText_ : fontMetrics().elidedText(fullText_, Qt::ElideRight, width);
    if (shown != text()) {
        setText(shown);
    }
    const bool cut = shown != fullText_;
    setToolTip(cut ? fullText_ : QString());
    setAccessibleName(fullText_);
}

}  // namespace quorvel

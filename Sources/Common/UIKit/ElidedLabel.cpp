/*
 * Keeps the full text beside the one QLabel shows and cuts it anew when the text, width, font or
 * style changes, each path ending in elide().
 */
#include "Common/UIKit/ElidedLabel.h"

#include <QEvent>

namespace quorvel {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    // Names come from users: a name that looks like markup is still shown as typed.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Ignoring the width hint keeps the cut text from deciding the label's width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text) {
    fullText_ = text;
    setAccessibleName(text);
    elide();
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        elide();
    }
}

void ElidedLabel::elide() {
    const int available = contentsRect().width();
    // With no width to cut to, the whole text is set; a later resize cuts it.
    const QString shown =
        available > 0 ? fontMetrics().elidedText(fullText_, Qt::ElideRight, available) : fullText_;
    if (shown != text()) {
        setText(shown);
    }
    setToolTip(shown == fullText_ ? QString() : fullText_);
}

}  // namespace quorvel

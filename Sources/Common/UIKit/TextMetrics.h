#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace quorvel {

// The size a text needs when drawn with `font`, rounded up to whole points: wrapped at word
// boundaries within `width`, or on one line.
QSizeF textSize(const QString& text, const QFont& font, qreal width);
QSizeF textSizeOnOneLine(const QString& text, const QFont& font);

}  // namespace quorvel

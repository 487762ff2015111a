#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace quorvel {

// The size a text needs when drawn with `font`, rounded up to whole points: wrapped at word
// boundaries within `width`, or on one line.
QSizeF textSize(const QString& text, const QFont& font, qreal width);
QSizeF textSizeOnOneLine(const QString& text, const QFont& font);

// The width `text` takes drawn on one line in `font`: its advance, or its drawing where a glyph
// reaches past its advance.
int widthOnOneLine(const QString& text, const QFont& font);

// The largest pixel size from `largest` down to `smallest` at which `text`, drawn in `font` at
// that size, takes no more than `width` on one line (widthOnOneLine); `smallest` when none does.
int largestPixelSizeOnOneLine(const QString& text, QFont font, qreal width, int largest,
                              int smallest);

}  // namespace quorvel

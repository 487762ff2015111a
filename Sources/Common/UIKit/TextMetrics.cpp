/*
 * Measures text for layout code, either wrapped within a width or on one line, and finds a font
 * size that fits.
 */
#include "Common/UIKit/TextMetrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {
namespace {

QSizeF roundedUp(const QSizeF& size) {
    return {std::ceil(size.width()), std::ceil(size.height())};
}

}  // namespace

QSizeF textSize(const QString& text, const QFont& font, qreal width) {
    const QFontMetricsF metrics(font);
    // A negative width counts as 0, and the height is practically unbounded so that it does not
    // limit the wrapped lines.
    const QRectF bounds(0, 0, std::max<qreal>(width, 0), std::numeric_limits<int>::max());
    return roundedUp(metrics.boundingRect(bounds, Qt::TextWordWrap, text).size());
}

QSizeF textSizeOnOneLine(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    return roundedUp({metrics.horizontalAdvance(text), metrics.height()});
}

int widthOnOneLine(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(text),
                    metrics.size(Qt::TextSingleLine, text).width());
}

int largestPixelSizeOnOneLine(const QString& text, QFont font, qreal width, int largest,
                              int smallest) {
    int pixels = largest;
    // From 20 down to 12 it measures 20 to 13; 12 is returned unmeasured, so the text may still be
    // too wide.
    for (; pixels > smallest; --pixels) {
        font.setPixelSize(pixels);
        if (widthOnOneLine(text, font) <= width) {
            break;
        }
    }
    return pixels;
}

}  // namespace quorvel

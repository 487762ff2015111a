#include "Common/UIKit/TextMetrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRectF>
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
    const QRectF bounds(0, 0, std::max<qreal>(width, 0), std::numeric_limits<int>::max());
    return roundedUp(metrics.boundingRect(bounds, Qt::TextWordWrap, text).size());
}

QSizeF textSizeOnOneLine(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    return roundedUp({metrics.horizontalAdvance(text), metrics.height()});
}

int largestPixelSizeOnOneLine(const QString& text, QFont font, qreal width, int largest,
                              int smallest) {
    int pixels = largest;
    for (; pixels > smallest; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= width) {
            break;
        }
    }
    return pixels;
}

}  // namespace quorvel

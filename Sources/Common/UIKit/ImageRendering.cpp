/*
 * Draws images in memory from a colour or a path, and makes grey copies of pictures. The two
 * drawing functions first turn a size in points into checked pixels, then paint on a transparent
 * image that carries the device pixel ratio, so that the painting code can work in points. A
 * refused size comes back as an empty QSize, which they turn into a null image.
 */
#include "Common/UIKit/ImageRendering.h"

#include <QPainter>
#include <QRectF>
#include <cmath>
#include <string>

#include "Utils/Log.h"

namespace quorvel {
namespace {

// The pixel size of an image for `size` points, or an empty size when the image is refused.
QSize pixelSizeFor(QSizeF size, qreal devicePixelRatio, const char* what) {
    // An empty size is an ordinary case and gives no log line, unlike the refusal below.
    if (size.isEmpty()) {
        return {};
    }
    // Rounded up so that a partly covered pixel is kept: 10.5 points at a ratio of 1.5 make 15.75,
    // so 16 pixels.
    const qreal width = std::ceil(size.width() * devicePixelRatio);
    const qreal height = std::ceil(size.height() * devicePixelRatio);
    // The casts to int below need finite values in range. The ratio is tested by itself because a
    // negative one gives negative sides, which pass both upper limits.
    if (!std::isfinite(width) || !std::isfinite(height) || !(devicePixelRatio > 0) ||
        width > kMaxRenderedImageSide || height > kMaxRenderedImageSide) {
        logError(std::string("No image of ") + what + ": " + std::to_string(size.width()) + " x " +
                 std::to_string(size.height()) + " points at " + std::to_string(devicePixelRatio) +
                 " pixels per point is out of range");
        return {};
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

QImage transparentImage(QSize pixels, qreal devicePixelRatio) {
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    return result;
}

}  // namespace

QImage image(const QColor& color, QSizeF size, qreal devicePixelRatio) {
    const QSize pixels = pixelSizeFor(size, devicePixelRatio, "a colour");
    if (pixels.isEmpty()) {
        return {};
    }
    QImage result = transparentImage(pixels, devicePixelRatio);
    QPainter painter(&result);
    painter.fillRect(QRectF(QPointF(0, 0), size), color);
    return result;
}

QImage image(const QPainterPath& path, const QColor& fillColor, qreal devicePixelRatio) {
    const QRectF bounds = path.boundingRect();
    const QSize pixels = pixelSizeFor(bounds.size(), devicePixelRatio, "a path");
    if (pixels.isEmpty()) {
        return {};
    }
    QImage result = transparentImage(pixels, devicePixelRatio);
    QPainterPath filled = path;
    filled.setFillRule(Qt::WindingFill);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    // Bounds that start at 20, 30 are moved by -20, -30, so that their corner falls on the image's
    // origin.
    painter.translate(-bounds.topLeft());
    painter.fillPath(filled, fillColor);
    return result;
}

QImage greyedPicture(const QImage& picture) {
    if (picture.isNull()) {
        return {};
    }
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    // Grayscale8 holds no alpha, so the loop takes it from `source`. Both images are in ARGB32,
    // which is not premultiplied: the alpha can be replaced without scaling the colours.
    QImage grey =
        picture.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        const auto* alpha = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(alpha[x]));
        }
    }
    grey.setDevicePixelRatio(picture.devicePixelRatio());
    return grey;
}

}  // namespace quorvel

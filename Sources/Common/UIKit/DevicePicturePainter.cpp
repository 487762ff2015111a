/*
 * Rasterises an SVG and draws it in layers: the picture, its rim, a blurred glow, then the picture
 * again clipped to the lit outlines. paint() turns the target into pixels and checks for a
 * renderer before it calls the helpers, which hand back references to cached images. Rim and glow
 * both start as an 8-bit alpha mask, shaped by erodeAlpha or blurAlpha, and DestinationIn then
 * trims a coloured image to that mask. Masks are worked in pixels, paths and targets in points.
 */
#include "Common/UIKit/DevicePicturePainter.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/UIKit/ImageRendering.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// One box pass along a line of `count` values `stride` bytes apart; values beyond the ends
// count as 0, so the glow fades out at the edges of the image.
void boxPass(uchar* first, std::size_t count, std::size_t stride, std::size_t radius,
             std::vector<int>& line) {
    // Works from a copy, since the results overwrite values that later windows still need.
    line.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        line[i] = first[i * stride];
    }
    const std::size_t window = 2 * radius + 1;
    std::size_t sum = 0;
    // The sum starts with the values before position `radius`; each step then adds the value
    // entering the window and drops the one leaving it, so the cost per value does not grow with
    // the radius.
    for (std::size_t i = 0; i < std::min(radius, count); ++i) {
        sum += std::size_t(line[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + radius < count) {
            sum += std::size_t(line[i + radius]);
        }
        if (i >= radius + 1) {
            sum -= std::size_t(line[i - radius - 1]);
        }
        // Dividing by the full window even at the ends is what fades them; half a window is added
        // to round. With radius 1 the values 0, 255, 0 become 85, 85, 85.
        first[i * stride] = uchar((sum + window / 2) / window);
    }
}

// One pass of the least value over a window of half-width `radius` along a line of `count`
// values `stride` bytes apart; values beyond the ends count as 0.
void minimumPass(uchar* first, std::size_t count, std::size_t stride, std::size_t radius,
                 std::vector<int>& line) {
    line.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        line[i] = first[i * stride];
    }
    for (std::size_t i = 0; i < count; ++i) {
        // A window that reaches past an end holds a 0, which settles its least value at once: with
        // radius 1 five values of 255 become 0, 255, 255, 255, 0.
        int least = i < radius || i + radius >= count ? 0 : 255;
        const std::size_t from = i < radius ? 0 : i - radius;
        const std::size_t to = std::min(count - 1, i + radius);
        for (std::size_t j = from; j <= to && least > 0; ++j) {
            least = std::min(least, line[j]);
        }
        first[i * stride] = uchar(least);
    }
}

}  // namespace

// Least values along the rows and then along the columns give the least of the whole square.
// bits() detaches the image first, so a copy sharing its pixels, as in keyline(), stays as it was.
void erodeAlpha(QImage& alphaImage, int radius) {
    if (alphaImage.format() != QImage::Format_Alpha8 || alphaImage.isNull() || radius <= 0) {
        return;
    }
    const auto width = std::size_t(alphaImage.width());
    const auto height = std::size_t(alphaImage.height());
    const auto stride = std::size_t(alphaImage.bytesPerLine());
    const auto reach = std::size_t(radius);
    uchar* bits = alphaImage.bits();
    std::vector<int> line;
    for (std::size_t y = 0; y < height; ++y) {
        minimumPass(bits + y * stride, width, 1, reach, line);
    }
    for (std::size_t x = 0; x < width; ++x) {
        minimumPass(bits + x, height, stride, reach, line);
    }
}

void blurAlpha(QImage& alphaImage, qreal radius) {
    // The negated comparison turns away a NaN radius too.
    if (alphaImage.format() != QImage::Format_Alpha8 || alphaImage.isNull() || !(radius > 0)) {
        return;
    }
    // Three box passes of half-width r spread like a Gaussian of sigma sqrt(r * (r + 1)); a
    // shadow's blur radius is about twice its sigma.
    const auto box = std::size_t(std::max(1L, std::lround(radius / 2)));
    // A radius of 12 pixels gives a half-width of 6, a window of 13 and a sigma of about 6.5; a
    // radius below 1 still gets a half-width of 1.
    const auto width = std::size_t(alphaImage.width());
    const auto height = std::size_t(alphaImage.height());
    const auto stride = std::size_t(alphaImage.bytesPerLine());
    uchar* bits = alphaImage.bits();
    std::vector<int> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t y = 0; y < height; ++y) {
            boxPass(bits + y * stride, width, 1, box, line);
        }
        for (std::size_t x = 0; x < width; ++x) {
            boxPass(bits + x, height, stride, box, line);
        }
    }
}

// Defined here, where QSvgRenderer is a complete type, as the unique_ptr member needs.
DevicePicturePainter::DevicePicturePainter() = default;
DevicePicturePainter::~DevicePicturePainter() = default;

void DevicePicturePainter::setPicture(const QString& svgPath) {
    renderer_ = std::make_unique<QSvgRenderer>(svgPath);
    if (!renderer_->isValid()) {
        logError("Device picture " + svgPath.toStdString() + " cannot be drawn");
        renderer_.reset();
    }
    // These caches are checked by size and ratio alone, so a new picture must empty them; the glow
    // depends on the outlines, not the picture, and can stay.
    picture_ = {};
    keyline_ = {};
}

bool DevicePicturePainter::hasPicture() const {
    return renderer_ != nullptr;
}

const QImage& DevicePicturePainter::renderedPicture(QSize pixels, qreal devicePixelRatio) {
    if (picture_.size() != pixels || picture_.devicePixelRatio() != devicePixelRatio) {
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(devicePixelRatio);
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        painter.setRenderHint(QPainter::Antialiasing);
        // Stretched over the whole target, as the outlines are.
        renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels) / devicePixelRatio));
    }
    return picture_;
}

const QImage& DevicePicturePainter::keyline(QSize pixels, qreal devicePixelRatio) {
    const QImage& picture = renderedPicture(pixels, devicePixelRatio);
    if (keyline_.size() == picture.size() &&
        keyline_.devicePixelRatio() == picture.devicePixelRatio()) {
        return keyline_;
    }
    // The rim: what the picture covers less what it still covers a keyline's width further in.
    const QImage covered = picture.convertToFormat(QImage::Format_Alpha8);
    QImage inner = covered;
    // At ratio 1.5 the 2 points become 3 pixels; the floor of 1 keeps a rim at very small ratios.
    erodeAlpha(inner, std::max(1, int(std::lround(keylineWidth * devicePixelRatio))));
    QImage rim(covered.size(), QImage::Format_Alpha8);
    for (int y = 0; y < rim.height(); ++y) {
        const uchar* outer = covered.constScanLine(y);
        const uchar* within = inner.constScanLine(y);
        uchar* out = rim.scanLine(y);
        for (int x = 0; x < rim.width(); ++x) {
            // Deep inside, 255 less 255 leaves 0; at the edge, 255 less 0 keeps the rim.
            out[x] = uchar(std::max(0, int(outer[x]) - int(within[x])));
        }
    }
    keyline_ = picture.copy();
    // At ratio 1 the mask, which has no ratio of its own, falls on the image pixel for pixel; the
    // real ratio goes back on once the painter is done.
    keyline_.setDevicePixelRatio(1);
    {
        QPainter painter(&keyline_);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, rim);
    }
    keyline_.setDevicePixelRatio(devicePixelRatio);
    return keyline_;
}

const QImage& DevicePicturePainter::glow(const LitOutlines& lit, QSize pixels,
                                         qreal devicePixelRatio) {
    if (glow_.size() == pixels && glow_.devicePixelRatio() == devicePixelRatio &&
        glowPath_ == lit.path && glowColor_ == lit.glowColor && glowRadius_ == lit.glowRadius) {
        return glow_;
    }
    QImage alpha(pixels, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        painter.fillPath(lit.path, Qt::black);
    }
    blurAlpha(alpha, lit.glowRadius * devicePixelRatio);

    glow_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // The whole image takes the glow colour, and the blurred mask then sets its strength at each
    // pixel. The glow fills the outlines as well; paint() draws the picture over that part.
    glow_.fill(lit.glowColor);
    {
        QPainter painter(&glow_);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, alpha);
    }
    glow_.setDevicePixelRatio(devicePixelRatio);
    glowPath_ = lit.path;
    glowColor_ = lit.glowColor;
    glowRadius_ = lit.glowRadius;
    return glow_;
}

void DevicePicturePainter::paint(QPainter& painter, const QRectF& target, qreal pictureOpacity,
                                 const LitOutlines* lit) {
    if (!renderer_ || target.isEmpty()) {
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    const qreal width = std::ceil(target.width() * ratio);
    const qreal height = std::ceil(target.height() * ratio);
    // The negated test also refuses NaN, and it comes before the casts to int, which could not
    // hold a huge size.
    if (!(width <= kMaxRenderedImageSide && height <= kMaxRenderedImageSide)) {
        if (refusedTarget_ != target.size()) {
            refusedTarget_ = target.size();
            logError("Device picture not drawn: " + std::to_string(target.width()) + " x " +
                     std::to_string(target.height()) + " points is too large");
        }
        return;
    }
    const QSize pixels{static_cast<int>(width), static_cast<int>(height)};
    // The reference stays valid through keyline(), which asks for the same size and ratio and so
    // finds this image kept.
    const QImage& picture = renderedPicture(pixels, ratio);

    painter.save();
    painter.translate(target.topLeft());
    painter.setOpacity(pictureOpacity);
    painter.drawImage(QPointF(0, 0), picture);
    if (pictureOpacity < 1 && pictureOpacity > 0) {
        // A picture opacity of 0.2 gives the rim 0.5, and 0.4 or more gives it 1. At full opacity
        // the picture already shows its own rim.
        painter.setOpacity(std::min<qreal>(1, pictureOpacity / keylineHeldFromOpacity));
        painter.drawImage(QPointF(0, 0), keyline(pixels, ratio));
    }
    if (lit != nullptr && !lit->path.isEmpty()) {
        painter.setOpacity(1);
        if (lit->glowColor.isValid() && lit->glowColor.alpha() > 0) {
            painter.drawImage(QPointF(0, 0), glow(*lit, pixels, ratio));
        }
        painter.setRenderHint(QPainter::Antialiasing);
        // Clipped and drawn after the glow, so the full-strength picture lies over the glow inside
        // the outlines.
        painter.setClipPath(lit->path);
        painter.drawImage(QPointF(0, 0), picture);
    }
    painter.restore();
}

}  // namespace quorvel

#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace quorvel {

// Some outlines of a device picture, lit: the picture shows at full strength inside them, and a
// glow of `glowColor` rings them.
struct LitOutlines {
    QPainterPath path;  // in the coordinates of the target the picture is drawn into
    QColor glowColor;
    qreal glowRadius = 6;  // points
};

// Draws a device picture (one of our SVG pictures on the 900 by 600 outline canvas) stretched
// over a target rectangle, at some opacity, with lit outlines over it. A dimmed picture keeps its
// keyline (the rim of its silhouette) at full strength, so the device keeps its outline on the
// card; the keyline fades only below the deepest dimming the screens use, as the picture goes.
// The rendered picture, its keyline and the glow are kept between paints and made again only when
// what they show changes.
class DevicePicturePainter {
  public:
    DevicePicturePainter();
    DevicePicturePainter(const DevicePicturePainter&) = delete;
    DevicePicturePainter& operator=(const DevicePicturePainter&) = delete;
    ~DevicePicturePainter();

    // An SVG file or resource path; an unreadable picture draws nothing (logged once).
    void setPicture(const QString& svgPath);
    bool hasPicture() const;

    // The picture's opacity at and above which its keyline shows at full strength.
    static constexpr qreal keylineHeldFromOpacity = 0.4;
    // The keyline's width, in points.
    static constexpr qreal keylineWidth = 2;

    void paint(QPainter& painter, const QRectF& target, qreal pictureOpacity,
               const LitOutlines* lit);

  private:
    const QImage& renderedPicture(QSize pixels, qreal devicePixelRatio);
    const QImage& keyline(QSize pixels, qreal devicePixelRatio);
    const QImage& glow(const LitOutlines& lit, QSize pixels, qreal devicePixelRatio);

    std::unique_ptr<QSvgRenderer> renderer_;
    QImage picture_;
    QImage keyline_;
    QImage glow_;
    QPainterPath glowPath_;
    QColor glowColor_;
    qreal glowRadius_ = 0;
    QSizeF refusedTarget_;
};

// Blurs the alpha of an image in place, close to a Gaussian blur of the given radius in pixels
// (three box passes each way), as a shadow's blur radius spreads it.
void blurAlpha(QImage& alphaImage, qreal radius);

// Shrinks what an alpha image covers by `radius` pixels in place: each pixel takes the least alpha
// of the square of that radius around it (pixels beyond the edges count as transparent).
void erodeAlpha(QImage& alphaImage, int radius);

}  // namespace quorvel

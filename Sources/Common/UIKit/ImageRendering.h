#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSizeF>

namespace quorvel {

// Images made in code are refused beyond this many pixels on a side: nothing we draw comes near,
// and QImage would fail to allocate them anyway.
inline constexpr int kMaxRenderedImageSide = 16384;

// Small image factories for artwork made in code (slider tracks and thumbs, colour dots). They
// keep no state. Sizes are in points; `devicePixelRatio` gives the pixels per point of the
// screen the image is for.

// An image of `size` filled with `color` (translucent colours give a translucent image). An
// empty size gives a null image; so does a size that is not finite or too large to allocate,
// with a line in the log.
QImage image(const QColor& color, QSizeF size, qreal devicePixelRatio = 1.0);

// An image covering the bounds of `path`, the path filled in `fillColor` with the non-zero
// winding rule and everything else transparent; path coordinates draw in place, so a path that
// does not start at 0, 0 is moved into the image. An empty path gives a null image.
QImage image(const QPainterPath& path, const QColor& fillColor, qreal devicePixelRatio = 1.0);

// The grey copy of a picture that stands for a device while something is dragged over it: the
// picture in grey levels with its own alpha (transparent stays transparent). It is not faded as
// well: a fainter copy loses its keyline on the card and the device all but vanishes.
QImage greyedPicture(const QImage& picture);

}  // namespace quorvel

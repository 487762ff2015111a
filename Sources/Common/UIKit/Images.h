#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <cstddef>
#include <string_view>

namespace quorvel {

// The resource path of the image `name` (":/images/<name>.svg"), for readers that take a path.
QString imageResourcePath(std::string_view name);

// Whether the image resource `name` (an SVG under Resources/images) exists.
bool hasImageNamed(std::string_view name);

// The image `name` drawn at `size` (logical pixels) for the screen's device-pixel ratio; a null
// pixmap when there is no such image.
QPixmap pixmapNamed(std::string_view name, QSize size, qreal devicePixelRatio = 1.0);

// Starts drawing the image `name` at `size` and `devicePixelRatio` on a worker thread, for a
// pixmapNamed() with the same arguments that comes soon after: that one takes the drawn image,
// waiting for it if need be, instead of drawing it itself.
void prepareImageNamed(std::string_view name, QSize size, qreal devicePixelRatio);

// The image `name` as an icon that scales cleanly; a null icon when there is no such image.
QIcon iconNamed(std::string_view name);

// An icon drawn from the image `name` with every opaque pixel in `color`: the monochrome icons
// take the text colour of the appearance in force.
QIcon tintedIconNamed(std::string_view name, const QColor& color, QSize size);

// The images, icons and tinted icons drawn so far, each kept once for the process (main thread
// only, as every QPixmap).
std::size_t cachedImageCount();

}  // namespace quorvel

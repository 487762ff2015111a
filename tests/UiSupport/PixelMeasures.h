#pragma once

#include <QColor>

class QImage;

namespace quorvel::testing {

// The contrast ratio of two opaque colours as the accessibility guidelines measure it, from 1
// to 21.
double contrastRatio(const QColor& a, const QColor& b);

// `top`, as translucent as its alpha makes it, laid over the opaque `bottom`.
QColor laidOver(const QColor& top, const QColor& bottom);

// How many pixels differ clearly (by more than 120 over the three channels) between two pictures of
// one area, over the part both cover.
int clearlyChangedPixels(const QImage& a, const QImage& b);

}  // namespace quorvel::testing

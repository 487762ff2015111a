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

// How well a focus ring stands out from what lies around it. `with` and `without` are two
// pictures of a control and a few pixels around it, with its ring and without it; the ring is the
// patch of pixels that changed clearly that spans the widest box (it goes round an icon that may
// light up with the focus). The result is the lowest contrast between the ring's colour and a
// colour that borders it, inside or outside, along a good part of it (a tenth or more). A ring of
// fewer than `leastPixels` pixels counts as none: 1.
double ringContrast(const QImage& with, const QImage& without, int leastPixels);

}  // namespace quorvel::testing

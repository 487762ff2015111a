#pragma once

#include <QColor>
#include <vector>

class QImage;
class QRect;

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

// How many pixels lie at the least between a focus ring and what the control draws (its text,
// its icon), from the same two pictures: the ring is every pixel that changed clearly; what the
// control draws is every other pixel that differs clearly from the most common colour of
// `without` (the background). Counted along rows, columns and diagonals: 0 when the ring touches a
// letter; a large number when either is missing.
int ringClearance(const QImage& with, const QImage& without);

// The widths of the stretches of background across `band` of `picture`, column by column, that
// lie between drawn columns and are at least `least` pixels wide, left to right: the gaps between
// what stands side by side in the band. The background is the band's most common colour; a column
// is drawn where a pixel of it differs from that by more than 24 over the three channels, so that
// a light track on a white card counts as drawn.
std::vector<int> gapsAcross(const QImage& picture, const QRect& band, int least);

}  // namespace quorvel::testing

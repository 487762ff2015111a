/*
 * Turns a view's size into scale factors from canvas to view, or refuses it with one logged line.
 * Hit testing starts from the drawing mapping, so zero, negative and non-finite sides are gone
 * before it divides by them.
 */
#include "Utils/Outlines/OutlineCanvas.h"

#include <cmath>
#include <sstream>
#include <string>

#include "Utils/Log.h"

namespace quorvel {
namespace {

bool isUsableSide(double side) {
    return std::isfinite(side) && side >= kMinOutlineViewSide && side <= kMaxOutlineViewSide;
}

void logRefusedSize(Size viewSize, std::string_view caller, std::string_view reason) {
    std::ostringstream line;
    line << caller << ": a view of " << viewSize.width << " x " << viewSize.height
         << " cannot show the outlines (" << reason << ")";
    logError(line.str());
}

}  // namespace

std::optional<OutlineCanvasMapping> outlineCanvasMapping(Size viewSize, std::string_view caller) {
    if (!isUsableSide(viewSize.width) || !isUsableSide(viewSize.height)) {
        logRefusedSize(viewSize, caller, "a side is 0, negative or out of range");
        return std::nullopt;
    }
    // A view of 450 x 300 gives 0.5 and 0.5; one of 900 x 300 gives 1 and 0.5, a stretch that
    // drawing accepts.
    return OutlineCanvasMapping{viewSize.width / kOutlineCanvasSize.width,
                                viewSize.height / kOutlineCanvasSize.height};
}

std::optional<OutlineCanvasMapping> outlineHitTestMapping(Size viewSize, std::string_view caller) {
    auto mapping = outlineCanvasMapping(viewSize, caller);
    if (!mapping) {
        return std::nullopt;
    }
    // Compared as whole numbers held in doubles, never converted to an integer type.
    const double wholeX = std::floor(100 * kOutlineCanvasSize.width / viewSize.width);
    const double wholeY = std::floor(100 * kOutlineCanvasSize.height / viewSize.height);
    // Rounding down leaves room for a slightly uneven view: 450 x 299 gives 200 and 200 and
    // passes, 450 x 298 gives 200 and 201 and is refused.
    if (wholeX != wholeY) {
        logRefusedSize(viewSize, caller, "its shape is not the outline canvas's 3:2");
        return std::nullopt;
    }
    return mapping;
}

}  // namespace quorvel

#pragma once

#include <optional>
#include <string_view>

#include "Utils/Outlines/Geometry.h"

namespace quorvel {

// Every device picture and its button or key outlines are drawn on one canvas of 900 by 600
// units (3:2); a view shows that canvas stretched over its own size.
inline constexpr Size kOutlineCanvasSize{900, 600};

// Views outside these bounds on either side are refused: no screen is that big or that small,
// and the scale factors would only overflow further down.
inline constexpr double kMinOutlineViewSide = 0.001;
inline constexpr double kMaxOutlineViewSide = 1'000'000;

// How canvas units map to the points of a view of some size, x and y apart.
struct OutlineCanvasMapping {
    double scaleX = 1;  // view points per canvas unit
    double scaleY = 1;

    Point toCanvas(Point viewPoint) const { return {viewPoint.x / scaleX, viewPoint.y / scaleY}; }
    Rect toCanvas(const Rect& viewRect) const {
        return {viewRect.x / scaleX, viewRect.y / scaleY, viewRect.width / scaleX,
                viewRect.height / scaleY};
    }
};

// The mapping for drawing the canvas over a view of `viewSize`; none, with one line in the log
// naming `caller`, when a side is not a finite number between kMinOutlineViewSide and
// kMaxOutlineViewSide.
std::optional<OutlineCanvasMapping> outlineCanvasMapping(Size viewSize, std::string_view caller);

// The same for finding outlines under a point: the view must also have the canvas's 3:2 shape,
// to two decimals of the scale (the whole parts of 100 x 900 / width and 100 x 600 / height
// agree), or a point would be judged against a distorted outline.
std::optional<OutlineCanvasMapping> outlineHitTestMapping(Size viewSize, std::string_view caller);

}  // namespace quorvel

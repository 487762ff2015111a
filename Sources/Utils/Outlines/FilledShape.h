#pragma once

#include <vector>

#include "Utils/Outlines/Geometry.h"
#include "Utils/Outlines/VectorPath.h"

namespace quorvel {

// The area a path covers when it is filled with the non-zero winding rule: a point is inside when
// the outline winds around it a non-zero number of times, so a hole counts as a hole only when it
// runs the other way round than the outline around it. Built once per outline, it answers point
// and rectangle questions without touching the curves again.
class FilledShape {
  public:
    FilledShape() = default;
    FilledShape(const VectorPath& path, double tolerance);

    bool isEmpty() const { return polygons_.empty(); }
    // How often the outline winds around the point; the sign gives the direction.
    int windingNumber(Point point) const;
    bool contains(Point point) const { return windingNumber(point) != 0; }
    // Whether the filled area and the closed rectangle share a point.
    bool intersects(const Rect& rect) const;

  private:
    std::vector<Polygon> polygons_;
    Rect bounds_;
};

}  // namespace quorvel

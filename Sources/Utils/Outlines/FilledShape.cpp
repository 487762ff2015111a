#include "Utils/Outlines/FilledShape.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// > 0 when `point` lies left of the line from a to b (in a y-up sense), < 0 right of it.
double side(const Point& a, const Point& b, const Point& point) {
    return (b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y);
}

// Liang-Barsky: whether the segment from a to b meets the closed rectangle.
bool segmentMeetsRect(const Point& a, const Point& b, const Rect& rect) {
    double enter = 0;
    double leave = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const auto clip = [&](double denominator, double numerator) {
        if (denominator == 0) {
            return numerator >= 0;
        }
        const double t = numerator / denominator;
        if (denominator < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        return enter <= leave;
    };
    return clip(-dx, a.x - rect.left()) && clip(dx, rect.right() - a.x) &&
           clip(-dy, a.y - rect.top()) && clip(dy, rect.bottom() - a.y);
}

template <typename Visit>
void forEachEdge(const std::vector<Polygon>& polygons, Visit&& visit) {
    for (const Polygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            if (visit(polygon[i], polygon[(i + 1) % polygon.size()])) {
                return;
            }
        }
    }
}

}  // namespace

FilledShape::FilledShape(const VectorPath& path, double tolerance)
    : polygons_(flattenPath(path, tolerance)), bounds_(path.bounds()) {}

int FilledShape::windingNumber(Point point) const {
    if (!point.isFinite()) {
        return 0;
    }
    int winding = 0;
    forEachEdge(polygons_, [&](const Point& a, const Point& b) {
        if (a.y <= point.y) {
            if (b.y > point.y && side(a, b, point) > 0) {
                ++winding;
            }
        } else if (b.y <= point.y && side(a, b, point) < 0) {
            --winding;
        }
        return false;
    });
    return winding;
}

bool FilledShape::intersects(const Rect& rect) const {
    const Rect area = rect.normalized();
    if (isEmpty() || !area.isFinite() || !area.intersects(bounds_)) {
        return false;
    }
    // An edge inside the rectangle has filled area on one side of it; with no edge inside, the
    // rectangle lies wholly inside or wholly outside the shape, which its centre tells.
    bool edgeInside = false;
    forEachEdge(polygons_, [&](const Point& a, const Point& b) {
        edgeInside = segmentMeetsRect(a, b, area);
        return edgeInside;
    });
    return edgeInside || contains(area.center());
}

}  // namespace quorvel

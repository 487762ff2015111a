/*
 * Builds, measures, transforms and flattens outlines kept as a list of move, line, cubic and close
 * elements. The building methods keep the current point, the subpath's start and an open flag in
 * step with that list, and put in a move wherever drawing starts without one. Bounds and
 * flattening rely on this: they replay the elements in order and take each curve's start from the
 * element before it.
 */
#include "Utils/Outlines/VectorPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {
namespace {

// No curve is cut into more pieces than this, whatever its size: a hostile file cannot make
// flattening run away.
constexpr int kMaxCurvePieces = 1024;

// Weighs the four points by the Bernstein polynomials; t = 0 gives p0 and t = 1 gives p3.
Point cubicPoint(const Point& p0, const Point& p1, const Point& p2, const Point& p3, double t) {
    const double u = 1 - t;
    const double a = u * u * u;
    const double b = 3 * u * u * t;
    const double c = 3 * u * t * t;
    const double d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

// The parameters in (0, 1) where one coordinate of the cubic has a local extreme: the roots of
// its derivative, a quadratic in t.
void addExtremeParameters(double c0, double c1, double c2, double c3, std::vector<double>& ts) {
    // These differences are a third of the derivative's coefficients, which leaves its roots
    // unchanged. For the coordinates 0, 10, 10, 0 they are 10, 0, -10, so a = 0, b = -20, c = 10
    // and the extreme lies at t = 0.5.
    const double d0 = c1 - c0;
    const double d1 = c2 - c1;
    const double d2 = c3 - c2;
    const double a = d0 - 2 * d1 + d2;
    const double b = 2 * (d1 - d0);
    const double c = d0;
    // The ends are left out because bounds() includes them anyway.
    const auto keep = [&ts](double t) {
        if (t > 0 && t < 1) {
            ts.push_back(t);
        }
    };
    // With a near zero the quadratic formula would divide by almost nothing, so the linear
    // equation is solved instead. If b is negligible too, there is no single turning point to
    // keep.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) {
            keep(-c / b);
        }
        return;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        return;
    }
    const double root = std::sqrt(discriminant);
    keep((-b + root) / (2 * a));
    keep((-b - root) / (2 * a));
}

int curvePieces(const Point& p0, const Point& p1, const Point& p2, const Point& p3,
                double tolerance) {
    // Wang's formula: enough pieces that the chords stay within the tolerance of the curve.
    const Point dd1 = p0 - p1 * 2 + p2;
    const Point dd2 = p1 - p2 * 2 + p3;
    const double m = std::max(std::hypot(dd1.x, dd1.y), std::hypot(dd2.x, dd2.y));
    // For (0,0), (0,10), (10,10), (10,0) and a tolerance of 0.03, m is about 14.14 and the root
    // about 18.8, giving 19 pieces.
    const double pieces = std::ceil(std::sqrt(0.75 * m / tolerance));
    // Evenly spaced control points on a line give m = 0 and so no pieces, but a curve needs at
    // least its end point.
    if (!std::isfinite(pieces) || pieces < 1) {
        return 1;
    }
    // Limited while still a double, since a value too large for int could not be converted.
    return static_cast<int>(std::min<double>(pieces, kMaxCurvePieces));
}

}  // namespace

void VectorPath::startSubpathIfNeeded() {
    if (!open_) {
        // After a close the current point is the closed subpath's start, so the new move repeats
        // that point.
        elements_.push_back({Verb::move, {current_, {}, {}}});
        subpathStart_ = current_;
        open_ = true;
    }
}

void VectorPath::moveTo(Point point) {
    elements_.push_back({Verb::move, {point, {}, {}}});
    current_ = point;
    subpathStart_ = point;
    open_ = true;
}

void VectorPath::lineTo(Point point) {
    startSubpathIfNeeded();
    elements_.push_back({Verb::line, {point, {}, {}}});
    current_ = point;
}

void VectorPath::cubicTo(Point control1, Point control2, Point end) {
    startSubpathIfNeeded();
    elements_.push_back({Verb::cubic, {control1, control2, end}});
    current_ = end;
}

void VectorPath::close() {
    // Closing twice in a row adds only one element.
    if (!open_) {
        return;
    }
    elements_.push_back({Verb::close, {}});
    current_ = subpathStart_;
    open_ = false;
}

void VectorPath::append(const VectorPath& other) {
    elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
    // An empty path leaves the current point alone; otherwise drawing carries on from where the
    // other path stopped.
    if (!other.elements_.empty()) {
        current_ = other.current_;
        subpathStart_ = other.subpathStart_;
        open_ = other.open_;
    }
}

bool VectorPath::isEmpty() const {
    return std::none_of(elements_.begin(), elements_.end(), [](const Element& element) {
        return element.verb == Verb::line || element.verb == Verb::cubic;
    });
}

Rect VectorPath::bounds() const {
    // The limits start inside out, so the first point included sets all four.
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    const auto include = [&](const Point& point) {
        minX = std::min(minX, point.x);
        minY = std::min(minY, point.y);
        maxX = std::max(maxX, point.x);
        maxY = std::max(maxY, point.y);
    };
    Point current;
    for (const Element& element : elements_) {
        switch (element.verb) {
            case Verb::move:
                // Only remembered: a move counts once something is drawn from it, so a trailing
                // move does not widen the rectangle.
                current = element.points[0];
                break;
            case Verb::line:
                include(current);
                include(element.points[0]);
                current = element.points[0];
                break;
            case Verb::cubic: {
                const auto& [c1, c2, end] = element.points;
                include(current);
                include(end);
                std::vector<double> ts;
                addExtremeParameters(current.x, c1.x, c2.x, end.x, ts);
                addExtremeParameters(current.y, c1.y, c2.y, end.y, ts);
                for (const double t : ts) {
                    // For the coordinates 0, 10, 10, 0 this adds 7.5, the curve's real peak, not
                    // the control points' 10.
                    include(cubicPoint(current, c1, c2, end, t));
                }
                current = end;
                break;
            }
            // The closing line joins two points already included, and the next drawn element is
            // preceded by its own move.
            case Verb::close:
                break;
        }
    }
    // Still inside out means that nothing was drawn.
    if (minX > maxX) {
        return {};
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

VectorPath VectorPath::scaled(double sx, double sy) const {
    VectorPath result = *this;
    for (Element& element : result.elements_) {
        // Mapping the control points maps the whole curve, so no curve has to be cut up first.
        for (Point& point : element.points) {
            point = {point.x * sx, point.y * sy};
        }
    }
    result.current_ = {current_.x * sx, current_.y * sy};
    result.subpathStart_ = {subpathStart_.x * sx, subpathStart_.y * sy};
    return result;
}

VectorPath VectorPath::translated(double dx, double dy) const {
    VectorPath result = *this;
    for (Element& element : result.elements_) {
        for (Point& point : element.points) {
            point = point + Point{dx, dy};
        }
    }
    result.current_ = current_ + Point{dx, dy};
    result.subpathStart_ = subpathStart_ + Point{dx, dy};
    return result;
}

std::vector<Polygon> flattenPath(const VectorPath& path, double tolerance) {
    std::vector<Polygon> polygons;
    Polygon current;
    const auto finish = [&] {
        // A lone move leaves a single point, which is no polygon. The clear() below also puts the
        // moved-from vector back into a known state.
        if (current.size() > 1) {
            polygons.push_back(std::move(current));
        }
        current.clear();
    };
    for (const VectorPath::Element& element : path.elements()) {
        switch (element.verb) {
            case VectorPath::Verb::move:
                finish();
                current.push_back(element.points[0]);
                break;
            case VectorPath::Verb::line:
                current.push_back(element.points[0]);
                break;
            case VectorPath::Verb::cubic: {
                const Point start = current.empty() ? Point{} : current.back();
                const auto& [c1, c2, end] = element.points;
                const int pieces = curvePieces(start, c1, c2, end, tolerance);
                // Starts at 1 because the start point is already in the polygon. Three pieces add
                // t = 1/3 and 2/3, then the exact end.
                for (int i = 1; i < pieces; ++i) {
                    current.push_back(cubicPoint(start, c1, c2, end, double(i) / pieces));
                }
                current.push_back(end);
                break;
            }
            case VectorPath::Verb::close:
                finish();
                break;
        }
    }
    // Delivers a last subpath that was never closed.
    finish();
    return polygons;
}

}  // namespace quorvel

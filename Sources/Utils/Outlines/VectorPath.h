#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Utils/Outlines/Geometry.h"

namespace quorvel {

// A vector outline made of subpaths of straight lines and cubic curves, the common form every
// path syntax reduces to. Filling it closes each open subpath with a straight line.
class VectorPath {
  public:
    enum class Verb : std::uint8_t { move, line, cubic, close };

    // move and line use points[0]; cubic uses points[0] and points[1] as its control points and
    // points[2] as its end point; close uses none.
    struct Element {
        Verb verb = Verb::move;
        std::array<Point, 3> points{};

        friend bool operator==(const Element&, const Element&) = default;
    };

    void moveTo(Point point);
    void lineTo(Point point);
    void cubicTo(Point control1, Point control2, Point end);
    // Closes the current subpath; the current point goes back to where the subpath started.
    void close();
    void append(const VectorPath& other);

    const std::vector<Element>& elements() const { return elements_; }
    // Whether the path draws nothing at all (no line or curve).
    bool isEmpty() const;
    Point currentPoint() const { return current_; }

    // The smallest rectangle holding every point the path passes through; control points of
    // curves count only where the curve reaches them. An empty path has an empty rectangle.
    Rect bounds() const;
    // The path with every point mapped by (x * sx, y * sy).
    VectorPath scaled(double sx, double sy) const;
    VectorPath translated(double dx, double dy) const;

    friend bool operator==(const VectorPath&, const VectorPath&) = default;

  private:
    // A line or curve after a close (or at the very start) begins a new subpath where the
    // current point is, as path syntaxes expect.
    void startSubpathIfNeeded();

    std::vector<Element> elements_;
    Point current_;
    Point subpathStart_;
    bool open_ = false;
};

// One closed polygon per subpath, curves replaced by straight pieces that stay within
// `tolerance` of the curve (a few hundredths of a unit are plenty for outlines on a canvas of
// hundreds of units).
using Polygon = std::vector<Point>;
std::vector<Polygon> flattenPath(const VectorPath& path, double tolerance);

}  // namespace quorvel

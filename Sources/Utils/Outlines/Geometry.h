#pragma once

#include <algorithm>
#include <cmath>

namespace quorvel {

// Plain geometry in floating-point units (points of a view, or units of an outline canvas).
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }

    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isFinite() const {
        return std::isfinite(x) && std::isfinite(y) && std::isfinite(width) &&
               std::isfinite(height);
    }

    // The same rectangle with a non-negative width and height.
    Rect normalized() const {
        return {std::min(x, x + width), std::min(y, y + height), std::abs(width), std::abs(height)};
    }
    // Whether the closed rectangles share at least one point (touching counts).
    bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && top() <= other.bottom() &&
               other.top() <= bottom();
    }
};

}  // namespace quorvel

/*
 * Plain value types for positions, sizes and areas, with arithmetic that returns new values and
 * changes nothing in place. A rectangle is kept as its top left corner and its size, and its other
 * edges are worked out on demand. Negative sizes are allowed and count as empty, which lets
 * operations that find no area return one without a special case.
 */
#pragma once

#include <algorithm>

namespace runtime {

/// In stage units, with y growing downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Corners in the wrong order are not swapped; they give a negative width or height.
    static constexpr Rect between(Point topLeft, Point bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    // The right and bottom edges are outside, so of two rectangles side by side only one contains
    // a point on their shared edge.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Here shared edges count as inside, so a rectangle contains itself.
    constexpr bool contains(const Rect& other) const {
        return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
    }

    constexpr Rect movedBy(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    constexpr Rect grownBy(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    // Rectangles that lie apart give a negative size: spans 0 to 10 and 20 to 30 yield x 20 and
    // width -10, which is empty.
    constexpr Rect intersection(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }
    /// The smallest rectangle around both. An empty one adds nothing.
    constexpr Rect united(const Rect& other) const {
        // Without these checks a default rectangle would stretch the result to the origin.
        if (other.empty()) return *this;
        if (empty()) return other;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace runtime

/*
 * Works out the rectangle that a figure covers, with one overload for each shape.
 */
#include "runtime/movie.h"

#include <algorithm>

namespace runtime {
namespace {

Rect bounds(const Box& box) {
    return box.rect.grownBy(box.stroke / 2);
}

Rect bounds(const Path& path) {
    Point low = path.start;
    Point high = path.start;
    // A Bézier curve stays within the hull of its points, so this box may be too large but not too
    // small for it.
    for (const Path::Curve& curve : path.curves) {
        for (const Point point : {curve.control1, curve.control2, curve.end}) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return Rect::between(low, high).grownBy(path.stroke / 2);
}

// Room for an accented capital above the baseline and for a cedilla below it.
Rect bounds(const Text& text) {
    // Size 20 on baseline 100 covers y 80 to 105.
    return {text.origin.x, text.origin.y - text.size, text.width, 1.25 * text.size};
}

}  // namespace

Rect boundsOf(const Figure& figure) {
    return std::visit([](const auto& shape) { return bounds(shape); }, figure);
}

}  // namespace runtime

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/theme.h"
#include "texts.h"

namespace authoring {

/// A picture on a grid of 24 by 24, centred on 12, 12.
struct Icon {
    struct Shape {
        /// "M x y" starts a line, "L x y" and "C x y x y x y" carry it on; "O x y rx ry" is an ellipse.
        std::string_view outline;
        double stroke = 0;  ///< 0 fills the shape.
    };

    std::vector<Shape> shapes;
    double degreesTurned = 0;
};

enum class Align { left, centre, right };

/// How wide the app will draw one line of text.
double textWidth(const std::string& text, const TextStyle& style);

/// Collects figures, lowest first.
class Canvas {
public:
    const std::vector<runtime::Figure>& figures() const { return figures_; }

    Canvas& fill(Rect rect, Color color, double radius = 0);
    Canvas& outline(Rect rect, Color color, double radius, double stroke);
    Canvas& disc(Point centre, double radius, Color color);
    Canvas& ring(Point centre, double radius, Color color, double stroke);
    Canvas& curve(Point start, runtime::Path::Curve curve, Color color, double stroke);
    Canvas& icon(const Icon& icon, Point centre, double size, Color color);

    /// One line whose capitals are centred on `anchor.y`. Returns its width.
    double text(const Words& words, const TextStyle& style, Point anchor, Align align = Align::left);
    /// One line in the middle of the area's height. Throws SourceError if it is too wide.
    Canvas& label(const Words& words, const TextStyle& style, Rect area, Align align = Align::centre);
    /// As many lines as it takes, from the top of the area. Returns the y below the last. Throws
    /// SourceError if they leave the area.
    double paragraph(const Words& words, const TextStyle& style, Rect area, Align align = Align::left);

private:
    std::vector<runtime::Figure> figures_;
};

constexpr Rect squareAround(Point centre, double halfSide) {
    return Rect{centre.x, centre.y, 0, 0}.grownBy(halfSide);
}

/// The area less `left` and `right` at its sides.
constexpr Rect narrowed(Rect area, double left, double right) {
    return {area.x + left, area.y, area.width - left - right, area.height};
}

/// Column `index` of `count` equal ones with gaps between them.
constexpr Rect column(Rect area, int index, int count, double gap) {
    const double width = (area.width - gap * (count - 1)) / count;
    return {area.x + index * (width + gap), area.y, width, area.height};
}

}  // namespace authoring

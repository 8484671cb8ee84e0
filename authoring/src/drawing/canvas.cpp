/*
 * Turns drawing calls into the boxes, paths and texts of a movie, in the order in which they are
 * to lie on each other. Filled and round shapes all pass through outline, and icons are parsed
 * from short outlines and then scaled and turned into place. Text is measured as it is added, so
 * label and paragraph can refuse words that do not fit while the movie is still being made.
 */
#include "drawing/canvas.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "lettering/line.h"

namespace authoring {
namespace {

using runtime::Path;

// Finer than any screen shows, and it keeps the movie files short.
double rounded(double value) {
    // Keeps hundredths: 12.3456 becomes 1235 / 100, which is 12.35.
    return std::round(value * 100) / 100;
}

Point rounded(Point point) {
    return {rounded(point.x), rounded(point.y)};
}

Rect rounded(Rect rect) {
    return {rounded(rect.x), rounded(rect.y), rounded(rect.width), rounded(rect.height)};
}

Path ellipse(Point centre, Point radii) {
    // The length of a handle as a share of the radius, at which a cubic curve comes very close to
    // a quarter of a circle.
    constexpr double handle = 0.5523;
    const auto at = [&](Point unit) { return centre + Point{unit.x * radii.x, unit.y * radii.y}; };
    Path path{.start = at({1, 0})};
    for (Point from{1, 0}; path.curves.size() < 4;) {
        // A quarter turn: from (1, 0) to (0, 1), (-1, 0), (0, -1) and back to the start, so four
        // curves close the ellipse.
        const Point to{-from.y, from.x};
        path.curves.push_back({at(from + to * handle), at(to + from * handle), at(to)});
        from = to;
    }
    return path;
}

// Reads a command letter and then its numbers, parted by spaces. L and C add to the latest path,
// so an M or O has to come before them. "M 4 12 L 20 12" gives one path from (4, 12) with one
// curve to (20, 12).
std::vector<Path> parseOutline(std::string_view outline) {
    std::istringstream stream{std::string(outline)};
    const auto point = [&] {
        Point read;
        stream >> read.x >> read.y;
        return read;
    };

    std::vector<Path> paths;
    for (char command = 0; stream >> command;) {
        const Point first = point();
        if (command == 'M') paths.push_back({.start = first});
        if (command == 'O') paths.push_back(ellipse(first, point()));
        // With both controls on the end point, the curve is a straight line.
        if (command == 'L') paths.back().curves.push_back({first, first, first});
        // Braces evaluate from left to right, so the two calls read the second control and then
        // the end.
        if (command == 'C') paths.back().curves.push_back({first, point(), point()});
    }
    return paths;
}

double shareBefore(Align align) {
    if (align == Align::centre) return 0.5;
    return align == Align::left ? 0 : 1;
}

// Fills each line with as many words as fit. Runs of spaces and line breaks count as one space,
// and empty text gives no lines. A word wider than the width still gets a line of its own, which
// label then refuses.
std::vector<std::string> wrap(const std::string& text, const TextStyle& style, double width) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        if (!lines.empty() && textWidth(lines.back() + ' ' + word, style) <= width) {
            lines.back() += ' ' + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

SourceError tooLong(const Words& words) {
    return {words.where, '"' + words.text + "\" is too long for its place"};
}

}  // namespace

double textWidth(const std::string& text, const TextStyle& style) {
    return lettering::Line(text, style.size, style.weight).width();
}

Canvas& Canvas::fill(Rect rect, Color color, double radius) {
    return outline(rect, color, radius, 0);
}

// A stroke of 0 fills the shape, which is how fill and disc use this method.
Canvas& Canvas::outline(Rect rect, Color color, double radius, double stroke) {
    figures_.emplace_back(runtime::Box{rounded(rect), color, rounded(radius), stroke});
    return *this;
}

Canvas& Canvas::disc(Point centre, double radius, Color color) {
    return ring(centre, radius, color, 0);
}

Canvas& Canvas::ring(Point centre, double radius, Color color, double stroke) {
    // A circle is a square box whose corner radius is half its side.
    return outline(squareAround(centre, radius), color, radius, stroke);
}

Canvas& Canvas::curve(Point start, Path::Curve curve, Color color, double stroke) {
    figures_.emplace_back(Path{rounded(start),
                               {{rounded(curve.control1), rounded(curve.control2), rounded(curve.end)}},
                               color,
                               stroke});
    return *this;
}

Canvas& Canvas::icon(const Icon& icon, Point centre, double size, Color color) {
    const double scale = size / 24;
    const double angle = icon.degreesTurned * std::numbers::pi / 180;
    // One grid unit along the turned icon's width; `down` is the same step a quarter turn on, so
    // the icon keeps its proportions. At size 12 the scale is 0.5, and without a turn the grid
    // point (18, 12) lands 3 to the right of the centre.
    const Point across = Point{std::cos(angle), std::sin(angle)} * scale;
    const Point down{-across.y, across.x};
    const auto placed = [&](Point p) { return rounded(centre + across * (p.x - 12) + down * (p.y - 12)); };

    for (const Icon::Shape& shape : icon.shapes) {
        for (const Path& path : parseOutline(shape.outline)) {
            Path drawn{.start = placed(path.start), .color = color, .stroke = rounded(shape.stroke * scale)};
            for (const Path::Curve& c : path.curves) {
                drawn.curves.push_back({placed(c.control1), placed(c.control2), placed(c.end)});
            }
            figures_.emplace_back(std::move(drawn));
        }
    }
    return *this;
}

double Canvas::text(const Words& words, const TextStyle& style, Point anchor, Align align) {
    const double width = textWidth(words.text, style);
    // Moves from the anchor to the left end of the baseline. A text 40 wide centred on x 100
    // starts at 80, and the baseline lies half a capital's height below the anchor.
    const Point origin = anchor + Point{-width * shareBefore(align), style.capHeight() / 2};
    figures_.emplace_back(
        runtime::Text{words.text, rounded(origin), rounded(width), style.size, style.weight, style.color});
    return width;
}

Canvas& Canvas::label(const Words& words, const TextStyle& style, Rect area, Align align) {
    const Point anchor{area.x + area.width * shareBefore(align), area.centre().y};
    // The text is already on the canvas when this throws, so the canvas should not be used after a
    // SourceError.
    if (text(words, style, anchor, align) > area.width) throw tooLong(words);
    return *this;
}

double Canvas::paragraph(const Words& words, const TextStyle& style, Rect area, Align align) {
    double y = area.y;
    for (const std::string& line : wrap(words.text, style, area.width)) {
        label({line, words.where}, style, {area.x, y, area.width, style.lineHeight()}, align);
        y += style.lineHeight();
    }
    // Checked after the last line, with its full line height counted. Three lines of 10 in an area
    // 25 high end at 30 and throw; ending exactly on the bottom edge is allowed.
    if (y > area.bottom()) throw tooLong(words);
    return y;
}

}  // namespace authoring

/*
 * Decides whether a movie is within the limits of the runtime, and throws BadMovie at the first
 * value that is not. The movie's own rate and size come first, then the symbols in list order,
 * then text area and notes; checkNotes divides by the rate and reads the root, so it depends on
 * the earlier steps. Each symbol yields an Extent that later symbols add to their own, so the size
 * of the whole tree is known before any clip is built.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/movie.h"

namespace runtime {
namespace {

constexpr double maxDistance = 10'000;
constexpr double maxStageSide = 2'000;
constexpr Frame maxFrames = 65'535;
constexpr int maxDepth = 16;
// Limits the expanded tree, where a symbol placed ten times counts ten times, and also the number
// of notes.
constexpr std::size_t maxElements = 20'000;
constexpr std::size_t maxAnimations = 32;
constexpr std::size_t maxTextBytes = 400;
constexpr double maxTextArea = 4'000'000;

void require(bool condition, const char* reason) {
    if (!condition) throw BadMovie(reason);
}

void requireWithin(double value, double low, double high, const char* what) {
    // Written as what must hold, so that NaN, which fails every comparison, is rejected. Asking
    // whether the value is below low or above high would let it through.
    const bool within = value >= low && value <= high;
    if (!within) throw BadMovie(std::string(what) + " out of range: " + std::to_string(value));
}

void check(Point point) {
    requireWithin(point.x, -maxDistance, maxDistance, "x");
    requireWithin(point.y, -maxDistance, maxDistance, "y");
}

void check(const Rect& rect) {
    // Position and extent are limited separately, so the far edge may lie at up to twice
    // maxDistance.
    check(rect.topLeft());
    requireWithin(rect.width, 0, maxDistance, "width");
    requireWithin(rect.height, 0, maxDistance, "height");
}

void check(FrameSpan span, FrameSpan within) {
    requireWithin(span.first, within.first, within.last, "first frame");
    // Measured from the span's own start, which rules out reversed spans: within 1 to 10, the span
    // 4 to 4 passes and 5 to 4 fails.
    requireWithin(span.last, span.first, within.last, "last frame");
}

void checkStroke(double width) {
    requireWithin(width, 0, 100, "stroke");
}

void check(const Box& box) {
    check(box.rect);
    requireWithin(box.radius, 0, maxDistance, "radius");
    checkStroke(box.stroke);
}

void check(const Path& path) {
    check(path.start);
    require(path.curves.size() <= 200, "a path is too long");
    for (const Path::Curve& curve : path.curves) {
        for (const Point point : {curve.control1, curve.control2, curve.end}) check(point);
    }
    checkStroke(path.stroke);
}

void check(const Text& text) {
    require(text.characters.size() <= maxTextBytes, "a text is too long");
    // Taken as unsigned, since the bytes of a non-ASCII UTF-8 character would be negative, and so
    // below a space, where char is signed.
    require(std::ranges::none_of(text.characters, [](unsigned char c) { return c < ' '; }),
            "a text holds a control character");
    check(text.origin);
    requireWithin(text.width, 0, maxStageSide, "text width");
    requireWithin(text.size, 4, 200, "text size");
    requireWithin(text.weight, 100, 900, "text weight");
}

void check(const Scrolling& scrolling) {
    check(scrolling.viewport);
    // ScrollPane divides by the content travel, so it may not be 0. The thumb travel may: grab
    // then leaves the thumb alone.
    requireWithin(scrolling.contentTravel, 1, maxDistance, "content travel");
    requireWithin(scrolling.thumbTravel, 0, maxDistance, "thumb travel");
}

void check(const Placement& placement, FrameSpan parentFrames, const Symbol& symbol) {
    check(placement.life, parentFrames);
    for (const Pose& pose : placement.poses) {
        // Poses must fall within the placement's life, not merely within the parent's frames.
        check(pose.frames, placement.life);
        check(pose.at);
        if (pose.slideTo) check(*pose.slideTo);
        if (pose.showFrame) {
            require(symbol.className.empty(), "a pose moves a clip that has scripts of its own");
            // The frame is one of the placed symbol's, not of the parent's.
            requireWithin(*pose.showFrame, 1, symbol.frameCount, "shown frame");
        }
    }
}

/// What a symbol comes to with everything inside it: a small file can describe a huge tree.
struct Extent {
    // A symbol that places nothing has depth 1, and each level of placement adds one.
    int depth = 1;
    // Starts with the clip itself.
    std::size_t elements = 1;
    std::size_t animations = 0;
};

/// Whether the placed clip plays on by itself, with no script or pose to hold it.
bool isAnimation(const Placement& placement, const Symbol& symbol) {
    const auto holds = [](const Pose& pose) { return pose.showFrame.has_value(); };
    // With no poses, all_of is true and the clip does not count, which matches takePose: a clip
    // without a pose is not started. One pose that shows no fixed frame is enough to count it.
    return symbol.className.empty() && symbol.frameCount > 1 && !std::ranges::all_of(placement.poses, holds);
}

Extent checkSymbol(const Symbol& symbol, const Movie& movie, const std::vector<Extent>& earlier) {
    requireWithin(symbol.frameCount, 1, maxFrames, "frame count");
    const FrameSpan frames{1, symbol.frameCount};
    if (symbol.scrolling) {
        require(symbol.className.empty(), "a scroll pane has a class");
        require(symbol.frameCount == 1, "a scroll pane has several frames");
        check(*symbol.scrolling);
    }

    Extent extent;
    for (const Drawing& drawing : symbol.drawings) {
        check(drawing.frames, frames);
        for (const Figure& figure : drawing.figures) {
            std::visit([](const auto& shape) { check(shape); }, figure);
        }
        extent.elements += 1 + drawing.figures.size();
    }
    for (const Placement& placement : symbol.placements) {
        // The size of earlier is this symbol's own index, so symbol 3 may place 0, 1 and 2 but
        // neither itself nor a later one. That rules out cycles, and it keeps both lookups below
        // in range.
        require(placement.symbol < earlier.size(), "a placement refers to no earlier symbol");
        const Symbol& placed = movie.symbols[placement.symbol];
        const Extent& inside = earlier[placement.symbol];
        check(placement, frames, placed);
        extent.depth = std::max(extent.depth, inside.depth + 1);
        // Placing a symbol of 5 elements twice, with one pose each time, adds 12.
        extent.elements += inside.elements + placement.poses.size();
        extent.animations += inside.animations + (isAnimation(placement, placed) ? 1 : 0);
    }
    // Tested for each symbol, not just the root, so totals that double from symbol to symbol are
    // stopped long before they could overflow.
    require(extent.depth <= maxDepth, "clips are nested too deeply");
    require(extent.elements <= maxElements, "too many clips and figures");
    require(extent.animations <= maxAnimations, "too many clips play at once");
    return extent;
}

/// A painter keeps a picture of each text.
void checkTextArea(const Movie& movie) {
    double area = 0;
    for (const Symbol& symbol : movie.symbols) {
        for (const Drawing& drawing : symbol.drawings) {
            for (const Figure& figure : drawing.figures) {
                // Counts a text once however often its symbol is placed: width 200 at size 20 adds
                // 4,000.
                if (const auto* text = std::get_if<Text>(&figure)) area += text->width * text->size;
            }
        }
    }
    require(area <= maxTextArea, "too much text");
}

void checkNotes(const Movie& movie) {
    require(movie.notes.size() <= maxElements, "too many notes");
    // Clip::soundNotes finds its first note by binary search, which needs this order.
    require(std::ranges::is_sorted(movie.notes, {}, &Note::frame), "the notes are out of order");
    for (const Note& note : movie.notes) {
        // The last frame lasts until the position after it: in a movie of 10 frames, frame 10 runs
        // up to 11.
        requireWithin(note.frame, 1, movie.root().frameCount + 1, "note frame");
        // The length is in frames and the limit in seconds: 48 frames at rate 24 count as 2.
        requireWithin(note.length / movie.rate, 0, Note::longest, "note length");
        requireWithin(static_cast<int>(note.instrument), 0, static_cast<int>(Instrument::drums),
                      "instrument");
        requireWithin(note.key, 0, 127, "key");
        requireWithin(note.velocity, 1, 127, "velocity");
    }
}

}  // namespace

void checkMovie(const Movie& movie) {
    requireWithin(movie.rate, 1, 240, "frame rate");
    requireWithin(movie.size.width, 1, maxStageSide, "movie width");
    requireWithin(movie.size.height, 1, maxStageSide, "movie height");
    require(!movie.symbols.empty(), "no symbols");

    std::vector<Extent> extents;
    // The list grows only after each check, so a symbol sees the extents of those before it and no
    // others.
    for (const Symbol& symbol : movie.symbols) extents.push_back(checkSymbol(symbol, movie, extents));
    checkTextArea(movie);
    checkNotes(movie);
}

}  // namespace runtime

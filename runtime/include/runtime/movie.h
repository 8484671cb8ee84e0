#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

// What a movie file holds: data only. Code is attached by class name when the movie is loaded.
namespace runtime {

/// A position on a timeline, counted from 1.
using Frame = int;
using Seconds = double;

struct FrameSpan {
    Frame first = 1;
    Frame last = 1;

    constexpr bool contains(Frame frame) const { return first <= frame && frame <= last; }
    constexpr int length() const { return last - first + 1; }
};

/// 0xRRGGBBAA.
using Color = std::uint32_t;

/// A rectangle, perhaps with round corners. A wholly transparent one still takes taps.
struct Box {
    Rect rect;
    Color color = 0;
    double radius = 0;
    double stroke = 0;  ///< The width of the outline; 0 fills the shape.
};

/// A chain of cubic curves.
struct Path {
    struct Curve {
        Point control1;
        Point control2;
        Point end;
    };

    Point start;
    std::vector<Curve> curves;
    Color color = 0;
    double stroke = 0;  ///< The width of the line; 0 fills the shape.
};

/// One line, already measured and placed.
struct Text {
    std::string characters;
    Point origin;  ///< The left end of the baseline.
    double width = 0;
    double size = 0;
    int weight = 400;
    Color color = 0;
};

using Figure = std::variant<Box, Path, Text>;

/// The area in which a figure is drawn and takes taps.
Rect boundsOf(const Figure& figure);

/// Figures that a symbol shows on some of its frames, under all of its clips.
struct Drawing {
    FrameSpan frames;
    std::vector<Figure> figures;
};

/// How a placed clip is shown on some frames of its parent.
struct Pose {
    FrameSpan frames;
    Point at;
    std::optional<Point> slideTo;    ///< Reached, at a steady speed, as the last frame ends.
    std::optional<Frame> showFrame;  ///< Holds the clip, which must have no class, on this frame.
};

/// An index into `Movie::symbols`.
using SymbolId = std::size_t;

/// One instance of a symbol. It exists throughout `life`, and shows only where it has a pose.
struct Placement {
    std::string name;
    SymbolId symbol = 0;
    FrameSpan life;
    std::vector<Pose> poses;
};

/// Makes a symbol a scroll pane.
struct Scrolling {
    static constexpr std::string_view contentName = "content";
    static constexpr std::string_view thumbName = "thumb";

    Rect viewport;
    double contentTravel = 0;  ///< How far up the content has moved at the end.
    double thumbTravel = 0;    ///< How far down the thumb has moved by then.
};

struct Symbol {
    std::string className;  ///< Empty for a clip without code.
    Frame frameCount = 1;
    std::vector<Drawing> drawings;      ///< Lowest first.
    std::vector<Placement> placements;  ///< Lowest first.
    std::optional<Scrolling> scrolling;
};

enum class Instrument { guitar, mutedGuitar, bass, drums };

struct Note {
    static constexpr Seconds longest = 60;

    double frame = 1;   ///< Of the root; fractions count.
    double length = 0;  ///< In frames.
    Instrument instrument = Instrument::guitar;
    int key = 0;  ///< General MIDI numbering, for pitches and for drums.
    int velocity = 0;
};

struct Movie {
    double rate = 30;  ///< Frames a second.
    Size size;
    Color background = 0;  ///< Of the stage, if this is the first movie on it.
    /// A symbol places only those before it, so none can contain itself. The last is the root.
    std::vector<Symbol> symbols;
    std::vector<Note> notes;  ///< In order of their frames.

    const Symbol& root() const { return symbols.back(); }
};

/// Why a movie cannot be loaded.
class BadMovie : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws BadMovie unless every reference holds and every number and size is within reason.
void checkMovie(const Movie& movie);

}  // namespace runtime

/*
 * Draws one bar of tablature, and chord names with their sharps and flats as icons. Each string is
 * drawn from left to right, its line broken around the frets, and then come the bar lines, the
 * rhythm and the ties. This relies on strokes in order of time, and on the notes of a grip running
 * from the top string down. Frets too close to read apart end in a SourceError that names the
 * bar's place in the source.
 */
#include "drawing/tablature.h"

#include <algorithm>
#include <string>

#include "drawing/icons.h"
#include "drawing/rhythm.h"

namespace authoring {
namespace {

/// Two frets on one string that stand closer than this read as one number.
constexpr double leastGap = 4;

/// Returns the width of what it drew. A tied note is pale, as it is not picked.
double drawFret(Canvas& canvas, const Staff& staff, const StringNote& note, Point centre, bool tied) {
    if (!note.fret) {
        canvas.icon(icons::deadNote, centre, staff.digitSize, theme::ink);
        // An icon has no measured text width, so this share of the digit size stands for it in the
        // spacing.
        return 0.55 * staff.digitSize;
    }
    const TextStyle style{staff.digitSize, tied ? theme::regular : theme::semibold,
                          tied ? theme::pencil : theme::ink};
    return canvas.text(std::to_string(*note.fret), style, centre, Align::centre);
}

/// Draws the string's line too, broken around each fret.
void drawString(Canvas& canvas, const Staff& staff, const Bar& bar, int string) {
    constexpr double clearance = 1.5;
    const double y = staff.yOf(string);
    const auto line = [&](double from, double to) {
        // With the clearance taken off both sides, frets need more than 6 between them before a
        // piece of line is drawn.
        if (to - from > 2 * clearance) canvas.fill({from, y - 0.45, to - from, 0.9}, theme::rule);
    };

    // Starts one clearance before the bar line, so that the first piece of line begins exactly on
    // it.
    double taken = staff.lines.x - clearance;
    for (const Stroke& stroke : bar.strokes) {
        const auto note = std::ranges::find(stroke.notes, string, &StringNote::string);
        if (note == stroke.notes.end()) continue;

        const double x = staff.xOf(stroke);
        const double halfWidth = drawFret(canvas, staff, *note, {x, y}, stroke.tied) / 2;
        // Two numbers 6 wide at x 100 and 109 leave 106 - 103 = 3 between them and are refused; at
        // 110 the gap is 4 and passes.
        if (x - halfWidth - taken < leastGap) {
            throw SourceError(bar.where,
                              "the frets on string " + std::to_string(string) + " would run together");
        }
        line(taken + clearance, x - halfWidth - clearance);
        taken = x + halfWidth;
    }
    // A string without notes comes straight here and gets one unbroken line.
    line(taken + clearance, staff.lines.right());
}

/// One arc for a whole grip: over it, or under it if it reaches the top string. At a bar line it is
/// cut off at its peak.
void drawTie(Canvas& canvas, const Staff& staff, const Stroke& held, double from, double to) {
    // The first note is the highest on the staff. If it is on string 1 the arc goes below the
    // grip's last note instead.
    const bool under = held.notes.front().string == 1;
    const double outwards = under ? 1 : -1;
    const double foot = staff.yOf(under ? held.notes.back().string : held.notes.front().string) +
                        outwards * 0.52 * staff.digitSize;
    const double peak = foot + outwards * 4.5;

    // Exact comparison works because drawTablature passes the edges of the staff unchanged. An arc
    // from the previous bar starts at its peak on the bar line, so only its falling half is seen
    // here; elsewhere the arc starts 2 inside the stroke.
    const Point start = from == staff.lines.x ? Point{from, peak} : Point{from + 2, foot};
    const Point end = to == staff.lines.right() ? Point{to, peak} : Point{to - 2, foot};
    // Short arcs get shorter handles, so that the two cannot cross: a span of 24 gives 6, and from
    // 40 up it is 10.
    const double pull = std::min(10.0, (end.x - start.x) / 4);
    canvas.curve(start, {{start.x + pull, peak}, {end.x - pull, peak}, end}, theme::ink, 1.1);
}

double drawWithAccidentals(Canvas& canvas, std::string_view name, const TextStyle& style, Point left) {
    double x = left.x;
    while (!name.empty()) {
        // Without a further accidental the search gives npos, which min turns into the rest of the
        // name. "Bb" is drawn as the letter B and then a flat; every small b is taken for a flat.
        const std::size_t letters = std::min(name.find_first_of("#b"), name.size());
        if (letters > 0) {
            x += canvas.text(std::string(name.substr(0, letters)), style, {x, left.y});
        } else {
            const double width = 0.48 * style.size;
            canvas.icon(name.front() == '#' ? icons::sharp : icons::flat,
                        {x + width / 2, left.y - 0.08 * style.size}, 0.85 * style.size, style.color);
            x += width;
        }
        // An accidental has no letters before it, so at least one character has to go or the loop
        // would not end.
        name.remove_prefix(std::max<std::size_t>(letters, 1));
    }
    return x - left.x;
}

}  // namespace

void drawTablature(Canvas& canvas, const Staff& staff, const Bar& bar, bool tiedOn) {
    for (int string = 1; string <= stringCount; ++string) drawString(canvas, staff, bar, string);
    for (const double x : {staff.lines.x, staff.lines.right()}) {
        // Reaches 0.45 past the outer strings, half the thickness of their lines, to make square
        // corners.
        canvas.fill({x - 0.5, staff.lines.y - 0.45, 1, staff.lines.height + 0.9}, theme::pencil);
    }
    drawRhythm(canvas, staff, bar.strokes);

    // Starting from the bar line lets a tied first stroke take its arc from the previous bar.
    double previous = staff.lines.x;
    for (const Stroke& stroke : bar.strokes) {
        if (stroke.tied) drawTie(canvas, staff, stroke, previous, staff.xOf(stroke));
        previous = staff.xOf(stroke);
    }
    // `tiedOn` needs at least one stroke in the bar, whose last grip is held over the bar line.
    if (tiedOn) drawTie(canvas, staff, bar.strokes.back(), previous, staff.lines.right());
}

double drawChordName(Canvas& canvas, const Chord& chord, const TextStyle& style, double qualitySize,
                     Point left) {
    const double rootWidth = drawWithAccidentals(canvas, chord.rootName, style, left);
    const TextStyle small{qualitySize, style.weight, style.color};
    // Text is centred on its capitals, so smaller text has to move down to share a baseline. With
    // capitals of 10 and 6 it moves by 2, and both baselines lie 5 below left.y.
    const Point onSameBaseline{left.x + rootWidth, left.y + (style.capHeight() - small.capHeight()) / 2};
    return rootWidth + drawWithAccidentals(canvas, chord.quality, small, onSameBaseline);
}

}  // namespace authoring

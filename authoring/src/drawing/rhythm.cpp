/*
 * Draws the rhythm of one bar: rests on the staff, and stems, heads, dots, flags and beams below
 * it. drawRhythm goes through the strokes once, drawing rests and stems and sorting the notes
 * shorter than a quarter by beat. Each beat then gets flags if it holds one such note, or beams if
 * it holds more. The strokes have to be in order of time, since beams run from the first of a
 * group to the last.
 */
#include "drawing/rhythm.h"

#include <array>
#include <vector>

#include "drawing/icons.h"

namespace authoring {
namespace {

constexpr Color color = theme::blend(theme::ink, theme::paper, 0.2);
constexpr double stemWidth = 1;
constexpr double beamHeight = 2;
constexpr double beamPitch = 4;
constexpr double stubLength = 6;
constexpr double dotRadius = 1.7;

void drawRest(Canvas& canvas, const Staff& staff, const Stroke& rest) {
    const double size = 1.45 * staff.digitSize;
    const Icon* sign = &icons::sixteenthRest;
    double y = staff.lines.centre().y;
    if (rest.value() == eighth) sign = &icons::eighthRest;
    if (rest.value() == quarter) sign = &icons::quarterRest;
    // Half and whole rests belong to the third line; shorter ones stay in the middle of the staff,
    // between the third line and the fourth.
    if (rest.value() >= half) {
        sign = rest.value() == half ? &icons::halfRest : &icons::wholeRest;
        y = staff.yOf(3);
    }
    canvas.icon(*sign, {staff.xOf(rest), y}, size, theme::pencil);
    if (rest.isDotted()) canvas.disc({staff.xOf(rest) + 0.4 * size, y - 2.5}, dotRadius, theme::pencil);
}

void drawStem(Canvas& canvas, const Staff& staff, const Stroke& stroke) {
    constexpr double headSize = 10;
    const double x = staff.xOf(stroke);
    double top = staff.stemTop();
    // Half and whole notes have an open head, and the stem starts 6 lower to clear it. A whole
    // note has a head and no stem, and anything shorter than a half has a stem alone.
    if (stroke.value() >= half) {
        canvas.icon(icons::openHead, {x, top + 3.5}, headSize, color);
        top += 6;
    }
    if (stroke.value() < whole)
        canvas.fill({x - stemWidth / 2, top, stemWidth, staff.stemFoot() - top}, color);
    if (stroke.isDotted())
        canvas.disc({x + (stroke.value() < half ? 4.5 : 8), staff.stemTop() + 2.5}, dotRadius, color);
}

void drawBeam(Canvas& canvas, const Staff& staff, double from, double to, int level) {
    // Level 0 rests on the foot of the stems and level 1 lies 4 higher, so beams 2 thick have 2
    // between them.
    const double y = staff.stemFoot() - beamHeight - level * beamPitch;
    // Half a stem is added at each end, so that the beam covers the outer edges of its stems.
    canvas.fill({from - stemWidth / 2, y, to - from + stemWidth, beamHeight}, color);
}

void drawFlags(Canvas& canvas, const Staff& staff, const Stroke& stroke) {
    const int count = stroke.value() == sixteenth ? 2 : 1;
    for (int level = 0; level < count; ++level) {
        canvas.icon(icons::flag, {staff.xOf(stroke), staff.stemFoot() - level * beamPitch}, 20, color);
    }
}

/// Joins the short notes of one beat, over any rests between them.
void drawBeams(Canvas& canvas, const Staff& staff, const std::vector<const Stroke*>& group) {
    drawBeam(canvas, staff, staff.xOf(*group.front()), staff.xOf(*group.back()), 0);

    // True if a second beam runs from this note to the next: both are sixteenths and the next
    // starts as this one ends. A rest between them breaks the second beam but not the main one.
    // The size is tested first, to keep the last note from looking past the end.
    const auto joinsNext = [&](std::size_t i) {
        return i + 1 < group.size() && group[i]->length == sixteenth && group[i + 1]->length == sixteenth &&
               group[i]->end() == group[i + 1]->onset;
    };
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i]->length != sixteenth) continue;
        const double x = staff.xOf(*group[i]);
        if (joinsNext(i)) {
            // The last sixteenth of a run draws nothing, because the note before it has already
            // drawn the beam up to it.
            drawBeam(canvas, staff, x, staff.xOf(*group[i + 1]), 1);
        } else if (i == 0 || !joinsNext(i - 1)) {
            // A lone sixteenth has a stub, which stays over the main beam.
            const double from = i == 0 ? x : x - stubLength;
            drawBeam(canvas, staff, from, from + stubLength, 1);
        }
    }
}

}  // namespace

void drawRhythm(Canvas& canvas, const Staff& staff, std::span<const Stroke> strokes) {
    std::array<std::vector<const Stroke*>, beatsPerBar> shortNotes;
    for (const Stroke& stroke : strokes) {
        if (stroke.isRest()) {
            drawRest(canvas, staff, stroke);
            continue;
        }
        drawStem(canvas, staff, stroke);
        // Whole quarters before the onset give the beat, so a note halfway through the second beat
        // goes to group 1. An onset past the bar makes at() throw.
        if (stroke.length < quarter) shortNotes.at(stroke.onset / quarter).push_back(&stroke);
    }
    for (const auto& group : shortNotes) {
        if (group.size() == 1) drawFlags(canvas, staff, *group.front());
        if (group.size() > 1) drawBeams(canvas, staff, group);
    }
}

}  // namespace authoring

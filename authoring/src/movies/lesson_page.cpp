/*
 * Lays the bars of an exercise out in one or two columns on the lesson card and draws them as
 * numbered cells with a chord name and tablature. The constructor settles on one of three fixed
 * layouts and a digit size, and both drawings then take their geometry from cell(), so the notes
 * and the tap marks line up. The page keeps references to the exercise and the layout and copies
 * neither, so the exercise has to outlive it.
 */
#include "movies/lesson_page.h"

#include <algorithm>
#include <string>

#include "drawing/icons.h"
#include "drawing/tablature.h"

namespace authoring {

/// Positions are relative to a bar's cell.
struct LessonPage::Layout {
    int columns;
    Point staffAt;
    double stringPitch;
    double stemLength;
    double digitSize;
    Point numberAt;
    Point chordAt;
    double chordSize;
    double qualitySize;
    Point playMarkAt;
};

namespace {

using Layout = LessonPage::Layout;

constexpr Layout roomy{
    .columns = 2,
    .staffAt = {0, 44},
    .stringPitch = 17.5,
    .stemLength = 19,
    .digitSize = 14,
    .numberAt = {7, 21},
    .chordAt = {24, 20},
    .chordSize = 16,
    .qualitySize = 14,
    .playMarkAt = {178, 20},
};

constexpr Layout twelveBars{
    .columns = 2,
    .staffAt = {0, 27},
    .stringPitch = 12.8,
    .stemLength = 14,
    .digitSize = 13,
    .numberAt = {6, 11.5},
    .chordAt = {25, 11},
    .chordSize = 13,
    .qualitySize = 12,
    .playMarkAt = {180, 11},
};

constexpr Layout barToALine{
    .columns = 1,
    .staffAt = {52, 9},
    .stringPitch = 11.2,
    .stemLength = 13,
    .digitSize = 13,
    .numberAt = {5, 13},
    .chordAt = {4, 37},
    .chordSize = 15,
    .qualitySize = 10.5,
    .playMarkAt = {14, 63},
};

constexpr Rect printedArea = theme::lessonCard.grownBy(-4);

bool anyStroke(const Exercise& exercise, const auto& test) {
    return std::ranges::any_of(exercise.bars,
                               [&](const Bar& bar) { return std::ranges::any_of(bar.strokes, test); });
}

const Layout& layoutFor(const Exercise& exercise) {
    // Tested first, so a long exercise gets the tight layout however dense its notes are.
    if (exercise.bars.size() > 8) return twelveBars;
    // With swing, an onset between two beats already counts as dense; straight time allows eighths
    // before each bar gets a line of its own.
    const int grain = exercise.band->swung ? quarter : eighth;
    return anyStroke(exercise, [&](const Stroke& stroke) { return stroke.onset % grain != 0; }) ? barToALine
                                                                                                : roomy;
}

/// Frets that stand in a column need air between them.
double digitSizeFor(const Exercise& exercise, const Layout& layout) {
    const bool stacked = anyStroke(exercise, [](const Stroke& stroke) { return stroke.notes.size() > 1; });
    // Only the narrowest pitch bites: 1.08 * 11.2 gives 12.1 in place of 13, while 1.08 * 12.8 is
    // 13.8 and leaves 13 as it is.
    return stacked ? std::min(layout.digitSize, 1.08 * layout.stringPitch) : layout.digitSize;
}

/// Beside the staff, a long name shrinks until it fits.
void drawChord(Canvas& canvas, const Chord& chord, const Layout& layout, Point corner) {
    const auto draw = [&](Canvas& on, double scale) {
        return drawChordName(on, chord, {scale * layout.chordSize, theme::bold, theme::ink},
                             scale * layout.qualitySize, corner + layout.chordAt);
    };
    // The trial canvas is thrown away; it is there for the width that drawing at full size
    // returns. A name 60 wide in a room of 52 - 4 - 3 = 45 is drawn at 0.75.
    Canvas trial;
    const double room = layout.staffAt.x - layout.chordAt.x - 3;
    draw(canvas, layout.columns == 1 ? std::min(1.0, room / draw(trial, 1)) : 1);
}

}  // namespace

LessonPage::LessonPage(const Exercise& exercise)
    : exercise_(exercise), layout_(layoutFor(exercise)), digitSize_(digitSizeFor(exercise, layout_)) {}

Rect LessonPage::cell(int bar) const {
    // The bar count has to be a multiple of the columns, as the division drops a remainder. Eight
    // bars in two columns make four rows, and bar 5 lands in row 2, column 1.
    const int rows = static_cast<int>(exercise_.bars.size()) / layout_.columns;
    const int row = bar / layout_.columns;
    const double height = printedArea.height / rows;
    return column({printedArea.x, printedArea.y + row * height, printedArea.width, height},
                  bar % layout_.columns, layout_.columns, 0);
}

Staff LessonPage::staff(int bar) const {
    constexpr double edge = 4;
    const Rect area = cell(bar);
    // With two columns the staves meet at the cell border; only at the outer edges are the lines
    // held 4 inside the printed area.
    const double left = std::max(area.x + layout_.staffAt.x, printedArea.x + edge);
    const double right = std::min(area.right(), printedArea.right() - edge);
    return {
        .lines = {left, area.y + layout_.staffAt.y, right - left, layout_.stringPitch * (stringCount - 1)},
        .stemLength = layout_.stemLength,
        .digitSize = digitSize_,
        .swung = exercise_.band->swung};
}

Canvas LessonPage::music() const {
    Canvas canvas;
    const auto& bars = exercise_.bars;
    for (int i = 0; i < std::ssize(bars); ++i) {
        const Point corner = cell(i).topLeft();
        canvas.text(std::to_string(i + 1), theme::fine.in(theme::pencil), corner + layout_.numberAt);
        drawChord(canvas, bars[i].chord, layout_, corner);
        // The last argument tells whether the sound carries over into the next bar. Looking at
        // front() needs a stroke in every bar after the first.
        drawTablature(canvas, staff(i), bars[i],
                      i + 1 < std::ssize(bars) && bars[i + 1].strokes.front().tied);
    }
    return canvas;
}

Canvas LessonPage::invitation() const {
    Canvas canvas;
    for (int i = 0; i < std::ssize(exercise_.bars); ++i) {
        const Point mark = cell(i).topLeft() + layout_.playMarkAt;
        canvas.fill(cell(i).grownBy(-1.5), theme::blend(theme::paper, theme::glow, 0.55), 9)
            .disc(mark, 8, theme::rust)
            .icon(icons::play, mark, 10, theme::paper);
    }
    return canvas;
}

}  // namespace authoring

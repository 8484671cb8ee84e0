/*
 * Builds a lesson's movie from its frame table and its exercise. The table says on which frames
 * each section and bar plays; BeatGrid turns these frames into beats and back, and from them come
 * the bar lights, the count-in, the cursor's path and the frame rate. All pictures and buttons go
 * onto one root timeline, where the order of the calls in build() decides what covers what. The
 * notes are arranged with the same table and rate, so that sound and picture keep together.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "authoring/authoring.h"
#include "drawing/controls.h"
#include "drawing/icons.h"
#include "drawing/tablature.h"
#include "lesson_player/lesson_names.h"
#include "lesson_tables/lesson_tables.h"
#include "movies/lesson_page.h"
#include "movies/movie_builder.h"
#include "music/arrangement.h"
#include "music/beat_grid.h"

namespace authoring {
namespace {

using namespace lesson_player;

// Both ends belong to the span, so the loop frame counts as part of the section.
FrameSpan framesOf(const SectionFrames& section) {
    return {section.playTarget, section.loopFrame};
}

/// The frames on which a bar is lit. They follow the table, so that a tapped bar lights at once.
FrameSpan framesOfBar(const SectionFrames& section, int bar) {
    const BarFrames& bars = section.barFrames;
    // A bar ends one frame before the next begins, the last one before the loop frame. With bars
    // at 10 and 50, a loop target of 8 and a loop frame of 90, bar 0 is lit on 8 to 49 and bar 1
    // on 50 to 89. The loop target may come first, and bar 0 must be lit there too.
    return {bar == 0 ? std::min(bars[0], section.loopTarget) : bars[bar],
            (bar + 1 < bars.size() ? bars[bar + 1] : section.loopFrame) - 1};
}

// Frame 12 holds the positions from 12 up to, but not including, 13.
Frame frameHolding(double position) {
    return static_cast<Frame>(std::floor(position));
}

/// Without a section, the stop button's.
Rect transportArea(std::optional<SectionLetter> section) {
    constexpr int count = 5;
    // Sections a to d take columns 0 to 3, and the stop button takes column 4.
    return column(theme::transport, section ? alphabeticalIndex(*section) : count - 1, count, 5);
}

// A beat of -1 lights none of the numbers.
Canvas countInPicture(int currentBeat) {
    const Point centre = theme::lessonCard.centre();
    Canvas canvas;
    canvas.fill({centre.x - 124, centre.y - 36, 248, 72}, theme::night, 36);
    for (int beat = 0; beat < beatsPerBar; ++beat) {
        // Spreads the four numbers evenly about the centre, at -87, -29, 29 and 87.
        const Point at = centre + Point{(beat - 1.5) * 58, 0};
        if (beat == currentBeat) canvas.disc(at, 27, theme::amber);
        canvas.text(std::to_string(beat + 1),
                    theme::title.in(beat == currentBeat ? theme::night : theme::mist), at, Align::centre);
    }
    return canvas;
}

// Keeps references to the table and the exercise, which must outlive it. It is meant for a single
// build(), which adds to the members `root_` and `movie_`.
class LessonBuilder {
public:
    LessonBuilder(const LessonFrameTable& table, const Exercise& exercise)
        : table_(table), exercise_(exercise) {}

    runtime::Movie build() {
        drawHeader();
        root_.draw(Canvas().fill(theme::lessonCard, theme::paper, theme::cornerRadius));
        // The lights come before the music, so that the notes stay readable on top of the glow;
        // the count-in comes after it and covers it.
        for (const SectionFrames& section : table_.sections) drawBarLights(section);
        root_.draw(page_.music());
        for (const SectionFrames& section : table_.sections) {
            if (hasCountIn(section)) drawCountIn(section);
        }

        placeCursor();
        placeBarButtons();
        for (const SectionFrames& section : table_.sections) placePlayButton(section);
        placeTransportButton(stopButtonNames, std::nullopt, std::nullopt);

        runtime::Movie movie = movie_.finish(root_, rate_);
        movie.notes = arrange(exercise_, table_, rate_);
        return movie;
    }

private:
    /// Sections c and d are within a hair of a's tempo, and are given as that.
    int tempoOf(SectionLetter letter) const {
        if (letter != SectionLetter::b) return exercise_.tempo;
        // The movie has one rate, so a section with more frames per beat is slower. At 30 frames
        // per second, 30 frames per beat give 60 * 30 / 30 = 60 beats per minute.
        return static_cast<int>(std::lround(60 * rate_ / BeatGrid(table_.section(letter)).framesPerBeat()));
    }

    void drawHeader() {
        const double y = theme::header.centre().y;
        Canvas header;
        const double titleEnd = drawPageTitle(header, std::to_string(table_.lessonNumber));
        if (exercise_.band->swung) header.icon(icons::swing, {194, y - 2}, 20, theme::mist);
        drawChordName(header, exercise_.key, theme::detail, theme::detail.size, {240, y});
        header.text("4/4", theme::detail, {292, y});
        header.icon(icons::quarterNote, {346, y - 1}, 18, theme::mist);
        root_.draw(header);

        const auto drawTempo = [&](SectionLetter letter, FrameSpan frames) {
            Canvas tempo;
            tempo.text("= " + std::to_string(tempoOf(letter)), theme::detail, {355, y});
            root_.draw(tempo, frames);
        };
        // Section a's tempo stands from the rest frame until b begins, and so also for any other
        // section on those frames. The two spans must not overlap, or both numbers would show at
        // once.
        const FrameSpan slow = framesOf(table_.section(SectionLetter::b));
        drawTempo(SectionLetter::a, {restFrame, slow.first - 1});
        drawTempo(SectionLetter::b, slow);

        root_.draw(Canvas().icon(icons::hand, {titleEnd + 32, y}, 30, theme::amber),
                   only(table_.section(SectionLetter::d).playTarget));
    }

    void drawBarLights(const SectionFrames& section) {
        // A section without a count-in shows the invitation instead, on its first frame only.
        if (!hasCountIn(section)) root_.draw(page_.invitation(), only(section.playTarget));
        for (int bar = 0; bar < table_.barCount; ++bar) {
            FrameSpan frames = framesOfBar(section, bar);
            // While the band counts in, the light shows where to start.
            if (bar == 0 && hasCountIn(section)) frames.first = section.playTarget;
            root_.draw(Canvas().fill(page_.cell(bar), theme::glow, 10), frames);
        }
    }

    void drawCountIn(const SectionFrames& section) {
        const BeatGrid grid(section);
        const auto start = [&](int count) {
            // Counts lie before the section's beat 0: count 0 is beat -4 and count 3 is beat -1.
            return static_cast<Frame>(std::lround(grid.frameOf(count - beatsPerBar)));
        };
        // If the section starts before the first count, the unlit numbers fill the time. With a
        // play target of 100 and the first count on 104, they show on 100 to 103.
        if (start(0) > section.playTarget) root_.draw(countInPicture(-1), {section.playTarget, start(0) - 1});
        for (int count = 0; count < beatsPerBar; ++count) {
            // The last count stays until bar 0 is lit by the table, which need not be exactly a
            // beat later.
            const Frame end = count + 1 < beatsPerBar ? start(count + 1) : framesOfBar(section, 0).first;
            root_.draw(countInPicture(count), {start(count), end - 1});
        }
    }

    void placeCursor() {
        const Staff staff = page_.staff(0);
        const double overhang = staff.digitSize / 2;
        // The origin is the middle of the line at the height of the top string, where the poses
        // put it. It reaches half a digit above that string and down to the stems' foot. Its
        // length is taken from the first bar's staff and serves for all bars.
        const Rect line{-1.25, -overhang, 2.5, staff.stemFoot() - staff.lines.y + overhang};

        std::vector<Pose> poses;
        for (const SectionFrames& section : table_.sections) {
            Frame next = framesOfBar(section, 0).first;
            // Each bar starts on the frame after the one before it ended, so the poses neither
            // overlap nor leave a gap when the cursor lingers.
            for (int bar = 0; bar < table_.barCount; ++bar) next = sweepBar(poses, section, bar, next);
        }
        root_.place("cursor", movie_.add(Canvas().fill(line, theme::cursor, line.width / 2)), poses);
    }

    /// Adds the cursor's way through one bar from frame `first`. Returns the frame after it.
    Frame sweepBar(std::vector<Pose>& poses, const SectionFrames& section, int bar, Frame first) const {
        const BeatGrid grid(section);
        const Staff staff = page_.staff(bar);
        const auto placeOn = [&](Frame frame) {
            // The grid counts beats from the section's start, so the beats of the earlier bars are
            // taken off.
            return Point{staff.xAtBeat(grid.beatAt(frame) - bar * beatsPerBar), staff.lines.y};
        };

        // The light may move on before the bar's last note has sounded. The cursor waits for it.
        const double lastNote =
            grid.frameOf(bar * beatsPerBar + beatOf(exercise_.bars[bar].strokes.back().onset, staff.swung));
        // If the light ends on 49 and the last note falls at 51.6, the cursor stays in the bar
        // through 51 and the next bar starts with 52. It never leaves before the light does, nor
        // runs onto the loop frame.
        const Frame last =
            std::clamp(frameHolding(lastNote), framesOfBar(section, bar).last, section.loopFrame - 1);

        // It may also come on so early that the cursor would start outside the bar.
        Frame moving = first;
        while (placeOn(moving).x < staff.lines.x) ++moving;
        // Until the beat reaches the staff, the cursor waits at its left end.
        if (moving > first) poses.push_back({.frames = {first, moving - 1}, .at = staff.lines.topLeft()});
        // Slides towards the place for the frame after the last, so that the last frame still has
        // its own step.
        poses.push_back({.frames = {moving, last}, .at = placeOn(moving), .slideTo = placeOn(last + 1)});
        return last + 1;
    }

    /// Each section has its own buttons over the same bars, for as long as its play button is lit.
    void placeBarButtons() {
        for (int bar = 0; bar < table_.barCount; ++bar) {
            // One invisible area serves all sections; only the instance's name and frames differ.
            // Names count bars from 1.
            const SymbolId area = movie_.add(Canvas().fill(page_.cell(bar), theme::clear));
            for (const SectionFrames& section : table_.sections) {
                root_.place(barButtonName(bar + 1, section.letter), area, {{framesOf(section)}});
            }
        }
    }

    void placePlayButton(const SectionFrames& section) {
        // The other two sections run at nearly a's tempo, so their buttons show none.
        const bool showsTempo = section.letter == SectionLetter::a || section.letter == SectionLetter::b;
        const auto tempo = showsTempo ? std::optional(tempoOf(section.letter)) : std::nullopt;
        placeTransportButton(playButtonNames(section.letter), section.letter, tempo);

        Canvas lit;
        // Drawn after the idle face, which stands on every frame, and so covers it while the
        // section is active.
        drawTransportFace(lit, transportArea(section.letter), section.letter, Face::lit, tempo);
        root_.draw(lit, framesOf(section));
    }

    /// Only the root knows which section is active, so it draws the face; the clip covers that with
    /// a pressed one.
    void placeTransportButton(const TransportNames& names, std::optional<SectionLetter> section,
                              std::optional<int> tempo) {
        const Rect area = transportArea(section);
        Canvas idle;
        drawTransportFace(idle, area, section, Face::idle, tempo);
        root_.draw(idle);

        Canvas pressed;
        drawTransportFace(pressed, area, section, Face::pressed, tempo);
        // The clip shows its pressed face on one frame only. The invisible inner button takes the
        // taps over the whole face.
        root_.place("",
                    movie_.add(SymbolBuilder(actionFrame, names.className)
                                   .draw(pressed, only(pressFrame))
                                   .place(names.innerButton, movie_.add(Canvas().fill(area, theme::clear)))));
    }

    const LessonFrameTable& table_;
    const Exercise& exercise_;
    // Frames per second that make section a play at the exercise's tempo: 20 frames per beat at 90
    // beats per minute give 20 * 90 / 60 = 30. It reads the two references above, so they must be
    // declared first.
    const double rate_ = BeatGrid(table_.section(SectionLetter::a)).framesPerBeat() * exercise_.tempo / 60;
    const LessonPage page_{exercise_};
    MovieBuilder movie_;
    // The timeline ends with section b's loop frame, so no other section may reach beyond it.
    SymbolBuilder root_{table_.section(SectionLetter::b).loopFrame, lessonTimelineClass};
};

}  // namespace

runtime::Movie lessonMovie(int lessonNumber, const Source& source) {
    const LessonFrameTable& table = lesson_tables::tableOf(lessonNumber);
    // The table's bar count goes into the parsing, since the builder looks up a bar of the
    // exercise for each bar of the table.
    const Exercise exercise = parseExercise(source, table.barCount);
    return LessonBuilder(table, exercise).build();
}

}  // namespace authoring

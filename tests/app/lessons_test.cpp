// All seventy real lessons, note by note and without the synthesiser.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "app/app.h"
#include "lesson_player/lesson_code.h"
#include "lesson_player/lesson_names.h"
#include "lesson_tables/lesson_tables.h"
#include "runtime/movie_instance.h"
#include "support/clips.h"

namespace {

using namespace lesson_player;
using namespace runtime;

class EveryLesson : public testing::TestWithParam<int>, private SoundOutput {
protected:
    void tap(std::string_view name) { stage.tap(support::shown(root, name).bounds().centre()); }
    void passFrames(double count) { stage.advance(count / movie.rate); }

    static double framesPerBeat(const SectionFrames& section) {
        return (section.loopFrame - section.loopTarget) / (4.0 * section.barFrames.size());
    }

    /// The earliest that bar 1 can start with no bar's frame after its downbeat.
    static double firstDownbeat(const SectionFrames& section) {
        double downbeat = section.loopTarget;
        for (int bar = 0; bar < section.barFrames.size(); ++bar) {
            downbeat = std::max(downbeat, section.barFrames[bar] - 4 * bar * framesPerBeat(section));
        }
        return downbeat;
    }

    bool drumWasHeardOn(double frame) const {
        return std::ranges::any_of(heard, [&](const Note& note) {
            return note.instrument == Instrument::drums && std::abs(note.frame - frame) < 0.002;
        });
    }

    void expectEveryBeat(const SectionFrames& section) {
        const double beat = framesPerBeat(section);
        const auto expectBeatsFrom = [&](int first) {
            for (int i = first; i < 4 * table.barCount; ++i) {
                EXPECT_TRUE(drumWasHeardOn(firstDownbeat(section) + i * beat)) << "beat " << i;
            }
        };
        heard.clear();
        tap(playButtonNames(section.letter).innerButton);
        passFrames(1);
        const bool waits = section.playMode == PlayMode::stop;
        if (waits) tap(barButtonName(1, section.letter));
        passFrames(section.loopFrame - root.currentFrame() - 0.5);
        expectBeatsFrom(waits ? 0 : -4);

        heard.clear();
        passFrames(section.loopFrame - section.loopTarget);
        expectBeatsFrom(0);
        EXPECT_FALSE(drumWasHeardOn(firstDownbeat(section) - beat)) << "the count-in repeats";
    }

    void expectEveryTappedDownbeat(const SectionFrames& section) {
        for (int bar = 0; bar < table.barCount; ++bar) {
            heard.clear();
            tap(barButtonName(bar + 1, section.letter));
            passFrames(0.75 * framesPerBeat(section));
            EXPECT_TRUE(drumWasHeardOn(firstDownbeat(section) + 4 * bar * framesPerBeat(section)))
                << "bar " << bar + 1;
        }
    }

    void expectCursorOnEveryNote() {
        std::vector<Point> marks;
        for (const SceneItem& item : stage.scene()) {
            if (!std::holds_alternative<Box>(*item.figure)) marks.push_back(item.bounds().centre());
        }
        for (const Note& note : movie.notes) {
            if (note.instrument != Instrument::guitar && note.instrument != Instrument::mutedGuitar) continue;
            root.goToAndPlay(static_cast<Frame>(note.frame));
            passFrames(note.frame - std::floor(note.frame));
            const Rect cursor = root.findChild("cursor")->bounds();
            const auto isUnder = [&](Point mark) {
                return std::abs(mark.x - cursor.centre().x) < 0.2 && cursor.contains(mark);
            };
            ASSERT_TRUE(std::ranges::any_of(marks, isUnder)) << "on frame " << note.frame;
        }
    }

    const LessonFrameTable& table = lesson_tables::tableOf(GetParam());
    std::vector<Note> heard;
    Stage stage{moviesIn(app::programFolder()), [this](std::string_view) { return lessonCode(table); },
                *this};
    Clip& root = stage.open(lesson_tables::moviePathOf(GetParam()));
    const Movie& movie = root.rootedMovie()->data();

private:
    void play(SoundSource /*source*/, const Note& note, Seconds /*duration*/) override {
        heard.push_back(note);
    }
    void stop(SoundSource /*source*/) override {}
    void stopAll() override {}
};

TEST_P(EveryLesson, KeepsItsBeatAndItsCursorInStep) {
    for (const SectionFrames& section : table.sections) {
        SCOPED_TRACE(static_cast<char>(section.letter));
        expectEveryBeat(section);
        expectEveryTappedDownbeat(section);
    }
    expectCursorOnEveryNote();
}

INSTANTIATE_TEST_SUITE_P(, EveryLesson, testing::Range(1, lesson_tables::lessonCount + 1),
                         testing::PrintToStringParamName());

}  // namespace

/*
 * Runs the lesson code against a sketched movie and checks where the root clip goes when buttons
 * are tapped. lessonMovie() builds the movie from the same frame table that the code gets, Lesson
 * opens it on a test stage, and the tests tap, pass frames and compare the root's state and the
 * log. A transport button moves the root one frame after the tap, while an armed bar button moves
 * it at once.
 */
#include <gmock/gmock.h>

#include "lesson_player/lesson_code.h"
#include "lesson_player/lesson_names.h"
#include "lesson_tables/lesson_tables.h"
#include "support/test_stage.h"

namespace {

using namespace lesson_player;
using namespace support;
using enum SectionLetter;
using testing::ElementsAre;
using testing::IsEmpty;

/// Shows every button on every frame, so that any of them can be tapped in any state.
runtime::Movie lessonMovie(const LessonFrameTable& table) {
    Sketch sketch;
    std::vector<std::string> bars;
    std::vector<TransportNames> transport{stopButtonNames};
    for (const SectionFrames& section : table.sections) {
        for (int bar = 1; bar <= table.barCount; ++bar) bars.push_back(barButtonName(bar, section.letter));
        transport.push_back(playButtonNames(section.letter));
    }
    // The timeline ends on section b's loopFrame, so no other section may need a later frame.
    auto root = sketch.withButtons(lessonTimelineClass, table.section(b).loopFrame, bars);
    for (const TransportNames& names : transport) {
        const auto button =
            sketch.withButtons(names.className, actionFrame, {std::string(names.innerButton)});
        root.placements.push_back(place("", sketch.add(button), {1, root.frameCount}));
    }
    return sketch.finish(root);
}

struct State {
    Frame frame;
    bool playing;

    bool operator==(const State&) const = default;
    friend std::ostream& operator<<(std::ostream& out, State state) {
        return out << (state.playing ? "playing " : "stopped on ") << state.frame;
    }
};

State playing(Frame frame) {
    return {frame, true};
}
State stoppedOn(Frame frame) {
    return {frame, false};
}

class Lesson : public TestStage {
public:
    explicit Lesson(int number) : table(lesson_tables::tableOf(number)) {
        movies["lesson"] = lessonMovie(table);
        code["lesson"] = lessonCode(table);
        // The movie and its code have to be registered under this name before it is opened.
        root = &stage.open("lesson");
    }

    State state() const { return {root->currentFrame(), root->isPlaying()}; }
    void press(std::string_view button) {
        tap(button);
        passFrames(1);
    }

    const LessonFrameTable& table;
    runtime::Clip* root;
};

void walkThrough(Lesson& lesson, const SectionFrames& section) {
    const State before = lesson.state();
    lesson.tap(playButtonNames(section.letter).innerButton);
    // Nothing moves at the tap itself; the jump comes with the next frame. Section d leaves the
    // sounds alone and stops on its playTarget, where the others play on.
    EXPECT_EQ(lesson.state(), before);
    EXPECT_EQ(lesson.takeLog(), section.letter == d ? Log{} : Log{"stop all sounds"});
    lesson.passFrames(1);
    EXPECT_EQ(lesson.state(), (State{section.playTarget, section.letter != d}));
    lesson.passFrames(section.armingFrame - section.playTarget);

    for (int bar = 1; bar <= lesson.table.barCount; ++bar) {
        lesson.tap(barButtonName(bar, section.letter));
        EXPECT_EQ(lesson.state(), playing(section.barFrames[bar - 1]));
    }
    // From the last bar's frame the root plays up to the frame before loopFrame. The next step
    // lands on loopTarget, so loopFrame itself is never seen.
    lesson.passFrames(section.loopFrame - 1 - lesson.root->currentFrame());
    EXPECT_EQ(lesson.state(), playing(section.loopFrame - 1));
    lesson.passFrames(1);
    EXPECT_EQ(lesson.state(), playing(section.loopTarget));
    EXPECT_THAT(lesson.takeLog(), IsEmpty());
}

TEST(Lesson, EverySectionOfEveryLessonStartsSeeksAndLoops) {
    for (int number = 1; number <= lesson_tables::lessonCount; ++number) {
        Lesson lesson(number);
        lesson.passFrames(5);
        EXPECT_EQ(lesson.state(), stoppedOn(restFrame));
        for (const SectionFrames& section : lesson.table.sections) {
            SCOPED_TRACE(std::to_string(number) + static_cast<char>(section.letter));
            walkThrough(lesson, section);
        }
    }
}

TEST(Lesson, BarsAnswerFromTheirArmingFrameOnForGood) {
    Lesson lesson(16);
    lesson.tap("compas3_blues1b");
    EXPECT_EQ(lesson.state(), stoppedOn(restFrame));

    lesson.press("button_play_blues_b");
    lesson.passFrames(4);
    lesson.tap("compas3_blues1b");
    // Section b starts on 1560, and four frames later its bars are still deaf: the root is merely
    // playing on at 1564. After one frame more they answer, even once the lesson has been stopped.
    EXPECT_EQ(lesson.state(), playing(1564));
    lesson.passFrames(1);

    lesson.press("button_stop_blues");
    lesson.tap("compas3_blues1b");
    EXPECT_EQ(lesson.state(), playing(1786));

    lesson.root->goToAndStop(parkFrame);
    lesson.tap("compas1_blues1c");
    // Section c has not been played, so its bars stay deaf. Bar 8 of section b still answers
    // below, although section a is the one playing.
    EXPECT_EQ(lesson.state(), stoppedOn(parkFrame));
    lesson.press("button_play_blues_a");
    lesson.tap("compas8_blues1b");
    EXPECT_EQ(lesson.state(), playing(2146));
}

TEST(Lesson, StopSilencesAtTheTapAndRewindsOneFrameLater) {
    Lesson lesson(12);
    lesson.press("button_play_blues_a");
    lesson.takeLog();

    lesson.tap("button_stop_blues");
    EXPECT_THAT(lesson.takeLog(), ElementsAre("stop all sounds"));
    EXPECT_EQ(lesson.shown("CLIPPARARA_25").currentFrame(), pressFrame);
    // The sounds stop and the button goes down at the tap, but the root is still on section a's
    // playTarget until the next frame.
    EXPECT_EQ(lesson.state(), playing(25));

    lesson.passFrames(1);
    EXPECT_EQ(lesson.shown("CLIPPARARA_25").currentFrame(), idleFrame);
    EXPECT_EQ(lesson.state(), stoppedOn(restFrame));
}

TEST(Lesson, OfTapsWithinOneFrameTheLastDecides) {
    Lesson lesson(12);
    lesson.tap("button_play_blues_c");
    lesson.passFrames(0.6);
    lesson.tap("button_play_blues_c");
    lesson.passFrames(0.6);
    // The second tap starts the one-frame wait anew: 1.2 frames after the first tap nothing has
    // moved, and the jump comes by 0.6 + 1 = 1.6.
    EXPECT_EQ(lesson.state(), stoppedOn(restFrame));
    lesson.passFrames(0.4);
    EXPECT_EQ(lesson.state(), playing(525));

    lesson.tap("button_play_blues_d");
    lesson.press("button_play_blues_a");
    EXPECT_EQ(lesson.state(), playing(25));
}

TEST(Lesson, HiddenBetweenATapAndItsActionItStaysParked) {
    Lesson lesson(12);
    lesson.tap("button_play_blues_a");
    lesson.tap("button_stop_blues");
    // This reference keeps the root alive once the display lets go of it, so that it can still be
    // parked and asked for its state.
    const auto keptByItsLoader = lesson.root->shared_from_this();
    lesson.stage.display().removeChild(*lesson.root);
    lesson.root->goToAndStop(parkFrame);
    lesson.passFrames(3);
    EXPECT_EQ(lesson.state(), stoppedOn(parkFrame));
}

TEST(Lesson, AMovieWithoutOneOfItsBarsOrFramesDoesNotLoad) {
    Lesson lesson(25);
    lesson.code["lesson"] = lessonCode(lesson_tables::tableOf(30));
    EXPECT_THROW(lesson.stage.instantiate("lesson"), runtime::BadMovie);

    // The right code is put back first, so that the second throw can come only from the missing
    // bar. symbols.back() is the root, which lessonMovie() finishes with.
    lesson.code["lesson"] = lessonCode(lesson.table);
    std::erase_if(lesson.movies["lesson"].symbols.back().placements,
                  [](const auto& placement) { return placement.name == "compas12_blues1b"; });
    EXPECT_THROW(lesson.stage.instantiate("lesson"), runtime::BadMovie);
}

}  // namespace

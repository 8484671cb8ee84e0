// What the whole app sounds like, measured on its samples.

#include <cmath>

#include <gtest/gtest.h>

#include "lesson_player/lesson_names.h"
#include "lesson_tables/lesson_tables.h"
#include "runtime/movie_instance.h"
#include "support/listening.h"
#include "walk/simulation.h"

namespace {

using namespace lesson_player;
using enum SectionLetter;
using support::peakOf;
using support::samplesIn;
using walk::Sound;

/// Where, within 25 ms of a time, the treble rises most steeply: the attack of a drum.
double attackNear(const Sound& sound, double time) {
    // Sums the squared fourth difference of the left channel. The weights 1, -4, 6, -4, 1 cancel
    // any smooth curve up to a cubic, so low notes add little and sharp clicks add much. It reads
    // two samples beyond either end of the range. Starting at 1 rather than 0 keeps the later
    // division defined in silence.
    const auto treble = [&](std::size_t from, std::size_t count) {
        double energy = 1;
        for (std::size_t i = from; i < from + count; ++i) {
            const double bend = sound[i + 2].left - 4 * sound[i + 1].left + 6 * sound[i].left -
                                4 * sound[i - 1].left + sound[i - 2].left;
            energy += bend * bend;
        }
        return energy;
    };
    // Looking back over more than the period of the lowest string keeps its buzz from counting.
    constexpr std::size_t ahead = samplesIn(0.003);
    constexpr std::size_t behind = samplesIn(0.015);
    std::pair<double, std::size_t> steepest;
    // The index is unsigned and the look-back subtracts 15 ms more, so the time must lie a little
    // over 40 ms into the sound. Equal ratios go to the later position, as pairs compare by their
    // second member next.
    for (std::size_t i = samplesIn(time - 0.025); i < samplesIn(time + 0.025); i += 12) {
        steepest = std::max(steepest, {treble(i, ahead) / treble(i - behind, behind), i});
    }
    return static_cast<double>(steepest.second) / desktop::sampleRate;
}

// Mean power of the left channel relative to full scale. A level of -23 corresponds to a root mean
// square of about 2,320 out of 32,768. Pure silence gives minus infinity, and an empty sound gives
// no number.
double decibelsOf(const Sound& sound) {
    double energy = 0;
    for (const desktop::Sample& sample : sound) energy += sample.left * sample.left;
    return 10 * std::log10(energy / static_cast<double>(sound.size()) / (32768.0 * 32768.0));
}

class Recording : public testing::Test, public walk::Simulation {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.loadSounds());
        enter();
    }

    // Closes a lesson that an earlier round left open, so tests can call this in a loop. It must
    // run before playFromBar, and again for another lesson, because the frame time comes from that
    // movie's own rate.
    void open(int number) {
        if (isShown("btn_remove_child")) choose("btn_remove_child");
        table = &lesson_tables::tableOf(number);
        lesson = &openLesson(number);
        frameTime = 1 / lesson->rootedMovie()->data().rate;
    }

    // Bars do not answer unless a section is lit, so the play button goes first and gets seven
    // frames to take effect.
    void playFromBar(SectionLetter letter, int bar) {
        tap(playButtonNames(letter).innerButton);
        wait(7 * frameTime);
        tap(barButtonName(bar, letter));
    }

    const LessonFrameTable* table = nullptr;
    runtime::Clip* lesson = nullptr;
    double frameTime = 0;
};

TEST_F(Recording, TheAwkwardTablesKeepASteadyBeatAcrossTheLoop) {
    for (const auto& [number, letter] : {std::pair(1, b), {10, a}, {45, a}, {51, d}, {56, c}, {70, b}}) {
        open(number);
        playFromBar(letter, 7);
        const SectionFrames& section = table->section(letter);
        const double beat = (section.loopFrame - section.loopTarget) * frameTime / 32;
        // The loop is 32 beats long, so 48 beats cross it wherever playing begins. The two extra
        // beats leave sound after the last one for attackNear to search.
        constexpr int beats = 48;
        const Sound sound = wait((beats + 2) * beat);

        constexpr int accented = 80;
        const auto& notes = lesson->rootedMovie()->data().notes;
        const auto downbeat = std::ranges::find_if(notes, [&](const runtime::Note& note) {
            return note.frame >= section.barFrames[6] && note.instrument == runtime::Instrument::drums &&
                   note.velocity >= accented;
        });
        // Beats are counted from the first accented drum note at or after bar 7. Beat 0 is left
        // out below because its search window would begin before the recording does.
        const double start = (downbeat->frame - section.barFrames[6]) * frameTime;
        for (int i = 1; i < beats; ++i) {
            EXPECT_NEAR(attackNear(sound, start + i * beat), start + i * beat, 0.005)
                << "lesson " << number << ", beat " << i;
        }
    }
}

TEST_F(Recording, StopPlayAndHideFallSilentAtOnceEvenOnTheBrinkOfTheLoop) {
    for (const char* control : {"button_stop_blues", "button_play_blues_a", "button_play_blues_b",
                                "button_play_blues_c", "btn_remove_child"}) {
        SCOPED_TRACE(control);
        open(3);
        playFromBar(a, 8);
        const SectionFrames& section = table->section(a);
        // Stops a tenth of a frame short of the loop. The wait after the tap is longer than that,
        // so a jump back that still happened would be heard.
        const Sound before = wait((section.loopFrame - section.barFrames[7] - 0.1) * frameTime);
        // Without a loud sound beforehand, the silence checked below would prove nothing.
        ASSERT_GT(peakOf(before), 5000);

        tap(control);
        EXPECT_EQ(peakOf(wait(frameTime + 0.03), 0.03), 0);
    }
}

TEST_F(Recording, PlayDLetsTheLastNoteRingOutButNotHang) {
    open(1);
    playFromBar(a, 2);
    wait(2);  // Into the half note on beat three.
    tap("button_play_blues_d");
    EXPECT_GT(peakOf(wait(1), 0.8), 300);
    EXPECT_EQ(app.timeToNextChange(), 0) << "the program would sleep while the note rings";
    EXPECT_EQ(peakOf(wait(5), 4), 0);
    EXPECT_EQ(app.timeToNextChange(), std::nullopt);
}

TEST_F(Recording, TheFirstTiesAreHeard) {
    open(16);
    playFromBar(d, 1);
    const double beat = 60.0 / 76;
    std::vector<double> levels;  // In the middle of each beat, between the clicks.
    while (levels.size() < 28) {
        // A quarter, a half and a quarter make exactly one beat, so levels[i] belongs to beat i,
        // counted from 0, over 28 beats or seven bars.
        wait(0.25 * beat);
        levels.push_back(decibelsOf(wait(0.5 * beat)));
        wait(0.25 * beat);
    }
    const double struck = levels[0];
    // Fifteen decibels allow a tied note to decay to about a sixth of the struck note's amplitude.
    for (const int tied : {4, 5, 20, 21, 26}) EXPECT_GT(levels[tied], struck - 15) << "beat " << tied;
}

TEST_F(Recording, TheGuitarStandsOutAndNothingClipsInLowHighOrDenseLessons) {
    for (const int number : {9, 14, 16, 41, 53, 70}) {
        SCOPED_TRACE(number);
        open(number);
        playFromBar(a, 1);
        const Sound all = wait(8);
        playFromBar(c, 1);
        const Sound band = wait(8);

        EXPECT_LT(peakOf(all), 31'000);
        EXPECT_NEAR(decibelsOf(all), -23, 3);
        // Section c has no guitar, so the difference between the two levels is what the guitar
        // adds.
        EXPECT_GT(decibelsOf(all), decibelsOf(band) + 2);
    }
}

}  // namespace

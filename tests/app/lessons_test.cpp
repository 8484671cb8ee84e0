// All seventy real lessons, note by note and without the synthesiser.

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "app/app.h"
#include "authoring/source.h"
#include "lesson_player/lesson_code.h"
#include "lesson_player/lesson_names.h"
#include "lesson_tables/lesson_tables.h"
#include "runtime/movie_instance.h"
#include "support/clips.h"

namespace {

using namespace lesson_player;
using namespace runtime;

/// A lesson's file, read with no help from the program that makes its movie.
struct Written {
    struct Bar {
        std::string chord;
        std::vector<std::string> notes;  ///< As "string:fret", each grip from its thinnest string.
    };

    // A bar is a line whose second word is "|", and its first word is the chord. A word with a
    // colon sets the grip, "~" plays the last grip again, and other words are skipped. "Am |
    // 1:0+2:1 ~" gives the chord Am and the notes 1:0, 2:1, 1:0, 2:1.
    explicit Written(int number) {
        // Declared outside the loop, so a "~" at the start of a bar repeats the last grip of the
        // bar before.
        std::set<std::string> grip;
        for (const auto& line :
             authoring::Source::read(SOURCES_FOLDER "/" + std::to_string(number) + "a.txt").lines) {
            std::istringstream words(line.text);
            std::string first;
            std::string word;
            words >> first >> word;
            if (first == "tempo") tempo = std::stoi(word);
            if (word != "|") continue;

            Bar& bar = bars.emplace_back(Bar{first});
            while (words >> word) {
                if (word.find(':') != std::string::npos) {
                    grip = frettedIn(word);
                } else if (word != "~") {
                    continue;
                }
                bar.notes.insert(bar.notes.end(), grip.begin(), grip.end());
            }
        }
    }

    // Splits a grip at each "+" and leaves out notes that end in x: "1:0+3:x" gives 1:0 alone. The
    // set sorts as text, which puts strings in order as long as their numbers have one digit.
    static std::set<std::string> frettedIn(const std::string& grip) {
        std::set<std::string> notes;
        std::istringstream stream(grip);
        for (std::string note; std::getline(stream, note, '+');) {
            if (!note.ends_with('x')) notes.insert(note);
        }
        return notes;
    }

    int tempo = 0;
    std::vector<Bar> bars;
};

/// What a learner reads in an area of the page.
struct Printed {
    // Works in two passes, because a text can be matched to a string only when all the lines are
    // known. Boxes less than 1 high are taken as strings. A text to the right of where they start
    // and within 1 of a line is a fret; the rest goes into words.
    Printed(const Scene& scene, const Rect& area) {
        std::set<double> strings;
        // Starting from the right edge means that an area without lines yields words and no notes.
        double staffStart = area.right();
        std::vector<std::pair<Point, std::string>> texts;
        for (const SceneItem& item : scene) {
            const Rect bounds = item.bounds();
            if (!area.contains(bounds.centre())) continue;
            if (const auto* text = std::get_if<Text>(item.figure.get())) {
                // Moves from the text's origin up to the middle of its digits, 3.6 for a size of
                // 10, since that is the height compared with the string.
                const double middleOfDigits = item.origin.y + text->origin.y - 0.36 * text->size;
                texts.emplace_back(Point{bounds.centre().x, middleOfDigits}, text->characters);
            } else if (std::holds_alternative<Box>(*item.figure) && bounds.height < 1) {
                strings.insert(bounds.centre().y);
                staffStart = std::min(staffStart, bounds.x);
            }
        }

        std::set<std::pair<double, std::string>> frets;
        for (const auto& text : texts) {
            const auto line = strings.lower_bound(text.first.y - 1);
            if (text.first.x > staffStart && line != strings.end() && *line < text.first.y + 1) {
                // The set is ordered by height, so the top line counts as string 1, the numbering
                // used in the lesson's file.
                const auto fromTop = std::distance(strings.begin(), line) + 1;
                // Read on a slight slant, so that a column is taken from the top down.
                frets.emplace(text.first.x + text.first.y / 50, std::to_string(fromTop) + ":" + text.second);
            } else {
                words += text.second;
            }
        }
        for (const auto& fret : frets) notes.push_back(fret.second);
    }

    std::string words;               ///< Whatever is not on a string, run together.
    std::vector<std::string> notes;  ///< As in `Written`.
};

// Plays one real lesson on a Stage and is itself the sound output, so each note the movie starts
// lands in heard with its frame. Tests move time by hand and then compare heard, or the scene,
// with the frame table.
class EveryLesson : public testing::TestWithParam<int>, private SoundOutput {
protected:
    void tap(std::string_view name) { stage.tap(support::shown(root, name).bounds().centre()); }
    // Converts frames to the stage's time, and fractions count: at a rate of 24, 12 frames are
    // half a second.
    void passFrames(double count) { stage.advance(count / movie.rate); }

    static double framesPerBeat(const SectionFrames& section) {
        // A loop of 192 frames over 12 bars gives 192 / 48 = 4 frames to the beat. The 4.0 keeps
        // fractions that integer division would drop.
        return (section.loopFrame - section.loopTarget) / (4.0 * section.barFrames.size());
    }

    /// The earliest that bar 1 can start with no bar's frame after its downbeat.
    static double firstDownbeat(const SectionFrames& section) {
        double downbeat = section.loopTarget;
        for (int bar = 0; bar < section.barFrames.size(); ++bar) {
            // With 4 frames to the beat, loopTarget 10 and bars at 10 and 27, the second bar asks
            // for 27 - 16 = 11, so the downbeat is 11.
            downbeat = std::max(downbeat, section.barFrames[bar] - 4 * bar * framesPerBeat(section));
        }
        return downbeat;
    }

    bool drumWasHeardOn(double frame) const {
        return std::ranges::any_of(heard, [&](const Note& note) {
            return note.instrument == Instrument::drums && std::abs(note.frame - frame) < 0.002;
        });
    }

    // Listens to two passes. The first must include the four beats of the count-in, unless the
    // section waits for a tap on bar 1; the second must hold the bars alone.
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
        // Stops half a frame short of the jump, so the next stretch, one loop long, covers exactly
        // one repeat.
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
            // A bar's frame is never later than its downbeat, so three quarters of a beat ends
            // before the following beat can sound.
            passFrames(0.75 * framesPerBeat(section));
            EXPECT_TRUE(drumWasHeardOn(firstDownbeat(section) + 4 * bar * framesPerBeat(section)))
                << "bar " << bar + 1;
        }
    }

    // Collects the marks once, from the scene as it stands, and checks the guitar notes of the
    // whole movie against that one picture. Everything that is not a box counts as a mark.
    void expectCursorOnEveryNote() {
        std::vector<Point> marks;
        for (const SceneItem& item : stage.scene()) {
            if (!std::holds_alternative<Box>(*item.figure)) marks.push_back(item.bounds().centre());
        }
        for (const Note& note : movie.notes) {
            if (note.instrument != Instrument::guitar && note.instrument != Instrument::mutedGuitar) continue;
            // Jumps to the whole frame and then plays the rest: a note on 12.25 means frame 12 and
            // a further quarter of a frame.
            root.goToAndPlay(static_cast<Frame>(note.frame));
            passFrames(note.frame - std::floor(note.frame));
            const Rect cursor = root.findChild("cursor")->bounds();
            const auto isUnder = [&](Point mark) {
                return std::abs(mark.x - cursor.centre().x) < 0.2 && cursor.contains(mark);
            };
            ASSERT_TRUE(std::ranges::any_of(marks, isUnder)) << "on frame " << note.frame;
        }
    }

    Rect areaOfBar(int number, SectionLetter letter) const {
        return support::shown(root, barButtonName(number, letter)).bounds();
    }

    std::vector<Rect> litAreas() const {
        // Bars are recognised by this exact colour, so a new highlight colour has to be entered
        // here too.
        constexpr Color light = 0xfde5b8ff;
        std::vector<Rect> areas;
        for (const SceneItem& item : stage.scene()) {
            const auto* box = std::get_if<Box>(item.figure.get());
            if (box && box->color == light) areas.push_back(item.bounds());
        }
        return areas;
    }

    // The order of these members matters: the stage's callback uses table, play() fills heard,
    // root comes from stage and movie from root.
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

TEST_P(EveryLesson, ShowsWhatIsWrittenAndPlaysAtThePrintedTempo) {
    constexpr Rect tempoMark{340, 52, 72, 54};
    const Written written(GetParam());
    // Must hold before the loops below, which look up a bar on the page for each bar in the file.
    ASSERT_EQ(written.bars.size(), table.barCount);

    for (const SectionFrames& section : table.sections) {
        SCOPED_TRACE(static_cast<char>(section.letter));
        tap(playButtonNames(section.letter).innerButton);
        passFrames(7);
        // At a rate of 24 and 12 frames to the beat this gives 60 * 24 / 12 = 120, and the printed
        // figure may differ by one percent.
        const double tempo = 60 * movie.rate / framesPerBeat(section);
        const int printedTempo = std::stoi(Printed(stage.scene(), tempoMark).words.substr(1));
        EXPECT_NEAR(tempo, printedTempo, 0.01 * printedTempo);
        // Section b is held to the tempo printed on its own page, not to the one in the file.
        if (section.letter != SectionLetter::b) {
            EXPECT_EQ(printedTempo, written.tempo);
        }

        int number = 0;
        // Taken by value because the chord is edited below, while the next section needs the bars
        // as written.
        for (auto [chord, notes] : written.bars) {
            SCOPED_TRACE(++number);
            const Rect area = areaOfBar(number, section.letter);
            stage.tap(area.centre());
            EXPECT_EQ(litAreas(), std::vector{area});
            // Three and a half beats stay inside a bar of four, so the light must still be on the
            // tapped bar and no other.
            passFrames(3.5 * framesPerBeat(section));
            EXPECT_EQ(litAreas(), std::vector{area});

            const Printed printed(stage.scene(), area);
            std::erase_if(chord, [](char c) { return c == '#' || c == 'b'; });  // These are drawn as shapes.
            // The page prints the bar number first: bar 3 with the chord Bbm7 is compared as 3Bm7.
            EXPECT_EQ(printed.words, std::to_string(number) + chord);
            EXPECT_EQ(printed.notes, notes);
        }
    }
}

// Range leaves out its end, hence the + 1, and each test's name ends in its lesson number.
INSTANTIATE_TEST_SUITE_P(, EveryLesson, testing::Range(1, lesson_tables::lessonCount + 1),
                         testing::PrintToStringParamName());

}  // namespace

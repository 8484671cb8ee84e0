/*
 * Feeds small sources to the authoring step and checks either the notes that come out or the fault
 * that is thrown. Lesson sources are built in memory: lessonEnding supplies a valid start so that
 * a case varies little but its last lines, and notesOf picks one instrument's notes within one
 * section of the finished movie. The Sounds matcher converts beats to frames, so expectations stay
 * in musical units. The test of the texts works on a temporary copy of the sources folder instead,
 * because authorShell reads from disk.
 */
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "authoring/authoring.h"
#include "lesson_tables/lesson_tables.h"

namespace {

using namespace authoring;
using lesson_player::SectionLetter;
using runtime::Instrument;
using runtime::Note;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

/// Three heading lines, silent bars, and the given lines at the end.
Source lessonEnding(const std::string& ending, const std::string& band = "rock", int silentBars = 7) {
    std::string text = "tempo 120 # quick\nkey F#m\nband " + band + "\n";
    for (int bar = 0; bar < silentBars; ++bar) text += "C | w r\n";
    return Source::of("x.txt", text + ending);
}

TEST(LessonSource, AFaultIsReportedWithItsFileLineAndReason) {
    struct Case {
        Source source;
        const char* message;
        // Chooses the table that the source is checked against. Lesson 1 needs 8 bars, while
        // lesson 25 needs 12.
        int lesson = 1;
    };
    std::string endlessTie = "tempo 50\nkey C\nband rock\nC | w r\nC | w 1:0\n";
    for (int bar = 3; bar <= 12; ++bar) endlessTie += "C | w ~\n";

    // A length holds for the notes after it until another is given: "q 1:0 1:0 1:0 e 1:0" is three
    // quarters and an eighth, or 3.5 beats. In "e r e. 1:0" the half beat and the three quarters
    // of a beat make 1.25, which runs past the end of beat 1.
    const std::vector<Case> cases{
        {lessonEnding("C | q 1:0 1:0 1:0 e 1:0"), "x.txt:11: the bar has 3.5 beats"},
        {lessonEnding("C | w 1:0 1:0"), "x.txt:11: the bar has 8 beats"},
        {lessonEnding("C |"), "x.txt:11: the bar has 0 beats"},
        {lessonEnding("C | w r\nC | w r"), "x.txt:12: this lesson needs 8 bars, not 9"},
        {lessonEnding("C | w r"), "x.txt:11: this lesson needs 12 bars, not 8", 25},
        {lessonEnding("H7 | w r"), "x.txt:11: unknown chord \"H7\""},
        {lessonEnding("Cfoo | w r"), "x.txt:11: unknown chord"},
        {lessonEnding("C | w 2:1+3:0+2:3"), "x.txt:11: \"2:1+3:0+2:3\" has two notes on one string"},
        {lessonEnding("C | w 3:2+2:7"), "x.txt:11: \"3:2+2:7\" is an impossible stretch"},
        {lessonEnding("C | w 7:1"), "strings go from 1 to 6"},
        {lessonEnding("C | w 1:16"), "frets go from 0 to 15"},
        {lessonEnding("C | w 1:1+"), "is not a length"},
        {lessonEnding("C | 1:1"), "a bar starts with a length"},
        {lessonEnding("C | w ~"), "a tie needs a ringing note"},
        {lessonEnding("C | h 1:x ~"), "a tie needs a ringing note"},
        {lessonEnding("C | e r e. 1:0 r h r"), "runs over the end of beat 1"},
        {lessonEnding("C | h. r e. r s 1:0", "shuffle"), "x.txt:11: a swung band"},
        {lessonEnding("C | w r", "polka"), "x.txt:3: unknown band"},
        {lessonEnding("C | h. r e. r s 1:0"), "x.txt:11: a note falls past the loop of section d", 51},
        {lessonEnding("C | h. r s 1:10 1:12 e r", "rock", 11), "x.txt:15: the frets on string 1 would run",
         30},
        {lessonEnding("C | w 1:0 h"), "x.txt:11: a length has no note after it"},
        {Source::of("x.txt", endlessTie), "x.txt:5: a note is tied for too long", 25},
        {Source::of("x.txt", "tempo 92\ntempo 60"), "x.txt:2: tempo is given twice"},
        {Source::of("x.txt", "tempo fast"), "x.txt:1: the tempo must be"},
        {Source::of("x.txt", "tempo 90\n\nC | w r"), "x.txt:3: tempo, key and band must come"},
    };
    // The sources were already made while the table was built, outside the matcher. Source::of
    // must therefore accept even the faulty ones and leave the complaint to lessonMovie.
    for (const Case& each : cases) {
        EXPECT_THAT([&] { lessonMovie(each.lesson, each.source); },
                    ThrowsMessage<SourceError>(HasSubstr(each.message)));
    }
}

/// Lesson 6: section a has 8 frames to the beat from frame 64.
std::vector<Note> notesOf(const Source& source, SectionLetter letter, Instrument instrument) {
    const auto& section = lesson_tables::tableOf(6).section(letter);
    std::vector<Note> notes = lessonMovie(6, source).notes;
    // The movie keeps the notes of its sections in one list, so they are told apart by frame. Both
    // ends of the range are included.
    std::erase_if(notes, [&](const Note& note) {
        return note.instrument != instrument || note.frame < section.armingFrame ||
               note.frame > section.loopFrame;
    });
    return notes;
}

// Beats count from 0 at the start of the section. Beat 27.5 falls on frame 64 + 8 * 27.5 = 284,
// and 2.5 beats last 20 frames.
MATCHER_P3(Sounds, key, beat, beats, "") {
    *result_listener << "key " << arg.key << " on frame " << arg.frame << " for " << arg.length;
    return arg.key == key && std::abs(arg.frame - (64 + 8 * beat)) < 0.01 &&
           std::abs(arg.length - 8 * beats) < 0.5;
}

TEST(LessonSource, NotesSoundAsWritten) {
    // Six silent bars take 24 beats, so the written bars start on beats 24 and 28. The two-note
    // chord begins at 27.5, and the tie adds a half note to its eighth, hence 2.5 beats. The muted
    // 4:x goes to an instrument of its own with no length.
    const Source source = lessonEnding("C | q 6:0 e 5:3 4:x q. r e 3:2+1:0\nC | h ~ 2:1", "rock", 6);
    EXPECT_THAT(notesOf(source, SectionLetter::a, Instrument::guitar),
                ElementsAre(Sounds(40, 24, 1), Sounds(48, 25, 0.5), Sounds(64, 27.5, 2.5),
                            Sounds(57, 27.5, 2.5), Sounds(60, 30, 2)));
    EXPECT_THAT(notesOf(source, SectionLetter::a, Instrument::mutedGuitar), ElementsAre(Sounds(50, 25.5, 0)));

    // A shuffle divides the beat two to one, so the second written eighth starts after two thirds
    // of the beat.
    EXPECT_THAT(notesOf(lessonEnding("C | e 1:0 1:1 h. r", "shuffle"), SectionLetter::a, Instrument::guitar),
                ElementsAre(Sounds(64, 28, 2.0 / 3), Sounds(65, 28 + 2.0 / 3, 1.0 / 3)));
}

TEST(LessonSource, EachSectionHasItsOwnPlayers) {
    const Source source = lessonEnding("Eb7 | w 1:3");
    EXPECT_THAT(notesOf(source, SectionLetter::b, Instrument::guitar), SizeIs(1));
    EXPECT_THAT(notesOf(source, SectionLetter::c, Instrument::guitar), IsEmpty());
    EXPECT_THAT(notesOf(source, SectionLetter::d, Instrument::guitar), SizeIs(1));
    EXPECT_THAT(notesOf(source, SectionLetter::d, Instrument::bass), IsEmpty());
    // One drum note for each of the four beats in eight bars.
    EXPECT_THAT(notesOf(source, SectionLetter::d, Instrument::drums), SizeIs(32));

    const auto bass = notesOf(source, SectionLetter::c, Instrument::bass);
    ASSERT_THAT(bass, SizeIs(64));
    EXPECT_EQ(bass[0].key % 12, 0);
    // Eight bass notes to the bar put the last bar at index 56. Its root is E flat, three
    // semitones above C.
    EXPECT_EQ(bass[56].key % 12, 3);
}

TEST(LessonSource, TheBassClimbsTheChordThatIsWritten) {
    // In semitones above the root.
    const std::vector<std::tuple<std::string, int, int>> thirdsAndFifths{
        {"C", 4, 7},   {"C7", 4, 7},  {"Cmaj7", 4, 7}, {"Cm", 3, 7},    {"Cm6", 3, 7},
        {"Cm7", 3, 7}, {"Cm9", 3, 7}, {"Csus4", 5, 7}, {"Cm7b5", 3, 6}, {"Cdim7", 3, 6}};
    for (const auto& [chord, third, fifth] : thirdsAndFifths) {
        // The bar starts with two eighths on each of root, third and fifth.
        const auto bass =
            notesOf(lessonEnding(chord + " | w r", "boogie"), SectionLetter::c, Instrument::bass);
        // The last bar starts at index 56, so its third is at 58 and its fifth at 60. With C as
        // root, the remainder by 12 is already the distance above the root.
        ASSERT_THAT(bass, SizeIs(64));
        EXPECT_EQ(bass[58].key % 12, third) << chord;
        EXPECT_EQ(bass[60].key % 12, fifth) << chord;
    }
}

TEST(Texts, AMissingOverlongOrMisencodedTextFailsTheBuild) {
    std::string folder = testing::TempDir() + "textsXXXXXX";
    // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer.
    ASSERT_TRUE(mkdtemp(folder.data()));
    std::filesystem::copy(SOURCES_FOLDER, folder, std::filesystem::copy_options::recursive);
    const std::string file = folder + "/texts/esp.txt";
    // Read once, before the file is first overwritten. The cases are all built from these lines,
    // so none inherits the change made by another.
    const Source spanish = Source::read(file);
    const auto authorWith = [&](const std::string& rateLine) {
        std::ofstream stream(file);
        stream << rateLine << '\n';
        for (const Source::Line& line : spanish.lines) {
            // The old line is dropped, or the name would appear twice. The space after list.rate
            // keeps names that merely begin the same way.
            if (!line.text.starts_with("list.rate ")) stream << line.text << '\n';
        }
        // Closing writes out what is still buffered, which has to happen before authorShell reads
        // the file.
        stream.close();
        authorShell(folder);
    };

    EXPECT_THAT([&] { authorWith(""); },
                ThrowsMessage<SourceError>(HasSubstr("esp.txt: the text list.rate is missing")));
    EXPECT_THAT([&] { authorWith("list.rate = Valora esta aplicación"); },
                ThrowsMessage<SourceError>(HasSubstr("esp.txt:1: \"Valora esta aplicación\" is too long")));
    // The byte f3 followed by a plain letter is not valid UTF-8, though it is an accented o in
    // Latin-1.
    EXPECT_THAT([&] { authorWith("list.rate = Val\xf3rala"); },
                ThrowsMessage<SourceError>(HasSubstr("esp.txt:1: the file must be saved as UTF-8")));
    std::filesystem::remove_all(folder);
}

}  // namespace

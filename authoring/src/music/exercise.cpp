/*
 * Turns the lines of a source into an exercise, or throws a SourceError that says where it failed.
 * parseExercise sends lines without a | to parseHeading and the others to parseBar, which splits
 * off the chord and leaves the notes to parseStrokes. A bar is parsed against the exercise so far,
 * because a tie at its start takes its notes from the previous bar and the band decides whether
 * sixteenths are allowed. That is why all three headings must come before the first bar.
 */
#include "music/exercise.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace authoring {
namespace {

constexpr int highestFret = 15;
constexpr int widestStretch = 4;
constexpr int slowestTempo = 50;
constexpr int fastestTempo = 180;

std::string inQuotes(std::string_view word) {
    return '"' + std::string(word) + '"';
}

// The whole word must be the number. from_chars stops at the first character that does not fit, so
// "12a" fails on the end pointer, while an empty or overflowing word fails on the error.
std::optional<int> numberWithin(std::string_view digits, int low, int high) {
    int number = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    if (error != std::errc() || end != last || number < low || number > high) return std::nullopt;
    return number;
}

std::optional<int> lengthNamed(const std::string& word) {
    static const std::map<std::string, int> lengths{
        {"w", whole},   {"h.", half + quarter},     {"h", half},   {"q.", quarter + eighth},
        {"q", quarter}, {"e.", eighth + sixteenth}, {"e", eighth}, {"s", sixteenth}};
    const auto found = lengths.find(word);
    return found == lengths.end() ? std::nullopt : std::optional(found->second);
}

StringNote parseNote(std::string_view word, const Location& where) {
    const auto colon = word.find(':');
    if (colon == std::string_view::npos) {
        throw SourceError(where, inQuotes(word) + " is not a length, a rest, a tie or string:fret");
    }
    const auto string = numberWithin(word.substr(0, colon), 1, stringCount);
    if (!string) throw SourceError(where, inQuotes(word) + ": strings go from 1 to 6");
    if (word.substr(colon + 1) == "x") return {*string, std::nullopt};

    const auto fret = numberWithin(word.substr(colon + 1), 0, highestFret);
    if (!fret)
        throw SourceError(where, inQuotes(word) + ": frets go from 0 to " + std::to_string(highestFret));
    return {*string, fret};
}

std::vector<StringNote> parseGrip(const std::string& word, const Location& where) {
    std::vector<StringNote> notes;
    // The added plus exposes a trailing one: "1:3+" becomes "1:3++", which yields an empty second
    // note for parseNote to refuse.
    std::istringstream stream(word + '+');
    for (std::string note; std::getline(stream, note, '+');) notes.push_back(parseNote(note, where));

    // Sorting puts the thinnest string first, as Stroke promises, and brings notes on the same
    // string together, where adjacent_find can see them.
    std::ranges::sort(notes, {}, &StringNote::string);
    if (std::ranges::adjacent_find(notes, {}, &StringNote::string) != notes.end()) {
        throw SourceError(where, inQuotes(word) + " has two notes on one string");
    }

    std::vector<int> pressed;
    for (const StringNote& note : notes) {
        // An empty fret compares less than 0, so dead notes drop out here along with open strings.
        if (note.fret > 0) pressed.push_back(*note.fret);
    }
    // Frets 3 and 7 are 4 apart and pass; 3 and 8 are refused.
    if (!pressed.empty() && std::ranges::max(pressed) - std::ranges::min(pressed) > widestStretch) {
        throw SourceError(where, inQuotes(word) + " is an impossible stretch");
    }
    return notes;
}

std::vector<StringNote> heldFrom(const Stroke* before, const Location& where) {
    const auto rings = [](const StringNote& note) { return note.fret.has_value(); };
    // The test for a rest matters, since all_of is true of no notes at all. One dead note in a
    // grip is enough to refuse the tie.
    if (!before || before->isRest() || !std::ranges::all_of(before->notes, rings)) {
        throw SourceError(where, "a tie needs a ringing note before it");
    }
    return before->notes;
}

void requireVisibleBeat(const Stroke& stroke, const Location& where) {
    const int within = stroke.onset % quarter;
    // A stroke shorter than a beat may not cross into the next: an eighth at onset 3 ends at 5,
    // past 4. A longer one may, but must start on an eighth, so a quarter passes at onset 2 and
    // fails at 1.
    const bool hides = stroke.length < quarter ? within + stroke.length > quarter : within % eighth != 0;
    if (hides) {
        throw SourceError(where, "a length runs over the end of beat " +
                                     std::to_string(stroke.onset / quarter + 1) + "; write it as two");
    }
}

Bar parseBar(const Source::Line& line, const Exercise& soFar) {
    const auto divider = line.text.find('|');
    const std::string chordName = trimmed(line.text.substr(0, divider));
    const auto chord = parseChord(chordName);
    if (!chord) throw SourceError(line.where, "unknown chord " + inQuotes(chordName));

    // A stored bar has passed the length check below, so it has a last stroke to point to.
    const Stroke* before = soFar.bars.empty() ? nullptr : &soFar.bars.back().strokes.back();
    Bar bar{line.where, *chord, parseStrokes(line.text.substr(divider + 1), line.where, before)};

    const int length = bar.strokes.empty() ? 0 : bar.strokes.back().end();
    if (length != whole) {
        std::ostringstream reason;
        reason << "the bar has " << length / 4.0 << " beats, not four";
        throw SourceError(line.where, reason.str());
    }
    // Any odd length counts, so in a swung band a dotted eighth (3) is refused like a sixteenth
    // (1), while a dotted quarter (6) passes.
    const auto needsSixteenths = [](const Stroke& stroke) { return stroke.length % eighth != 0; };
    if (soFar.band->swung && std::ranges::any_of(bar.strokes, needsSixteenths)) {
        throw SourceError(line.where, "a swung band cannot play with sixteenths");
    }
    return bar;
}

void parseHeading(const Source::Line& line, Exercise& exercise, std::set<std::string>& given) {
    const std::string name = line.text.substr(0, line.text.find_first_of(" \t"));
    const std::string value = trimmed(line.text.substr(name.size()));
    // An unknown name is recorded too, but it throws below, so three entries mean that tempo, key
    // and band are all set.
    if (!given.insert(name).second) throw SourceError(line.where, name + " is given twice");

    if (name == "tempo") {
        // 0 lies outside the permitted tempos, so it can stand for a failed parse.
        exercise.tempo = numberWithin(value, slowestTempo, fastestTempo).value_or(0);
        if (exercise.tempo == 0) {
            throw SourceError(line.where, "the tempo must be from " + std::to_string(slowestTempo) + " to " +
                                              std::to_string(fastestTempo));
        }
    } else if (name == "key") {
        const auto key = parseChord(value);
        if (!key || (!key->quality.empty() && key->quality != "m")) {
            throw SourceError(line.where, "unknown key " + inQuotes(value));
        }
        exercise.key = *key;
    } else if (name == "band") {
        exercise.band = findBand(value);
        if (!exercise.band) throw SourceError(line.where, "unknown band " + inQuotes(value));
    } else {
        throw SourceError(line.where, "expected tempo, key, band, or a chord and a |");
    }
}

}  // namespace

// A length holds for the words after it until the next length: "q 1:3 2:5 e r" gives strokes at
// onsets 0 and 4, each 4 long, and a rest at 8 that is 2 long. `before` matters only if the first
// stroke is a tie.
std::vector<Stroke> parseStrokes(std::string_view notes, const Location& where, const Stroke* before) {
    std::vector<Stroke> strokes;
    std::optional<int> length;
    bool lengthUnused = false;
    const auto requireLengthUsed = [&] {
        if (lengthUnused) throw SourceError(where, "a length has no note after it");
    };

    std::istringstream stream{std::string(notes)};
    for (std::string word; stream >> word;) {
        if (const auto named = lengthNamed(word)) {
            requireLengthUsed();
            length = named;
            lengthUnused = true;
            continue;
        }
        lengthUnused = false;
        if (!length) throw SourceError(where, "a bar starts with a length, not with " + inQuotes(word));

        Stroke stroke{
            .onset = strokes.empty() ? 0 : strokes.back().end(), .length = *length, .tied = word == "~"};
        if (stroke.tied) {
            stroke.notes = heldFrom(strokes.empty() ? before : &strokes.back(), where);
        } else if (word != "r") {
            stroke.notes = parseGrip(word, where);
        }
        requireVisibleBeat(stroke, where);
        strokes.push_back(stroke);
    }
    requireLengthUsed();
    return strokes;
}

Exercise parseExercise(const Source& source, int barCount) {
    Exercise exercise;
    std::set<std::string> headings;
    for (const Source::Line& line : source.lines) {
        if (line.text.find('|') == std::string::npos) {
            if (!exercise.bars.empty()) throw SourceError(line.where, "expected a chord and a |");
            parseHeading(line, exercise, headings);
        } else if (headings.size() < 3) {
            throw SourceError(line.where, "tempo, key and band must come before the first bar");
        } else {
            exercise.bars.push_back(parseBar(line, exercise));
        }
    }
    if (std::ssize(exercise.bars) != barCount) {
        throw SourceError(source.lines.empty() ? Location{source.name, 1} : source.lines.back().where,
                          "this lesson needs " + std::to_string(barCount) + " bars, not " +
                              std::to_string(exercise.bars.size()));
    }
    return exercise;
}

}  // namespace authoring

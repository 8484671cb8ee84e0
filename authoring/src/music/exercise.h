#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "authoring/source.h"
#include "music/band.h"
#include "music/chord.h"

namespace authoring {

inline constexpr int beatsPerBar = 4;
inline constexpr int stringCount = 6;

/// Written lengths and onsets, in sixteenths.
enum NoteValue : int { sixteenth = 1, eighth = 2, quarter = 4, half = 8, whole = 16 };

struct StringNote {
    int string = 1;           ///< 1 is the thinnest.
    std::optional<int> fret;  ///< Nothing for a dead note.
};

/// One written length of time and what happens in it.
struct Stroke {
    int onset = 0;
    int length = 0;
    std::vector<StringNote> notes;  ///< Thinnest string first. None in a rest.
    bool tied = false;              ///< The notes ring on from the stroke before.

    bool isRest() const { return notes.empty(); }
    bool isDotted() const { return length % 3 == 0; }
    /// The length without its dot.
    int value() const { return isDotted() ? length * 2 / 3 : length; }
    int end() const { return onset + length; }
};

struct Bar {
    Location where;
    Chord chord;
    std::vector<Stroke> strokes;
};

struct Exercise {
    int tempo = 0;
    Chord key;
    const Band* band = nullptr;
    std::vector<Bar> bars;
};

/// When something written at `onset` is played, in beats from the start of its bar.
constexpr double beatOf(int onset, bool swung) {
    const int beat = onset / quarter;
    const int within = onset % quarter;
    return beat + (swung && within == eighth ? 2.0 / 3 : within / 4.0);
}

/// Throws SourceError.
Exercise parseExercise(const Source& source, int barCount);

/// The strokes of a line of notes, which may be shorter than a bar. Throws SourceError.
std::vector<Stroke> parseStrokes(std::string_view notes, const Location& where,
                                 const Stroke* before = nullptr);

}  // namespace authoring

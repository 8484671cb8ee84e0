#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace authoring {

/// The tones that a bass line takes from a chord, in semitones above its root. Where the chord has
/// no such tone, another that suits it stands in.
struct ChordTones {
    int third = 0;
    int fifth = 0;
    int sixth = 0;
    int seventh = 0;
};

struct Chord {
    std::string rootName;  ///< Such as "F#".
    std::string quality;   ///< Such as "m7".
    int root = 0;          ///< Semitones above C.
    ChordTones tones;
};

/// Nothing if the name is not one of a known chord.
std::optional<Chord> parseChord(std::string_view name);

}  // namespace authoring

#pragma once

#include <string_view>
#include <vector>

namespace authoring {

/// General MIDI percussion keys.
enum class Drum {
    kick = 36,
    sideStick = 37,
    snare = 38,
    closedHat = 42,
    floorTom = 43,
    pedalHat = 44,
    openHat = 46,
    midTom = 47,
    crash = 49,
    ride = 51,
    tambourine = 54,
    cowbell = 56,
    highConga = 63,
    lowConga = 64,
    highBlock = 76,
    lowBlock = 77,
};

/// A way for bass and drums to accompany any chords.
///
/// A pattern has a character a step and a space after each beat: four steps to the beat, or three
/// in a swung band. It covers one or two bars, and repeats.
struct Band {
    struct DrumLine {
        Drum drum;
        std::string_view pattern;  ///< X accented, x plain, o ghosted, . silent.
    };

    std::string_view name;
    bool swung;
    /// 1 3 5 6 7 8 a degree of the chord, v the fifth below, > a step towards the next chord,
    /// - held, . silent.
    std::string_view bass;
    std::vector<DrumLine> drums;

    int stepsPerBeat() const { return swung ? 3 : 4; }
};

/// Null if there is no such band.
const Band* findBand(std::string_view name);

}  // namespace authoring

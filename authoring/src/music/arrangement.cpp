/*
 * Turns an exercise and its band into the timed notes of each section of a lesson. guitarPart(),
 * bassPart(), drumPart() and clicks() write notes in beats from the first downbeat and know
 * nothing of frames. partsOf() chooses which of them a section hears, and arrange() maps their
 * beats to frames through the section's BeatGrid, rejects notes that do not fit, and merges
 * everything into one list sorted by frame.
 */
#include "music/arrangement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "music/beat_grid.h"

namespace authoring {
namespace {

using lesson_player::SectionFrames;
using runtime::Instrument;

/// A note in beats from the first downbeat, not yet laid on any section.
struct Played {
    double beat;
    double length;
    Instrument instrument;
    int key;
    int velocity;
};

using Part = std::vector<Played>;

/// How much sooner than written a note is let go, so that the next has a clean start.
constexpr double breath = 0.04;

Played hit(double beat, Drum drum, int velocity) {
    return {beat, 1, Instrument::drums, static_cast<int>(drum), velocity};
}

// Guitar

/// Beats are picked harder than what lies between them, and each string of a chord softer than a
/// single note.
int pickVelocity(const Stroke& stroke) {
    // The later test wins, as a quarter position is an eighth position too. Two notes on a beat
    // get 106 / 1.149, cut to 92; six get 74.
    int single = 96;
    if (stroke.onset % eighth == 0) single = 100;
    if (stroke.onset % quarter == 0) single = 106;
    return static_cast<int>(single / std::pow(static_cast<double>(stroke.notes.size()), 0.2));
}

Played pluck(const StringNote& note, double beat, double length, int velocity) {
    constexpr std::array<int, stringCount> openStrings{64, 59, 55, 50, 45, 40};
    // Strings are numbered from 1, the highest, so the third string at fret 2 gives 55 + 2 = 57. A
    // number outside the range makes at() throw.
    const int open = openStrings.at(note.string - 1);
    if (note.fret) return {beat, length - breath, Instrument::guitar, open + *note.fret, velocity};

    // Too short for a pitch to form: only the pick is heard.
    constexpr double scratch = 0.025;
    return {beat, scratch, Instrument::mutedGuitar, open, velocity};
}

Part guitarPart(const Exercise& exercise) {
    Part part;
    double barStart = 0;
    for (const Bar& bar : exercise.bars) {
        for (const Stroke& stroke : bar.strokes) {
            const double beat = beatOf(stroke.onset, exercise.band->swung);
            const double length = beatOf(stroke.end(), exercise.band->swung) - beat;
            for (std::size_t i = 0; i < stroke.notes.size(); ++i) {
                if (stroke.tied) {
                    // A tied stroke sounds nothing new but lengthens the notes at the end of the
                    // part. It therefore needs as many notes as the stroke it continues, and the
                    // first stroke of an exercise cannot be tied. The breath was taken off once,
                    // by pluck(), so the total stays one breath short.
                    part[part.size() - 1 - i].length += length;
                } else {
                    part.push_back(pluck(stroke.notes[i], barStart + beat, length, pickVelocity(stroke)));
                }
            }
        }
        barStart += beatsPerBar;
    }
    return part;
}

// Band

/// The pattern repeated to the length of the exercise, a character a step. The very last sixteenth
/// is left out, as some sections loop before it.
std::string stepsOf(std::string_view pattern, const Exercise& exercise) {
    std::string once(pattern);
    std::erase(once, ' ');
    const std::size_t count = exercise.bars.size() * beatsPerBar * exercise.band->stepsPerBeat();

    // Whole patterns are strung together and then cut: 32 steps over a count of 48 are heard one
    // and a half times. A pattern has to hold more than spaces, or the loop would not end.
    std::string steps;
    while (steps.size() < count) steps += once;
    steps.resize(count);
    // A '-' may stay, since it holds an earlier note and starts none.
    if (!exercise.band->swung && steps.back() != '-') steps.back() = '.';
    return steps;
}

int bassKey(char degree, const Chord& chord, const Chord& next) {
    constexpr int lowE = 28;
    // Puts the root between 28 and 39: C, root 0, becomes 28 + 8 = 36, and E, root 4, stays on 28.
    const auto rootOf = [](const Chord& c) { return lowE + (c.root - lowE % 12 + 12) % 12; };
    const int root = rootOf(chord);
    const int fifth = root + chord.tones.fifth;
    // The fifth below the root, where there is one: 31 under C, but E keeps 35, as 23 lies below
    // lowE.
    const int lowFifth = fifth - 12 >= lowE ? fifth - 12 : fifth;

    switch (degree) {
        case '3': return root + chord.tones.third;
        case '5': return fifth;
        case '6': return root + chord.tones.sixth;
        case '7': return root + chord.tones.seventh;
        case '8': return root + 12;
        case 'v': return lowFifth;
        case '>': break;
        default: return root;
    }
    // Stepping on a tone of this chord cannot clash with whatever the guitar plays over it.
    const auto distance = [&](int key) { return key == rootOf(next) ? 99 : std::abs(key - rootOf(next)); };
    return std::min({lowFifth, fifth, root + chord.tones.third, root},
                    [&](int a, int b) { return distance(a) < distance(b); });
}

Part bassPart(const Exercise& exercise) {
    const std::string steps = stepsOf(exercise.band->bass, exercise);
    const std::size_t perBeat = exercise.band->stepsPerBeat();
    const double step = 1.0 / static_cast<double>(perBeat);

    Part part;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == '.') continue;
        if (steps[i] == '-') {
            // Extends the latest note, so a pattern cannot open with '-'.
            part.back().length += step;
            continue;
        }
        const std::size_t bar = i / perBeat / beatsPerBar;
        const Chord& next = exercise.bars[(bar + 1) % exercise.bars.size()].chord;
        part.push_back({static_cast<double>(i) * step, step - breath, Instrument::bass,
                        bassKey(steps[i], exercise.bars[bar].chord, next), i % perBeat == 0 ? 100 : 90});
    }
    return part;
}

Part drumPart(const Exercise& exercise) {
    constexpr std::string_view strengths = "oxX";
    constexpr std::array velocities{52, 80, 100};

    Part part;
    for (const Band::DrumLine& line : exercise.band->drums) {
        const std::string steps = stepsOf(line.pattern, exercise);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == '.') continue;
            const double beat = static_cast<double>(i) / exercise.band->stepsPerBeat();
            // The place of the character in strengths picks the velocity; a character not found
            // there makes at() throw.
            part.push_back(hit(beat, line.drum, velocities.at(strengths.find(steps[i]))));
        }
    }

    // Two toms lead round to the top, and a cymbal marks it.
    const auto lastBeat = static_cast<double>(exercise.bars.size() * beatsPerBar - 1);
    part.push_back(hit(lastBeat, Drum::midTom, 70));
    part.push_back(hit(lastBeat + beatOf(eighth, exercise.band->swung), Drum::floorTom, 76));
    part.push_back(hit(0, Drum::crash, 58));
    return part;
}

Part clicks(int firstBeat, int endBeat) {
    Part part;
    for (int beat = firstBeat; beat < endBeat; ++beat) {
        // In C++ -4 % 4 is 0, so with four beats to a bar the count-in opens on the high block as
        // well.
        part.push_back(beat % beatsPerBar == 0 ? hit(beat, Drum::highBlock, 120)
                                               : hit(beat, Drum::lowBlock, 108));
    }
    return part;
}

std::vector<Part> partsOf(const SectionFrames& section, const Exercise& exercise) {
    std::vector<Part> parts;
    if (hasCountIn(section)) parts.push_back(clicks(-beatsPerBar, 0));
    if (hasGuitar(section)) parts.push_back(guitarPart(exercise));
    // Section d has clicks in place of a band, for as many bars as it has bar frames.
    if (section.letter == lesson_player::SectionLetter::d) {
        parts.push_back(clicks(0, section.barFrames.size() * beatsPerBar));
    } else {
        parts.push_back(bassPart(exercise));
        parts.push_back(drumPart(exercise));
    }
    return parts;
}

}  // namespace

std::vector<runtime::Note> arrange(const Exercise& exercise, const lesson_player::LessonFrameTable& table,
                                   double rate) {
    std::vector<runtime::Note> notes;
    for (const SectionFrames& section : table.sections) {
        const BeatGrid grid(section);
        for (const Part& part : partsOf(section, exercise)) {
            for (const Played& played : part) {
                const double frame = grid.frameOf(played.beat);
                // Only the start is tested; a note may ring on past the loop.
                if (frame >= section.loopFrame) {
                    throw SourceError(exercise.bars.back().where,
                                      std::string("a note falls past the loop of section ") +
                                          static_cast<char>(section.letter));
                }
                const double length = std::round(played.length * grid.framesPerBeat() * 100) / 100;
                if (length / rate > runtime::Note::longest) {
                    throw SourceError(exercise.bars.at(static_cast<int>(played.beat) / beatsPerBar).where,
                                      std::string("a note is tied for too long to be played in section ") +
                                          static_cast<char>(section.letter));
                }
                notes.push_back({frame, length, played.instrument, played.key, played.velocity});
            }
        }
    }
    // Stable, so notes that share a frame stay in the order of the parts.
    std::ranges::stable_sort(notes, {}, &runtime::Note::frame);
    return notes;
}

}  // namespace authoring

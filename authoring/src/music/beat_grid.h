#pragma once

#include <algorithm>
#include <cmath>

#include "lesson_player/lesson_frame_table.h"
#include "music/exercise.h"

namespace authoring {

/// Where the beats of a section lie on the lesson's timeline.
///
/// The table's bar frames are too uneven to play to, so the music lies on a steady grid. One pass
/// of the loop is a whole number of its bars, and it is set just late enough that no bar tap lands
/// after its downbeat.
class BeatGrid {
public:
    explicit BeatGrid(const lesson_player::SectionFrames& section)
        : framesPerBar_(static_cast<double>(section.loopFrame - section.loopTarget) /
                        section.barFrames.size()),
          firstDownbeat_(section.loopTarget) {
        for (int bar = 0; bar < section.barFrames.size(); ++bar) {
            firstDownbeat_ = std::max(firstDownbeat_, section.barFrames[bar] - bar * framesPerBar_);
        }
    }

    double framesPerBeat() const { return framesPerBar_ / beatsPerBar; }

    /// `beat` counts from the first downbeat. Rounded, so that a beat meant for the very start of a
    /// frame cannot fall just before it and be missed by a go-to.
    double frameOf(double beat) const {
        return std::round((firstDownbeat_ + beat * framesPerBeat()) * 1000) / 1000;
    }
    double beatAt(double frame) const { return (frame - firstDownbeat_) / framesPerBeat(); }

private:
    double framesPerBar_;
    double firstDownbeat_;
};

}  // namespace authoring

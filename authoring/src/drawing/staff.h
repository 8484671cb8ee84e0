#pragma once

#include "drawing/theme.h"
#include "music/exercise.h"

namespace authoring {

/// Where one bar's six lines stand. Notes are spaced by the time at which they sound, so that a
/// cursor moving steadily meets each of them.
struct Staff {
    static constexpr double lead = 15;  ///< From the bar line to the first beat.

    Rect lines;
    double stemLength = 0;
    double digitSize = 0;
    bool swung = false;
    double beats = beatsPerBar;

    double xAtBeat(double beat) const { return lines.x + lead + (lines.width - lead) * beat / beats; }
    double xOf(const Stroke& stroke) const { return xAtBeat(beatOf(stroke.onset, swung)); }
    double yOf(int string) const { return lines.y + lines.height * (string - 1) / (stringCount - 1); }
    double stemTop() const { return lines.bottom() + 0.55 * digitSize; }
    double stemFoot() const { return stemTop() + stemLength; }
};

}  // namespace authoring

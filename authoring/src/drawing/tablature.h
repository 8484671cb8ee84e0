#pragma once

#include "drawing/canvas.h"
#include "drawing/staff.h"

namespace authoring {

/// A bar's strings, frets, ties and rhythm. `tiedOn` says that its last notes ring into the next
/// bar. Throws SourceError if two frets would run together.
void drawTablature(Canvas& canvas, const Staff& staff, const Bar& bar, bool tiedOn = false);

/// A chord's or a key's name with real sharps and flats, its quality in `qualitySize`. Returns its width.
double drawChordName(Canvas& canvas, const Chord& chord, const TextStyle& style, double qualitySize,
                     Point left);

}  // namespace authoring

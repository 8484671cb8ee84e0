#pragma once

#include <span>

#include "drawing/canvas.h"
#include "drawing/staff.h"

namespace authoring {

/// The rests on the staff, and under it the stems with their heads, dots, beams and flags.
void drawRhythm(Canvas& canvas, const Staff& staff, std::span<const Stroke> strokes);

}  // namespace authoring

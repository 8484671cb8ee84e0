#pragma once

#include "drawing/canvas.h"

namespace authoring::icons {

extern const Icon back, forward, arrow, close, power, play, stop, star, leave, plus, book, globe, poster;
extern const Icon guitar, slash, drum, keys, chordBox, tortoise, hand, metronome;

// Music. A rest is centred on the staff, a flag on the foot of its stem.
extern const Icon sharp, flat, deadNote, openHead, quarterNote, swing;
extern const Icon wholeRest, halfRest, quarterRest, eighthRest, sixteenthRest, flag;

}  // namespace authoring::icons

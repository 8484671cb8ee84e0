/*
 * Holds the accompaniment styles that can be looked up by name, each a bass line and a few drum
 * lines written as text. findBand() hands out a pointer to one entry, and the steps are read
 * later, by bassPart() and drumPart() in music/arrangement.cpp, once the spaces have been removed.
 * Each line is repeated on its own until the exercise is filled, so a drum line may be half as
 * long as the bass line above it.
 */
#include "music/band.h"

#include <algorithm>

namespace authoring {

const Band* findBand(std::string_view name) {
    using enum Drum;
    // Each character is one step, in groups of four when straight and of three when swung. In the
    // bass a digit or v starts a tone of the bar's chord, > a tone of it that leads to the next
    // chord's root, - holds the note before and a full stop is silence: 1--. sounds the root for
    // three steps and rests for one. Drums know only X, x and o, from loud to soft, and the full
    // stop; a - there would throw.
    constexpr bool straight = false;
    // The flag also decides how an exercise ends. stepsOf() silences the last step of a straight
    // line unless it holds a note, so the closing o of the country snare is missing from the final
    // bar only. Swung lines are played to the end.
    constexpr bool swung = true;

    // clang-format off
    static const std::vector<Band> bands{
        {"pulse", straight,  "1--- ---. 5--- ---. 1--- ---. 1--. >--.",
               {{kick,       "X... .... X... ...."},
                {snare,      ".... x... .... x..."},
                {closedHat,  "X... x... X... x..."}}},
        {"ballad", straight, "1--- --1- 5--- ---. 1--- --1- 5--- >--.",
               {{kick,       "x... ..o. x... ...."},
                {sideStick,  ".... X... .... X..."},
                {ride,       "x.o. x.o. x.o. x.o."}}},
        {"pop", straight,    "1--- -.1- 1--- -.5- 1--- -.1- 1--. 5->-",
               {{kick,       "X... ..x. X... ...."},
                {snare,      ".... X... .... X..."},
                {closedHat,  "X.x. X.x. X.x. X.x."}}},
        {"rock", straight,   "1-1- 1-1- 1-1- 1-1- 1-1- 1-1- 1-1- 5->-",
               {{kick,       "X... .... X.x. .... X... ..x. X.x. ...."},
                {snare,      ".... X... .... X..."},
                {closedHat,  "X.x. X.x. X.x. X.x."}}},
        {"halftime", straight, "1--- -.1- ---. ..1- 1--- -.5- ---. >--.",
               {{kick,       "X... ..x. .... ..x. X... ..x. .... ...."},
                {snare,      ".... .... X... ...."},
                {closedHat,  "X.o. X.o. X.o. X.o."}}},
        {"country", straight, "1--- -... v--- -... 1--- -... v--. >--.",
               {{kick,       "X... .... X... ...."},
                {snare,      "o.o. x.o. o.o. x.oo"},
                {pedalHat,   ".... X... .... X..."}}},
        {"soul", straight,   "1--- -.5- 8-5- ..5- 1--- -.1- 3-5- ..>-",
               {{kick,       "X... ..x. X... ..x."},
                {snare,      "x... X... x... X..."},
                {tambourine, "..o. x.o. ..o. x.o."}}},
        {"boogie", straight, "1-1- 3-3- 5-5- 6-5- 1-1- 3-3- 5-6- 5->-",
               {{kick,       "X... .... X... ..x."},
                {snare,      ".... X.o. .... X..."},
                {ride,       "X.x. X.x. X.x. X.x."}}},
        {"disco", straight,  "1-8. 1-8. 1-8. 1-8. 1-8. 1-8. 1-8. 5->.",
               {{kick,       "X... X... X... X..."},
                {snare,      ".... x... .... x..."},
                {closedHat,  "x..o x..o x..o x..."},
                {openHat,    "..o. ..o. ..o. ..o."}}},
        {"reggae", straight, "1-.1 3-5- ..5- 1-.. 1-.1 5-3- 1--. ..>-",
               {{kick,       ".... X... .... X..."},
                {sideStick,  ".... X... .... X... .... X... ...x X..."},
                {closedHat,  "X.xo x.x. X.xo x.x."}}},
        {"bossa", straight,  "1--- -.1- 5--- -.5- 1--- -.1- 5--- -.>-",
               {{kick,       "x... ..o. x... ..o."},
                {sideStick,  "X... ..X. .... X... .... X... ..X. ...."},
                {closedHat,  "X.x. X.x. X.x. X.x."}}},
        {"latin", straight,  "1--- -.5- ---. 8--. 1--- -.5- ---. >--.",
               {{kick,       "X... ..x. .... x..."},
                {cowbell,    "x... o... x... o..."},
                {highConga,  ".... x... .... x.x. .... x... .... x..."},
                {lowConga,   ".... .... .... .... .... ..x. x... ..x."},
                {closedHat,  "x.o. x.o. x.o. x.o."}}},
        {"funk", straight,   "1--1 ..8. ..1- .57. 1--1 ..8. ..7- 5->.",
               {{kick,       "X..x .... ..x. .... X..x ..x. ..x. ...."},
                {snare,      ".... X..o .o.. X..."},
                {closedHat,  "Xoxo Xoxo Xoxo Xoxo"}}},
        {"strut", straight,  "1--- ...1 8.7- 5-.. 1--- ...1 ..5- 7->.",
               {{kick,       "X... ...x x.x. .... X... ...x ..x. ...."},
                {snare,      ".... X... .... X..o"},
                {closedHat,  "X.x. X.x. X.x. X.x."}}},
        {"breakbeat", straight, "1-.1 .... 1-5. ..7- 1-.1 ..5- ..8- ..>-",
               {{kick,       "X..x .... x.x. .... X..x ..x. ..x. ...."},
                {snare,      ".... X.o. .o.. X..o .o.. X... .o.o ..X."},
                {closedHat,  "X.x. X.x. X.x. X.x."}}},
        {"shuffle", swung,   "1-1 3-3 5-5 6-5 1-1 3-3 5-6 5->",
               {{kick,       "X.. ... X.. ..o"},
                {snare,      "..o X.. ..o X.."},
                {closedHat,  "X.x X.x X.x X.x"}}},
        {"stroll", swung,    "1-- --1 5-- --5 1-- --1 3-- 5->",
               {{kick,       "X.. ..o X.. ..o"},
                {snare,      "... x.. ... x.."},
                {ride,       "Xoo xoo Xoo xoo"}}},
        {"swing", swung,     "1-- 3-- 5-- >-- 1-- 5-- 3-- >--",
               {{kick,       "o.. o.. o.. o.."},
                {pedalHat,   "... X.. ... X.."},
                {ride,       "X.. X.x X.. X.x"}}},
    };
    // clang-format on

    const auto found = std::ranges::find(bands, name, &Band::name);
    // The name has to match exactly. The table is static and is not changed once the first call
    // has built it, so the pointer stays good until the program ends.
    return found == bands.end() ? nullptr : &*found;
}

}  // namespace authoring

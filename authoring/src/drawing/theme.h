#pragma once

#include <array>

#include "runtime/movie.h"

// The look of the whole app: its colours, its type and the bands into which every screen is divided.
namespace authoring {

using runtime::Color;
using runtime::Point;
using runtime::Rect;

struct TextStyle {
    double size;
    int weight;
    Color color;

    constexpr TextStyle in(Color other) const { return {size, weight, other}; }
    /// The height of capitals and digits.
    constexpr double capHeight() const { return 0.727 * size; }
    constexpr double lineHeight() const { return 1.42 * size; }
};

namespace theme {

// On the dark ground.
inline constexpr Color night = 0x14151aff;
inline constexpr Color surface = 0x262a36ff;
inline constexpr Color raised = 0x353b4bff;
inline constexpr Color chalk = 0xf6f3ecff;
inline constexpr Color mist = 0xaab0c0ff;
inline constexpr Color amber = 0xffb13dff;
inline constexpr Color vinyl = 0x07080aff;
inline constexpr Color scrim = 0x000000b8;
inline constexpr Color clear = 0x00000000;

// On paper.
inline constexpr Color paper = 0xfbf8f0ff;
inline constexpr Color ink = 0x17181dff;
inline constexpr Color pencil = 0x66625aff;
inline constexpr Color rule = 0xbdb7a8ff;
inline constexpr Color glow = 0xfde5b8ff;
inline constexpr Color rust = 0xc25a00ff;
inline constexpr Color cursor = 0xe06c00b0;

/// One for each group of seven lessons, from cool to hot.
inline constexpr std::array<Color, 10> groupColors{0x8ddb7cff, 0x5fd9a4ff, 0x55d3d0ff, 0x66bdf5ff, 0x8fa8ffff,
                                                   0xb79cffff, 0xe592eeff, 0xff8fb8ff, 0xff9778ff, amber};
inline constexpr int lessonsPerGroup = 7;

inline constexpr int regular = 400;
inline constexpr int medium = 500;
inline constexpr int semibold = 600;
inline constexpr int bold = 700;

inline constexpr TextStyle display{36, bold, chalk};
inline constexpr TextStyle title{26, bold, chalk};
inline constexpr TextStyle heading{19, bold, chalk};
inline constexpr TextStyle label{17, semibold, chalk};
inline constexpr TextStyle body{15, regular, chalk};
inline constexpr TextStyle detail{15, medium, mist};
inline constexpr TextStyle caption{13, semibold, mist};
inline constexpr TextStyle fine{11.5, medium, mist};

inline constexpr Rect stage{0, 0, 412, 892};
/// Shows the app's name, unless a banner covers it.
inline constexpr Rect bannerStrip{0, 0, 412, 52};
inline constexpr Rect header{0, 52, 412, 54};
/// A loaded movie draws nothing here.
inline constexpr Rect backButton{4, 54, 52, 50};
inline constexpr Rect footer{12, 832, 388, 48};
/// The content movie draws nothing here, so that the launcher's button shows through.
inline constexpr Rect powerButton{352, 832, 48, 48};
inline constexpr Rect lessonCard{6, 106, 400, 704};
inline constexpr Rect transport{6, 817, 400, 68};

inline constexpr double margin = 12;
inline constexpr double cornerRadius = 14;

/// `share` of `over`, laid on `under`.
constexpr Color blend(Color under, Color over, double share) {
    Color blended = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double channel = ((under >> shift) & 0xff) * (1 - share) + ((over >> shift) & 0xff) * share;
        blended |= static_cast<Color>(channel + 0.001) << shift;
    }
    return blended;
}

}  // namespace theme
}  // namespace authoring

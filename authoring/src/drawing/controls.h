#pragma once

#include <optional>

#include "drawing/canvas.h"
#include "lesson_player/lesson_frame_table.h"

// Pieces that appear in more than one movie.
namespace authoring {

inline constexpr const char* appName = "Seventy Grooves";

enum class Face { idle, lit, pressed };

/// The face of a section's play button, or without a section that of the stop button.
void drawTransportFace(Canvas& canvas, Rect area, std::optional<lesson_player::SectionLetter> section,
                       Face face, std::optional<int> tempo = std::nullopt);

/// A button with round ends.
void drawPill(Canvas& canvas, Rect area, Color color, const Words& words, const TextStyle& style);

/// A title in the header, clear of the back arrow. Returns the x at which it ends.
double drawPageTitle(Canvas& canvas, const Words& words);

}  // namespace authoring

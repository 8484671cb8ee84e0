#pragma once

#include <vector>

#include "lesson_player/lesson_frame_table.h"
#include "music/exercise.h"
#include "runtime/movie.h"

namespace authoring {

/// Section d starts from a bar tap instead.
constexpr bool hasCountIn(const lesson_player::SectionFrames& section) {
    return section.playMode == lesson_player::PlayMode::play;
}

constexpr bool hasGuitar(const lesson_player::SectionFrames& section) {
    return section.letter != lesson_player::SectionLetter::c;
}

/// Everything heard in the four sections, in order, at `rate` frames a second. Throws SourceError for a
/// note that falls past a loop or lasts too long.
std::vector<runtime::Note> arrange(const Exercise& exercise, const lesson_player::LessonFrameTable& table,
                                   double rate);

}  // namespace authoring

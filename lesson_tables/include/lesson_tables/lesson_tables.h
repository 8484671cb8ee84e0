#pragma once

#include <string>

#include "lesson_player/lesson_frame_table.h"

namespace lesson_tables {

inline constexpr int lessonCount = 70;

/// Throws std::out_of_range unless `lessonNumber` is from 1 to `lessonCount`.
const lesson_player::LessonFrameTable& tableOf(int lessonNumber);

/// The path of the movie that runs on that table.
inline std::string moviePathOf(int lessonNumber) {
    return "lecciones/" + std::to_string(lessonNumber) + "a";
}

}  // namespace lesson_tables

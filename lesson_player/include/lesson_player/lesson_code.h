#pragma once

#include "lesson_player/lesson_frame_table.h"
#include "runtime/movie_code.h"

namespace lesson_player {

/// The classes of the lesson movie that runs on `table`, which must outlive it.
runtime::MovieCode lessonCode(const LessonFrameTable& table);

}  // namespace lesson_player

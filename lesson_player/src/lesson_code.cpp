/*
 * Ties the class names of a lesson movie to the code behind them: one root timeline, a play button
 * for each section and a stop button, with the table's data bound in by reference.
 */
#include "lesson_player/lesson_code.h"

#include <functional>

#include "lesson_player/lesson_names.h"
#include "lesson_timeline.h"
#include "transport_buttons.h"

namespace lesson_player {

runtime::MovieCode lessonCode(const LessonFrameTable& table) {
    using runtime::clipClass;
    runtime::MovieCode code{.root = clipClass<LessonTimeline>(lessonTimelineClass, std::cref(table))};
    for (const SectionFrames& section : table.sections) {
        // The clip keeps a reference to its section, so it must be the table's own element and not
        // a copy.
        code.clips.push_back(
            clipClass<SectionPlayButton>(playButtonNames(section.letter).className, std::cref(section)));
    }
    code.clips.push_back(clipClass<StopButton>(stopButtonNames.className));
    return code;
}

}  // namespace lesson_player

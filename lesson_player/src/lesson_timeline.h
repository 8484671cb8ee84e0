#pragma once

#include <vector>

#include "lesson_player/lesson_frame_table.h"
#include "runtime/clip.h"

namespace lesson_player {

/// The root of a lesson movie: four sections that loop, with bars that seek when tapped.
class LessonTimeline final : public runtime::Clip {
public:
    LessonTimeline(const runtime::ClipSetup& setup, const LessonFrameTable& table);

private:
    using BarButtons = std::vector<runtime::PlacedClip>;

    BarButtons barButtonsOf(const SectionFrames& section) const;
    void armSection(const SectionFrames& section, const BarButtons& buttons);
    void barClickHandler(Frame barFrame);
};

}  // namespace lesson_player

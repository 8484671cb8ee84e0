#pragma once

#include "lesson_player/lesson_frame_table.h"
#include "runtime/clip.h"

namespace shell {

/// The root of an instructions page. It has no script: the pane scrolls by its authored settings.
class InstructionsTimeline final : public runtime::Clip {
public:
    explicit InstructionsTimeline(const runtime::ClipSetup& setup) : Clip(setup) {
        requireFrame(lesson_player::parkFrame);
    }

private:
    runtime::PlacedClip instructionsPane = placed("instructionsPane", {1});
};

}  // namespace shell

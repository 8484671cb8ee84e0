/*
 * Runs the root by frame scripts alone: it rests at first, arms a section's bar buttons on the way
 * in, and jumps back at the section's loop frame. A tapped bar plays from its own frame on to that
 * loop frame.
 */
#include "lesson_timeline.h"

#include "lesson_player/lesson_names.h"

namespace lesson_player {

LessonTimeline::LessonTimeline(const runtime::ClipSetup& setup, const LessonFrameTable& table) : Clip(setup) {
    addFrameScript(restFrame, [this] { stop(); });
    for (const SectionFrames& section : table.sections) {
        addFrameScript(section.armingFrame,
                       [this, &section, buttons = barButtonsOf(section)] { armSection(section, buttons); });
        addFrameScript(section.loopFrame, [this, &section] { goToAndPlay(section.loopTarget); });
    }
}

LessonTimeline::BarButtons LessonTimeline::barButtonsOf(const SectionFrames& section) const {
    BarButtons buttons;
    for (int bar = 1; bar <= section.barFrames.size(); ++bar) {
        // Declared while the root is being built, so a missing button raises BadMovie then and not
        // in mid-lesson. Bar 1 lands at index 0, matching barFrames.
        buttons.push_back(placed(barButtonName(bar, section.letter), {section.armingFrame}));
    }
    return buttons;
}

void LessonTimeline::armSection(const SectionFrames& section, const BarButtons& buttons) {
    for (int i = 0; i < section.barFrames.size(); ++i) {
        // Entering the section again binds the same frame to the same method, which adds no second
        // handler.
        buttons[i]->tapped.arm(*this, &LessonTimeline::barClickHandler, section.barFrames[i]);
    }
}

void LessonTimeline::barClickHandler(Frame barFrame) {
    goToAndPlay(barFrame);
}

}  // namespace lesson_player

#pragma once

#include "lesson_player/lesson_frame_table.h"
#include "runtime/clip.h"

// Both kinds of button show their press frame for one frame after a tap, and only then, on their
// action frame, move the lesson's root. A lesson that was hidden in between stays parked: it would
// otherwise play on with no stop button in reach.
namespace lesson_player {

/// Leads the root into one section.
class SectionPlayButton final : public runtime::Clip {
public:
    SectionPlayButton(const runtime::ClipSetup& setup, const SectionFrames& frames);

private:
    void onIdleFrame();
    void onActionFrame();
    void playClickHandler();

    const SectionFrames& section;
    runtime::PlacedClip innerButton;
};

/// Silences the app and sends the root back to rest.
class StopButton final : public runtime::Clip {
public:
    explicit StopButton(const runtime::ClipSetup& setup);

private:
    void onIdleFrame();
    void onActionFrame();
    void stopClickHandler();

    runtime::PlacedClip button_stop_blues;
};

}  // namespace lesson_player

/*
 * Turns a tap into a move of the root in steps that the button's own timeline links. The idle
 * script halts the button and arms its inner clip, a tap plays on from the press frame, and the
 * action script rewinds the button before it moves the root.
 */
#include "transport_buttons.h"

#include "lesson_player/lesson_names.h"

namespace lesson_player {

SectionPlayButton::SectionPlayButton(const runtime::ClipSetup& setup, const SectionFrames& frames)
    : Clip(setup),
      section(frames),
      innerButton(placed(playButtonNames(frames.letter).innerButton, {idleFrame})) {
    addFrameScript(idleFrame, [this] { onIdleFrame(); });
    addFrameScript(actionFrame, [this] { onActionFrame(); });
}

void SectionPlayButton::onIdleFrame() {
    stop();
    innerButton->tapped.arm(*this, &SectionPlayButton::playClickHandler);
}

void SectionPlayButton::playClickHandler() {
    goToAndPlay(pressFrame);
    // Sounds stop at the tap itself, one frame before the root moves.
    if (section.playStopsSounds) stopAllSounds();
}

void SectionPlayButton::onActionFrame() {
    // Rewinding comes before the display check, so the button is ready for another tap even if the
    // root stays where it is.
    goToAndStop(idleFrame);
    if (!root().isOnDisplay()) return;

    if (section.playMode == PlayMode::play) {
        root().goToAndPlay(section.playTarget);
    } else {
        root().goToAndStop(section.playTarget);
    }
}

StopButton::StopButton(const runtime::ClipSetup& setup)
    : Clip(setup), button_stop_blues(placed(stopButtonNames.innerButton, {idleFrame})) {
    addFrameScript(idleFrame, [this] { onIdleFrame(); });
    addFrameScript(actionFrame, [this] { onActionFrame(); });
}

void StopButton::onIdleFrame() {
    stop();
    button_stop_blues->tapped.arm(*this, &StopButton::stopClickHandler);
}

void StopButton::stopClickHandler() {
    goToAndPlay(pressFrame);
    stopAllSounds();
}

void StopButton::onActionFrame() {
    goToAndStop(idleFrame);
    // The rest frame's script also stops the root.
    if (root().isOnDisplay()) root().goToAndStop(restFrame);
}

}  // namespace lesson_player

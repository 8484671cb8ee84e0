/*
 * Moves a clip through its frames, placing each frame's clips, running its script and sounding the
 * notes that time passes over. Frames count from 1, and 0 means not started. A playing timeline
 * relies on Stage, which calls playUpTo as the clock moves and finishFrame when a frame ends.
 */
#include "runtime/timeline.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/stage.h"

namespace runtime {

Timeline::Timeline(Stage& stage, Frame frameCount, double rate)
    : stage_(stage), frameCount_(frameCount), rate_(rate) {}

void Timeline::requireFrame(Frame frame) const {
    if (frame > frameCount_) throw BadMovie("a clip lacks frame " + std::to_string(frame));
}

void Timeline::addFrameScript(Frame frame, std::function<void()> script) {
    requireFrame(frame);
    scripts_[frame] = std::move(script);
}

void Timeline::start() {
    if (frame_ == 0) goToAndPlay(1);
}

void Timeline::end() {
    stop();
    stopListening();
}

double Timeline::position() const {
    if (!playing_) return frame_;
    // The cap keeps the position from running past the frame before finishFrame is called.
    return frame_ + std::min((stage_.now() - frameStart_) * rate_, 1.0);
}

void Timeline::goTo(Frame frame, bool play) {
    if (hasEnded()) return;
    // A clip with a single frame never counts as playing, so it is never scheduled.
    playing_ = play && frameCount_ > 1;
    if (playing_) stage_.schedule(*this);
    // A silenced timeline that merely loops must not come back for the notes at the loop's start.
    if (!inScript_) silenced_ = false;
    moveTo(std::clamp(frame, 1, frameCount_));
}

void Timeline::moveTo(Frame frame) {
    frameStart_ = stage_.now();
    playedUpTo_ = frame;
    // Going to the current frame restarts its time but does not run its script again.
    if (frame == std::exchange(frame_, frame)) return;

    // The script may release the last outside reference to this timeline.
    const auto keepAlive = shared_from_this();
    placeClips();
    const auto script = scripts_.find(frame);
    // Placing clips may already have led to another frame or to the end, and then this script must
    // not run.
    if (script == scripts_.end() || frame_ != frame || hasEnded()) return;

    // A script can jump to a frame with its own script, so the old value is put back rather than
    // false.
    const bool wasInScript = std::exchange(inScript_, true);
    script->second();
    inScript_ = wasInScript;
}

void Timeline::playUpTo(double position) {
    // Notes passed while silenced count as played and do not sound later.
    const double from = std::exchange(playedUpTo_, position);
    if (!silenced_) soundNotes(from, position);
}

void Timeline::finishFrame() {
    // The rest of the frame must sound first, because moveTo resets playedUpTo_. Of 3 frames, the
    // last leads to 3 % 3 + 1 = 1.
    playUpTo(frame_ + 1);
    moveTo(frame_ % frameCount_ + 1);
}

}  // namespace runtime

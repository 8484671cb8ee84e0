#pragma once

#include <functional>
#include <map>
#include <memory>

#include "runtime/event.h"
#include "runtime/movie.h"

namespace runtime {

class Stage;

/// Numbered frames, their scripts and a playhead.
///
/// Each frame lasts one whole frame time from the moment at which it is entered, by playing on or
/// by a go-to. So a go-to never shortens the frame on which it lands, and a frame whose script
/// goes elsewhere takes no time.
class Timeline : public Listener, public std::enable_shared_from_this<Timeline> {
public:
    virtual ~Timeline() = default;

    Frame currentFrame() const { return frame_; }
    bool isPlaying() const { return playing_; }

    void stop() { playing_ = false; }
    /// Puts the frame's clips in place and runs its script, unless the timeline already stands
    /// there. A frame beyond the last counts as the last.
    void goToAndPlay(Frame frame) { goTo(frame, true); }
    void goToAndStop(Frame frame) { goTo(frame, false); }

protected:
    Timeline(Stage& stage, Frame frameCount, double rate);

    Stage& stage() const { return stage_; }

    /// Throws BadMovie if the timeline has no such frame.
    void requireFrame(Frame frame) const;
    void addFrameScript(Frame frame, std::function<void()> script);

    /// Enters frame 1, unless the timeline has started already.
    void start();
    /// Ends the timeline for good: it no longer moves, and its handlers are disarmed.
    virtual void end();

    /// The current frame plus the fraction of it that has been played.
    double position() const;

private:
    friend class Stage;

    virtual void placeClips() = 0;
    /// Sounds the notes from position `from` up to, but not including, `to`.
    virtual void soundNotes(double from, double to) = 0;
    /// Whether anything is seen to move or is heard between one frame and the next.
    virtual bool changesWithinFrames() const = 0;

    void goTo(Frame frame, bool play);
    void moveTo(Frame frame);
    Seconds frameEnd() const { return frameStart_ + 1 / rate_; }
    void playUpTo(double position);
    void finishFrame();

    Stage& stage_;
    Frame frameCount_;
    double rate_;
    std::map<Frame, std::function<void()>> scripts_;

    Frame frame_ = 0;  // Until it starts.
    Seconds frameStart_ = 0;
    double playedUpTo_ = 0;
    bool playing_ = false;
    bool silenced_ = false;
    bool inScript_ = false;
};

}  // namespace runtime

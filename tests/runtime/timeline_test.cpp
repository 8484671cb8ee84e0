/*
 * Drives a looping seven-frame clip and checks when its scripts run, its children live, its slide
 * moves and its notes sound. Scripts and sounds write to one log. A test moves the clip or lets
 * frame time pass, then reads the log, which also empties it for the next check.
 */
#include <gmock/gmock.h>

#include "support/test_stage.h"

namespace {

using namespace runtime;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

/// Logs frames 1 and 3, and loops from frame 5 to frame 2.
class Looper final : public Clip {
public:
    Looper(const ClipSetup& setup, Log& log) : Clip(setup) {
        addFrameScript(1, [&log] { log.emplace_back("frame 1"); });
        // `brief` is placed from frame 3, so finding it shows that a frame's children are in place
        // before its script runs.
        addFrameScript(3, [this, &log] { log.emplace_back(findChild("brief") ? "frame 3" : "too early"); });
        addFrameScript(5, [this] { goToAndPlay(2); });
    }
};

class TimelineTest : public testing::Test, public TestStage {
protected:
    Clip& openLooper(std::vector<Note> notes = {}) {
        Sketch sketch;
        Placement blinking = place("blinking", sketch.square(), {1, 7});
        blinking.poses = {{.frames = {1, 1}}, {.frames = {3, 4}, .slideTo = Point{100, 0}}};
        const Placement brief = place("brief", sketch.square(), {3, 4});
        movies["m"] =
            sketch.finish({.className = "Looper", .frameCount = 7, .placements = {blinking, brief}});
        movies["m"].notes = std::move(notes);
        code["m"].root = clipClass<Looper>("Looper", std::ref(log));
        Clip& root = stage.open("m");
        EXPECT_THAT(takeLog(), ElementsAre("frame 1"));
        return root;
    }

    static Note note(double frame, int key) {
        return {.frame = frame, .length = 1, .key = key, .velocity = 100};
    }
};

TEST_F(TimelineTest, AScriptRunsOnlyWhenItsFrameIsEnteredFromAnother) {
    Clip& root = openLooper();
    root.goToAndStop(3);
    EXPECT_THAT(takeLog(), ElementsAre("frame 3"));

    root.goToAndPlay(3);
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_TRUE(root.isPlaying());

    root.goToAndPlay(6);
    // Frames 6 and 7 pass and the clip wraps to 1, so the jump on frame 5 is not met.
    passFrames(2);
    EXPECT_EQ(root.currentFrame(), 1);
    EXPECT_THAT(takeLog(), ElementsAre("frame 1"));
}

TEST_F(TimelineTest, AFrameLastsAWholeFrameTimeAndALoopFrameNone) {
    Clip& root = openLooper();
    passFrames(0.9);
    root.goToAndPlay(4);
    passFrames(0.9);
    EXPECT_EQ(root.currentFrame(), 4);
    // The 0.9 spent on frame 1 does not count here: frame 4 lasts 0.9 + 0.1, then frame 5 jumps to
    // 2 at once.
    passFrames(0.1);
    EXPECT_EQ(root.currentFrame(), 2);

    // The loop is frames 2, 3 and 4, so 3000 frame times are 1000 whole passes.
    passFrames(3000);
    EXPECT_EQ(root.currentFrame(), 2);
}

TEST_F(TimelineTest, APlacedClipIsOneInstanceForItsLifeShownOrNot) {
    Clip& root = openLooper();
    const auto blinking = shown("blinking").life();
    root.goToAndStop(2);
    EXPECT_FALSE(isShown("blinking"));
    root.goToAndStop(3);
    EXPECT_TRUE(isShown("blinking"));
    EXPECT_FALSE(blinking.expired());

    const auto brief = shown("brief").life();
    // Frame 1 lies outside 3 to 4 and ends `brief`; the return to 3 makes a new instance.
    root.goToAndStop(1);
    root.goToAndStop(3);
    EXPECT_TRUE(isShown("brief"));
    EXPECT_TRUE(brief.expired());
}

TEST_F(TimelineTest, ASlideMovesBetweenFramesAndKeepsTheStageAwake) {
    Clip& root = openLooper();
    EXPECT_NEAR(stage.timeToNextChange().value(), 0.1, 1e-9);

    root.goToAndPlay(3);
    passFrames(1.5);
    // The slide takes frames 3 and 4, so 1.5 frames give 1.5 / 2 * 100 = 75.
    EXPECT_NEAR(shown("blinking").bounds().x, 75, 1e-6);
    EXPECT_EQ(stage.timeToNextChange(), 0);

    root.stop();
    EXPECT_EQ(stage.timeToNextChange(), std::nullopt);
}

TEST_F(TimelineTest, NotesSoundOnceAPassAndAlwaysAfterASeekToTheirFrame) {
    Clip& root = openLooper({note(2, 20), note(4.5, 45), note(5, 50)});
    root.goToAndStop(2);
    passFrames(5);
    EXPECT_THAT(takeLog(), IsEmpty());

    root.goToAndPlay(2);
    passFrames(2.4);
    EXPECT_THAT(takeLog(), ElementsAre("note 20", "frame 3"));
    passFrames(0.7);
    // Position 4.4 + 0.7 passes 4.5, jumps from 5 to 2 and ends at 2.1. Note 50 stays silent
    // because frame 5 takes no time.
    EXPECT_THAT(takeLog(), ElementsAre("note 45", "note 20"));

    root.goToAndPlay(2);
    passFrames(0.1);
    EXPECT_THAT(takeLog(), ElementsAre("note 20"));
}

TEST_F(TimelineTest, StoppedSoundsStayOffThroughALoopUntilTheTimelineIsSentSomewhere) {
    Clip& root = openLooper({note(2, 20), note(4.5, 45)});
    root.goToAndPlay(4);
    stage.stopAllSounds();
    // The clip passes 4.5 and loops to 2, yet the jump by its own script does not bring the notes
    // back. The call from outside below does.
    passFrames(1.5);
    EXPECT_THAT(takeLog(), ElementsAre("stop all sounds"));

    root.goToAndPlay(4);
    passFrames(1.5);
    EXPECT_THAT(takeLog(), ElementsAre("note 45", "note 20"));
}

}  // namespace

/*
 * Sends presses, moves, releases and wheel turns to a stage and checks which clips hear a tap, in
 * which order, and how a scroll pane moves. PointerTest arms the clips of a small movie to log
 * their names, so the log shows a tap's path from the topmost clip through its holders to the
 * root. Some handlers remove the very clips on that path.
 */
#include <gmock/gmock.h>

#include "runtime/loader.h"
#include "support/test_stage.h"

namespace {

using namespace runtime;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public testing::Test, public TestStage, public Listener {
protected:
    PointerTest() {
        Sketch sketch;
        const SymbolId square = sketch.square();
        const SymbolId holder = sketch.add({.placements = {place("inner", square)}});
        movies["m"] = sketch.finish(
            {.frameCount = 2, .placements = {place("under", square, {1, 2}), place("holder", holder)}});
        root = &stage.open("m");
        // The root stays on frame 1 because the holder and its inner square are gone on frame 2;
        // tests go there to make them disappear.
        root->stop();
        for (const char* name : {"under", "holder", "inner"}) watch(shown(name), name);
        watch(*root, "root");
    }

    void watch(Clip& clip, const char* name) {
        clip.tapped.arm(*this, &PointerTest::note, std::string(name));
    }
    void note(const std::string& name) { log.push_back(name); }

    Clip* root = nullptr;
};

TEST_F(PointerTest, ATapReachesTheTopmostClipThenItsHoldersOnceEach) {
    // The constructor has already armed this same call; arming it again must not log the name
    // twice.
    watch(shown("inner"), "inner");
    tap("inner");
    EXPECT_THAT(takeLog(), ElementsAre("inner", "holder", "root"));

    // Adding a child again puts it on top, so `under` now covers `inner`.
    root->addChild(shown("under"));
    tap("inner");
    EXPECT_THAT(takeLog(), ElementsAre("under", "root"));

    stage.tap({500, 500});
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(PointerTest, ASlipIsATapButADragIsNot) {
    stage.press({5, 5});
    stage.release({12, 7});
    EXPECT_THAT(takeLog(), ElementsAre("inner", "holder", "root"));

    stage.press({5, 5});
    // Moving 55 units away makes this a drag, even though it ends where it began. The second
    // release has no press to go with it.
    stage.move({5, 60});
    stage.release({5, 5});
    stage.release({5, 5});
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(PointerTest, AHandlerMayEndTheClipBeingTapped) {
    shown("inner").tapped.arm(*root, &Clip::goToAndStop, 2);
    tap("inner");
    EXPECT_THAT(takeLog(), ElementsAre("inner", "root"));
    EXPECT_FALSE(isShown("inner"));
}

TEST_F(PointerTest, AHandlerMayUnloadTheMovieBeingTapped) {
    auto loader = std::make_shared<Loader>(stage, "loader");
    root->addChild(*loader);
    loader->load({"m"});
    passFrames(0);
    Clip& inner = support::shown(*loader, "inner");
    // The first handler unloads the movie, so the third is aimed at a clip that is no longer
    // loaded, while the second must still run.
    inner.tapped.arm(*loader, &Loader::unloadAndStop);
    inner.tapped.arm(*root, &Clip::goToAndStop, 2);
    inner.tapped.arm(*loader->content(), &Clip::goToAndPlay, 2);

    stage.tap({5, 5});
    EXPECT_THAT(takeLog(), ElementsAre("stop a silent movie", "root"));
    EXPECT_EQ(loader->content(), nullptr);
    EXPECT_EQ(root->currentFrame(), 2);
}

TEST(ScrollPane, FollowsDragAndWheelWithinItsEndsAndClipsItsContent) {
    TestStage test;
    Sketch sketch;
    const SymbolId content = sketch.add({.drawings = {{.figures = {Box{.rect = {0, 0, 100, 300}}}}}});
    const SymbolId pane = sketch.add(
        {.placements = {place("content", content), place("thumb", sketch.square())},
         .scrolling = Scrolling{.viewport = {0, 0, 100, 100}, .contentTravel = 200, .thumbTravel = 50}});
    test.movies["m"] = sketch.finish({.placements = {place("pane", pane)}});
    test.stage.open("m");
    const auto positions = [&] {
        return std::pair(test.shown("content").bounds().y, test.shown("thumb").bounds().y);
    };

    // The thumb has 50 units to travel and the content 200, so a drag of 40 moves the thumb by 10.
    // The release alone counts as the movement here.
    test.stage.press({50, 90});
    test.stage.release({50, 50});
    EXPECT_EQ(positions(), std::pair(-40.0, 10.0));
    EXPECT_EQ(test.shown("pane").bounds(), (Rect{0, 0, 100, 100}));

    test.stage.scroll({50, 150}, 30);
    EXPECT_EQ(positions(), std::pair(-40.0, 10.0)) << "outside the viewport";
    test.stage.scroll({50, 50}, 999);
    EXPECT_EQ(positions(), std::pair(-200.0, 50.0));
    test.stage.scroll({50, 50}, -999);
    EXPECT_EQ(positions(), std::pair(0.0, 0.0));

    test.stage.press({5, 5});
    test.stage.move({5, 25});
    EXPECT_EQ(positions(), std::pair(-80.0, 20.0)) << "the thumb goes with the pointer";
    // The pointer took hold 5 units below the thumb's top, so y = 35 puts the thumb at 30 and the
    // content at -30 * 4 = -120. The overshoot to 500 must leave no offset behind.
    test.stage.move({5, 500});
    test.stage.release({60, 35});
    EXPECT_EQ(positions(), std::pair(-120.0, 30.0)) << "and waits for it at the end of its track";
}

}  // namespace

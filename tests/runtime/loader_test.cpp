/*
 * Loads small sketched movies through a Loader and checks what it holds and logs when a load is
 * replaced, abandoned, unloaded or refused. load() only starts the work: content() stays null
 * until passFrames() lets it complete. The movies tune1 and tune2 play one note each, whose key
 * tells in the log which of them sounded.
 */
#include "runtime/loader.h"

#include <gmock/gmock.h>

#include "support/test_stage.h"

namespace {

using namespace runtime;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class Needy final : public Clip {
public:
    // This asks for a button that is there on frame 3, so a symbol whose button is gone by then
    // does not suit this class.
    explicit Needy(const ClipSetup& setup) : Clip(setup), button(placed("button", {3})) {}

    PlacedClip button;
};

class LoaderTest : public testing::Test, public TestStage {
protected:
    LoaderTest() {
        for (const int key : {1, 2}) {
            Movie& movie = movies["tune" + std::to_string(key)] = Sketch().finish({.frameCount = 50});
            movie.rate = Sketch::rate * key;
            movie.notes = {{.frame = 2, .length = 9, .key = key, .velocity = 100}};
        }
    }

    std::shared_ptr<Loader> loader = std::make_shared<Loader>(stage, "loader");
};

TEST_F(LoaderTest, ALoadCompletesLaterAndOnlyTheLatestCounts) {
    loader->load({"tune1"});
    loader->load({"tune2"});
    EXPECT_EQ(loader->content(), nullptr);

    passFrames(3);
    EXPECT_THAT(takeLog(), ElementsAre("note 2"));
    // Three passed frames are six at tune2's double rate, so it has gone from frame 1 to 1 + 6 =
    // 7.
    EXPECT_EQ(loader->content()->currentFrame(), 7) << "off the display, at its own rate";
    EXPECT_EQ(loader->children().size(), 1);
}

TEST_F(LoaderTest, UnloadingOrDroppingTheLoaderAbandonsALoad) {
    loader->load({"tune1"});
    loader->unload();
    passFrames(3);
    EXPECT_EQ(loader->content(), nullptr);

    loader->load({"tune1"});
    loader.reset();
    passFrames(3);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(LoaderTest, OnlyUnloadAndStopCutsNotesAndOnlyItsOwn) {
    const auto other = std::make_shared<Loader>(stage, "other");
    loader->load({"tune1"});
    other->load({"tune2"});
    passFrames(2);
    takeLog();

    // Both notes have started by now. Only unloadAndStop() cuts its note; unload() lets that of
    // tune1 ring on, so the log has no line for it.
    other->unloadAndStop();
    loader->unload();
    passFrames(100);
    EXPECT_THAT(takeLog(), ElementsAre("stop the movie of note 2"));
}

TEST_F(LoaderTest, AMovieThatDoesNotSuitItsCodeLeavesTheLoaderEmpty) {
    const auto loads = [&](const std::string& rootClass, const std::string& clipClassName,
                           FrameSpan buttonLife) {
        Sketch sketch;
        // This clip is placed on frame 9 alone, so its faults have to be found by checking the
        // whole movie, not just the clips of the first frame.
        const SymbolId late = sketch.add({.className = clipClassName,
                                          .frameCount = 3,
                                          .placements = {place("button", sketch.square(), buttonLife)}});
        movies["m"] = sketch.finish(
            {.className = rootClass, .frameCount = 9, .placements = {place("late", late, {9, 9})}});
        code["m"] = {.root = clipClass<Clip>("Root"), .clips = {clipClass<Needy>("Needy")}};
        loader->load({"m"});
        passFrames(10);
        return !loader->children().empty();
    };

    EXPECT_TRUE(loads("Root", "Needy", {1, 3}));
    EXPECT_FALSE(loads("Root", "Needy", {1, 2})) << "a needed clip is missing, on a frame not yet reached";
    EXPECT_FALSE(loads("Root", "Stranger", {1, 3}));
    EXPECT_FALSE(loads("", "Needy", {1, 3}));
}

}  // namespace

/*
 * Checks the buttons that load a lesson movie into the screen, hide it and show it again. A tap
 * can move three things together: the button's frame, the screen's frame, which loads or shows an
 * advert, and the movie, which is loaded, parked or unloaded. The tests walk one button through
 * its transitions, run a cycle over eighty table entries, and try taps that come before a load has
 * finished.
 */
#include <set>

#include "shell_fixture.h"
#include "shell_tables/loader_buttons.h"

namespace {

using support::Log;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view load = "btn_funk_jalar";
constexpr std::string_view hide = "btn_remove_child";
constexpr std::string_view showAgain = "btn_readd_child";

class LoaderButtonTest : public testing::Test, public ShellFixture {
protected:
    static constexpr std::string_view button = "CLIPLECC12_16";
    static constexpr std::string_view movie = "lecciones/12a";

    LoaderButtonTest() {
        device.consentStatus = services::ConsentStatus::obtained;
        // With an advert ready, a move of the screen to frame 15 shows in the log as `interstitial
        // show`.
        device.interstitialLoaded = true;
        openScreen();
        takeLog();
    }

    // Three frames let the load finish and a new movie play from frame 1 to 4.
    void tapAndWait(std::string_view control) {
        tapInside(button, control);
        passFrames(3);
    }

    /// Where the button and the screen stand, and where the movie does if it shows.
    std::string state() {
        std::string text = "button " + std::to_string(shown(button).currentFrame()) + ", screen " +
                           std::to_string(shown("screen").currentFrame());
        if (isShown(movie)) return text + ", movie " + std::to_string(shown(movie).currentFrame());
        return isShown("loader_funk_12") ? text + ", empty loader" : text;
    }

    void expectCycle(const shell::LoaderButtonEntry& entry, const std::string& path, int member,
                     int hideFrame) {
        SCOPED_TRACE(entry.className);
        tapInside(entry.className, load);
        finishLoads();
        const runtime::Clip& loader = *shown(entry.className).children().back();
        EXPECT_EQ(loader.name(), "loader_funk_" + std::to_string(member));
        EXPECT_TRUE(support::findShown(loader, path));
        tapInside(entry.className, hide);
        EXPECT_EQ(shown("screen").currentFrame(), hideFrame);
    }
};

TEST_F(LoaderButtonTest, MakesEveryTransition) {
    struct Step {
        std::string_view control;
        std::string state;
        Log log;
    };
    // A movie that shows frame 4 was loaded afresh; one that shows frame 2 was parked.
    const Log parked{"interstitial show", "stop all sounds"};
    // The steps share one screen, so each starts where the last one ended. The first two taps do
    // nothing, as nothing has been loaded. `load` on a visible movie unloads it and takes the
    // loader away; `showAgain` then brings the loader back empty, and `hide` treats it like a full
    // one. Movie 7 was on show at 4 and played three frames more. `interstitial load` appears when
    // the screen comes to frame 10 from another frame.
    const std::vector<Step> steps{
        {hide, "button 1, screen 5", {}},
        {showAgain, "button 1, screen 5", {}},
        {load, "button 5, screen 10, movie 4", {"interstitial load"}},
        {load, "button 5, screen 10", {"stop a silent movie"}},
        {hide, "button 5, screen 10", {}},
        {load, "button 5, screen 10, movie 4", {}},
        {hide, "button 10, screen 15", parked},
        {hide, "button 10, screen 15", {}},
        {showAgain, "button 15, screen 10, movie 2", {"interstitial load"}},
        {showAgain, "button 15, screen 10, movie 2", {}},
        {hide, "button 10, screen 15", parked},
        {load, "button 5, screen 10, movie 4", {"interstitial load"}},
        {showAgain, "button 15, screen 10, movie 7", {}},
        {load, "button 5, screen 10", {"stop a silent movie"}},
        {showAgain, "button 15, screen 10, empty loader", {}},
        {hide, "button 10, screen 15", parked},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        tapAndWait(steps[i].control);
        EXPECT_EQ(state(), steps[i].state) << "step " << i;
        EXPECT_EQ(takeLog(), steps[i].log) << "step " << i;
    }
}

TEST_F(LoaderButtonTest, AllEightyLoadTheirOwnMovieAndHideToTheirOwnFrame) {
    const std::set withoutAdvert{1, 6, 11, 16, 21, 26, 31, 41};
    for (int n = 1; n <= 70; ++n) {
        const auto& entry = shell::lessonButtons.at(n - 1);
        EXPECT_TRUE(entry.className.starts_with("CLIPLECC" + std::to_string(n) + "_"));
        // Lessons 41 to 49 share the number 31: lesson 45 gives `loader_funk_31` and frame 15,
        // lesson 41 the same loader name but frame 20.
        expectCycle(entry, "lecciones/" + std::to_string(n) + "a", n >= 41 && n <= 49 ? 31 : n,
                    withoutAdvert.contains(n) ? 20 : 15);
    }
    const std::vector<std::string> codes{"esp", "ing", "ital", "fran", "port"};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Both groups share `loader_funk_26` and frame 20. The order of `codes` must match that of
        // the two tables.
        expectCycle(shell::instructionsButtons.at(i), "lecciones/inst_" + codes[i], 26, 20);
        expectCycle(shell::rateButtons.at(i), "lecciones/vot_" + codes[i], 26, 20);
    }
}

TEST_F(LoaderButtonTest, AMovieHiddenWhileLoadingIsParkedWhenItArrives) {
    tapInside(button, load);
    // No time has passed since the tap on `load`, so the movie is still on its way and must arrive
    // parked.
    tapAndWait(hide);
    EXPECT_THAT(takeLog(), ElementsAre("interstitial load", "interstitial show", "stop all sounds"));
    tapAndWait(showAgain);
    EXPECT_EQ(state(), "button 15, screen 10, movie 2");
}

TEST_F(LoaderButtonTest, AMovieShownAgainBeforeItArrivesIsNotParked) {
    tapInside(button, load);
    tapInside(button, hide);
    tapAndWait(showAgain);
    // Movie 4 rather than 2: the hide was taken back before the movie arrived, so it plays on like
    // a fresh one.
    EXPECT_EQ(state(), "button 15, screen 10, movie 4");
}

TEST_F(LoaderButtonTest, WithADamagedMovieItCyclesAndReportsNothing) {
    // A rate of 0 makes the load fail. The button, the screen and the adverts still take their
    // usual course around an empty loader.
    movies.find(movie)->second.rate = 0;
    tapAndWait(load);
    EXPECT_EQ(state(), "button 5, screen 10, empty loader");
    tapAndWait(hide);
    tapAndWait(showAgain);
    EXPECT_EQ(state(), "button 15, screen 10, empty loader");
    EXPECT_THAT(takeLog(), ElementsAre("interstitial load", "interstitial show", "stop all sounds",
                                       "interstitial load"));
}

TEST_F(LoaderButtonTest, ItsMovieAndItsLoadEndWithItsScreen) {
    tapAndWait(load);
    const auto lesson = shown(movie).life();
    // This load is still under way when `btn_esp` replaces the screen. The three frames below
    // would give it time to arrive if it had not ended too.
    tapInside("CLIPLECC1_4", load);
    tap("btn_esp");
    takeLog();
    passFrames(3);
    EXPECT_TRUE(lesson.expired());
    EXPECT_EQ(stage.timeToNextChange(), std::nullopt);
    EXPECT_THAT(takeLog(), IsEmpty());
}

}  // namespace

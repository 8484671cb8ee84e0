// Seeded random use of the real app. Most of what these tests can find, the sanitizers report.

#include <random>

#include <gtest/gtest.h>

#include "desktop/image.h"
#include "walk/simulation.h"

namespace {

using runtime::Point;
using walk::Simulation;

// Draws every choice from one seeded generator, so a failing session can be replayed from its seed
// on the same build.
class Monkey {
public:
    Monkey(Simulation& app, unsigned seed) : app_(app), random_(seed) {}

    /// One tap, and perhaps a drag, a turn of the wheel or a wait.
    void act() {
        constexpr Point backArrow{30, 80};
        app_.stage.tap(oneIn(12) ? backArrow : anywhere());
        // Press and release are drawn separately, so a press may stay open through many later
        // taps.
        if (oneIn(20)) app_.stage.press(anywhere());
        if (oneIn(20)) app_.stage.release(anywhere());
        if (oneIn(20)) app_.stage.scroll(anywhere(), between(-500, 500));
        // Half of the acts wait, mostly for up to 0.1; one wait in thirty may last up to 3.
        if (oneIn(2)) app_.wait(between(0, oneIn(30) ? 3 : 0.1));
    }

private:
    bool oneIn(unsigned count) { return random_() % count == 0; }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    // The range includes points with negative coordinates. A quarter of the points go straight to
    // the band from 817 to 885, which an even spread would hit about once in thirteen.
    Point anywhere() { return {between(-5, 417), oneIn(4) ? between(817, 885) : between(-5, 897)}; }

    Simulation& app_;
    std::mt19937 random_;
};

/// Takes only the steps that a lost user would.
void findTheList(Simulation& app) {
    app.wait(0.1);
    // The order matters: hiding a movie can bring up an interstitial, so its close button is
    // looked for again after btn_remove_child.
    for (const char* control :
         {"consent_accept", "interstitial_close", "btn_remove_child", "interstitial_close"}) {
        if (app.isShown(control)) app.choose(control);
    }
    // button_1 is a toggle: choosing it while the content movie is loaded would unload that movie.
    if (!app.isShown("00")) app.choose("button_1");
    app.choose("btn_ing");
}

void abuse(int taps) {
    constexpr int tapsInARound = 100;
    Simulation app;
    ASSERT_TRUE(app.app.loadSounds());
    app.enter("consent_accept");
    Monkey monkey(app, 70);
    desktop::Painter painter;
    desktop::Image kept(300, 700);

    // Whole rounds only: 3'000 taps make 30 rounds, which open lessons 1 to 30 below, while
    // 100'000 make 1'000 and go through all seventy.
    for (int round = 0; round < taps / tapsInARound; ++round) {
        SCOPED_TRACE(round);
        for (int tap = 0; tap < tapsInARound; ++tap) {
            monkey.act();
            if (tap % 4 == 0) painter.paint(app.stage, kept.pixels());
        }
        painter.paint(app.stage, kept.pixels());
        desktop::Image fresh(300, 700);
        // A new Painter has no earlier picture to build on, so its image is the reference for the
        // one that was updated step by step.
        desktop::Painter().paint(app.stage, fresh.pixels());
        ASSERT_TRUE(kept == fresh) << "repainting only what changed left a trace";

        findTheList(app);
        app.wait(0.3);
        ASSERT_EQ(app.app.timeToNextChange(), std::nullopt) << "something still plays behind the list";
        ASSERT_FALSE(app.openLesson(round % 70 + 1).isPlaying());
    }
}

TEST(Abuse, RandomTapsLeadToNoDeadEnd) {
    abuse(3'000);
}

// Run with --gtest_also_run_disabled_tests.
TEST(Abuse, DISABLED_ManyRandomTapsLeadToNoDeadEnd) {
    abuse(100'000);
}

/// Mostly changes one digit, so that the file gets past the JSON parser and often loads.
std::string damaged(std::string json, std::mt19937& random) {
    const auto somewhere = [&] { return random() % json.size(); };
    switch (random() % 8) {
        case 0: return json.substr(0, somewhere());
        case 1: return json.erase(somewhere(), random() % 200);
        case 2: json[somewhere()] = static_cast<char>(random()); return json;
        default: {
            const std::array members{"\"symbol\":",  "\"frameCount\":", "\"life\":[",
                                     "\"frames\":[", "\"name\":\"",     "["};
            const std::string member = members.at(random() % members.size());
            // The search starts at a random place, so any occurrence may be hit. If none follows,
            // the text is returned unchanged and still counts as accepted.
            const auto found = json.find(member, somewhere());
            if (found != std::string::npos)
                json[found + member.size()] = static_cast<char>('1' + random() % 9);
            return json;
        }
    }
}

TEST(Abuse, DamagedMoviesAreRefusedOrHarmless) {
    const runtime::MovieSource files = runtime::moviesIn(app::programFolder());
    std::mt19937 random(70);
    int refused = 0;
    int accepted = 0;
    const auto movies = [&](std::string_view path) {
        // The launcher stays intact so that each session can start; about a third of the other
        // loads are left whole too.
        if (path == "launcher" || random() % 3 == 0) return files(path);
        try {
            runtime::Movie movie = runtime::parseMovie(damaged(serialiseMovie(files(path)), random));
            ++accepted;
            return movie;
        } catch (const runtime::BadMovie&) {
            // The refusal is counted and passed on, so the app meets it as a failed load. Any
            // other exception goes uncounted.
            ++refused;
            throw;
        }
    };

    for (unsigned seed = 0; seed < 12; ++seed) {
        Simulation app(movies);
        Monkey monkey(app, seed);
        desktop::Painter painter;
        desktop::Image image(103, 223);
        for (int tap = 0; tap < 200; ++tap) {
            monkey.act();
            if (tap % 10 == 0) painter.paint(app.stage, image.pixels());
        }
    }
    // Damage that was always refused, or never, would leave one of the two outcomes untested.
    EXPECT_GT(refused, 10);
    EXPECT_GT(accepted, 10);
}

}  // namespace
